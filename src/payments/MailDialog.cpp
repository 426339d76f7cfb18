/*
 * Lists the rewards fetched through WebPayManager and opens a clicked one in a MailDataView.
 * OnEnter shows the loading page and requests the history; the reply reaches ListInit, which keeps
 * a copy, chooses the empty or the list page and gives the list its renderer and count.
 * RenderEntry fills an item and binds its click to OpenEntry. The read mark is kept in PlayerPrefs
 * by order id, so it outlasts the dialog.
 */
#include "payments/MailDialog.h"

#include <charconv>
#include <cstdint>
#include <memory>

#include "core/PlayerPrefsMgr.h"
#include "core/Util.h"
#include "payments/MailDataView.h"
#include "payments/PayScreenText.h"
#include "payments/WebPayManager.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GList.h"

namespace payments {
namespace {

// Milliseconds as text; 0 when it is not a number.
int64_t Millis(const std::string& text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse: "12a" stops before its end and gives 0, as do an empty text and a
  // number too large for 64 bits.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void SelectPage(uitk::GObject* item, const char* controller, int page) {
  uitk::GComponent* entry = item ? item->asCom() : nullptr;
  if (uitk::Controller* c = entry ? entry->GetController(controller) : nullptr) c->selectedIndex(page);
}

}  // namespace

void MailDialog::OnInit() { SetContentWith("UserLogin", "HistoryList", FixMode::Full); }

void MailDialog::OnEnter() {
  uitk::GComponent* content = contentPane();
  if (!content) return;
  _list = dynamic_cast<uitk::GList*>(content->GetChild("list"));
  _typeColl = content->GetController("type");
  if (_typeColl) _typeColl->selectedIndex(Loading);
  // Held weakly so that a pending request does not keep a closed dialog alive.
  std::weak_ptr<uitk::GObject> weak = weak_from_this();
  WebPayManager::Instance().GetMailHistory([weak](const std::vector<account::PayNetReward>& rewards) {
    // The reply may come after the box closed.
    auto dialog = std::dynamic_pointer_cast<MailDialog>(weak.lock());
    if (dialog && dialog->isOpen()) dialog->ListInit(&rewards);
  });
}

void MailDialog::InitTouchListener() {
  AddButtonClick(
      "Close", [this] { Close(); }, 0);
}

bool MailDialog::IsRead(const account::PayNetReward& reward) {
  return Master::PlayerPrefsMgr::GetInt(ReadKey(reward)) == 1;
}

void MailDialog::ListInit(const std::vector<account::PayNetReward>* rewards) {
  if (!rewards) return;
  // Copied because rendering and clicks index into the rewards after this call has returned.
  _payNetRewards = *rewards;
  if (_payNetRewards.empty()) {
    if (_typeColl) _typeColl->selectedIndex(Empty);
    return;
  }
  if (_typeColl) _typeColl->selectedIndex(List);
  if (!_list) return;
  // The renderer is set before the count, so that items created for the count can be filled.
  _list->itemRenderer = [this](int index, uitk::GObject* item) { RenderEntry(index, item); };
  _list->numItems(static_cast<int>(_payNetRewards.size()));
}

void MailDialog::RenderEntry(int index, uitk::GObject* item) {
  // The index comes from the list and is checked against the current rewards, which a later
  // ListInit may have replaced.
  if (!item || index < 0 || index >= static_cast<int>(_payNetRewards.size())) return;
  const account::PayNetReward& reward = _payNetRewards[index];
  if (uitk::GComponent* entry = item->asCom()) {
    BindEntryTexts(entry);
    // The formatter gets whole seconds: "1698740928500" is passed on as 1698740928. A createTime
    // that is not a number is shown as time 0.
    SetLiveText(entry->GetChild("time"), Master::Util::TimeStampFormat(Millis(reward.createTime) / 1000));
  }
  // Page 0 of "state" stands for read and page 1 for unread.
  SelectPage(item, "state", IsRead(reward) ? 0 : 1);
  SelectPage(item, "open", 0);
  // Entries are reused: one click handler of this box per entry (the list keeps its own).
  item->onClick().Remove(static_cast<const void*>(this));
  // Passing this as the owner lets the Remove above find the handler at the next rendering;
  // otherwise a reused item would also open the reward it showed before.
  item->onClick().Add([this, index, item] { OpenEntry(index, item); }, this);
}

void MailDialog::OpenEntry(int index, uitk::GObject* item) {
  if (index < 0 || index >= static_cast<int>(_payNetRewards.size())) return;
  // A copy, so that it stays valid even if the vector is replaced while the view opens.
  const account::PayNetReward reward = _payNetRewards[index];
  SelectPage(item, "state", 0);
  Master::PlayerPrefsMgr::SetInt(ReadKey(reward), 1);
  // Marked and saved before the view opens, so the mail counts as read even if OpenDialog returns
  // nothing.
  Master::PlayerPrefsMgr::Save();
  SelectPage(item, "open", 1);
  std::weak_ptr<uitk::GObject> weakItem = item->weak_from_this();
  if (auto view = MailDataView::OpenDialog()) {
    view->SetData(reward);
    view->SetCallBack([weakItem] {
      if (auto entry = weakItem.lock(); entry && !entry->isDisposed()) SelectPage(entry.get(), "open", 0);
    });
  }
}

}  // namespace payments
