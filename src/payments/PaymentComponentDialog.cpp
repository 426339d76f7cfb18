/*
 * Shows the goods, the price and one entry per pay channel, and passes the chosen channel to
 * WebPayManager. InitData copies the payment data, OnEnter finds the widgets, and UIDataInit
 * flattens the attributions into two parallel vectors that the list entries index. OnClose drops
 * the data, after which GetLink does nothing. H5PayBack follows the payment page's answers
 * separately.
 */
#include "payments/PaymentComponentDialog.h"

#include <memory>
#include <utility>

#include "payments/PayMono.h"
#include "payments/PayScreenLog.h"
#include "payments/PayScreenText.h"
#include "payments/WebPayManager.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GLoader.h"

namespace payments {

void PaymentComponentDialog::InitData(const Args& args) {
  if (args.empty()) return;
  // The pointer form of any_cast gives null for another type instead of throwing. The data then
  // stays unset and OnEnter skips the filling.
  if (const auto* data = std::any_cast<PaymentComponentData>(&args[0])) _curData = *data;
}

void PaymentComponentDialog::OnInit() { SetContentWith("UserLogin", "paymentComponent", FixMode::Center); }

void PaymentComponentDialog::OnEnter() {
  uitk::GComponent* content = contentPane();
  if (!content) return;
  _view = content->GetChild("view") ? content->GetChild("view")->asCom() : nullptr;
  if (_view) {
    _goodsIcon = dynamic_cast<uitk::GLoader*>(_view->GetChildByPath("goods.goodsIcon"));
    _goodsTxt = _view->GetChildByPath("goods.goodsTxt");
    _priceIcon = dynamic_cast<uitk::GLoader*>(_view->GetChildByPath("price.priceIcon"));
    _priceTxt = _view->GetChildByPath("price.priceTxt");
    _list = dynamic_cast<uitk::GList*>(_view->GetChild("list"));
  }
  // Set before UIDataInit gives the list its count, so the renderer is in place when entries are
  // needed.
  if (_list) _list->itemRenderer = [this](int index, uitk::GObject* item) { RenderListItem(index, item); };
  if (_curData) UIDataInit();
  PayScreenLog(" pay men com");
}

void PaymentComponentDialog::InitTouchListener() {
  AddButtonClick(
      "closeBtn", [this] { Close(); }, 0.5f);
}

void PaymentComponentDialog::OnClose() { _curData.reset(); }

void PaymentComponentDialog::UIDataInit() {
  if (!_curData) return;
  const PaymentComponentData& data = *_curData;
  SetLiveText(_priceTxt, "$" + data.priceTxt);
  if (_goodsIcon) _goodsIcon->url(data.goodsIcon);
  SetLiveText(_goodsTxt, std::to_string(data.goods));
  // Both vectors are cleared and filled together, so index i means the same channel in each.
  // Attributions with 2 and 1 channels give 3 entries, the first icon standing twice.
  _channelInfos.clear();
  _channelIcons.clear();
  for (const Attributions& attribution : data.payList.attributions) {
    for (const ChannelInfo& channel : attribution.channel_infos) {
      _channelInfos.push_back(channel);
      _channelIcons.push_back(attribution.icon);
    }
  }
  // The count comes last because RenderListItem reads the vectors and ignores an index beyond
  // their size.
  if (_list) _list->numItems(static_cast<int>(_channelInfos.size()));
}

std::string PaymentComponentDialog::IconAddress(int index) const {
  if (index < 0 || index >= static_cast<int>(_channelInfos.size())) return {};
  // Joined with no separator: host "h" and icon "/a.png" give "h/a.png". The scheme is added by
  // PayMono.
  return _channelInfos[index].initialize_key.h5_host + _channelIcons[index];
}

void PaymentComponentDialog::RenderListItem(int index, uitk::GObject* item) {
  if (!item || index < 0 || index >= static_cast<int>(_channelInfos.size())) return;
  auto* entry = item->asCom();
  auto* icon = entry ? dynamic_cast<uitk::GLoader*>(entry->GetChild("icon")) : nullptr;
  // No picture until the channel's own arrives.
  if (icon) icon->url("");
  // The picture may arrive after the dialog has closed or the entry is gone. Weak references keep
  // neither alive, and the callback drops the texture unless the dialog is still open and the icon
  // still exists.
  std::weak_ptr<uitk::GObject> weakDialog = weak_from_this();
  std::weak_ptr<uitk::GObject> weakIcon = icon ? icon->weak_from_this() : std::weak_ptr<uitk::GObject>();
  PayMono::Instance().LoadPayIcon(IconAddress(index), [weakDialog, weakIcon](const uitk::TexturePtr& texture) {
    auto dialog = std::dynamic_pointer_cast<PaymentComponentDialog>(weakDialog.lock());
    auto target = weakIcon.lock();
    if (!dialog || !dialog->isOpen() || !target || target->isDisposed()) return;
    if (auto* loader = dynamic_cast<uitk::GLoader*>(target.get())) loader->texture(texture);
  });
  // Copied into the click handler, so a later UIDataInit that refills _channelInfos cannot change
  // which channel this entry asks for.
  const std::string code = _channelInfos[index].channel_code;
  // Entries are reused: one click handler of this dialog per entry (the list keeps its own).
  item->onClick().Remove(static_cast<const void*>(this));
  item->onClick().Add(
      [this, code] {
        // Must come before Close: OnClose resets _curData, and GetLink returns early without it.
        GetLink(code);
        Close();
      },
      this);
}

void PaymentComponentDialog::GetLink(const std::string& chooseChannel) {
  if (!_curData) return;
  WebPayManager::Instance().GetLink(*_curData, chooseChannel);
}

// The first two answers only record the outcome, and "pay_confirm" acts on it. "pay_success" then
// "pay_confirm" asks for the reward list and closes; a confirm with no outcome recorded only
// closes. Other texts are logged and leave the dialog open.
void PaymentComponentDialog::H5PayBack(const std::string& result) {
  if (result == "pay_failed") {
    _payStatue = Failed;
  } else if (result == "pay_success") {
    _payStatue = Paid;
  } else if (result == "pay_confirm") {
    if (_payStatue == Failed) {
      PayScreenLog("Pay Failed");
    } else if (_payStatue == Paid) {
      PayScreenLog("点击确定");
      WebPayManager::Instance().RequestRewardList();
    }
    Close();
  } else {
    Master::Util::LogDebug("PaymentComponentDialog", "H5PayBack", result);
  }
}

}  // namespace payments
