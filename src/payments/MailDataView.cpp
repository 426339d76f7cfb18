/*
 * Shows the text of one reward in a dialog. SetData keeps the reward and OnEnter looks up the text
 * field; both end in Apply, which does nothing until a reward has been set, so the text is written
 * again by whichever of the two comes last.
 */
#include "payments/MailDataView.h"

#include <charconv>

#include "payments/PayScreenText.h"
#include "platform/uitk/GComponent.h"

namespace payments {
namespace {

// The shortest text that reads back as the same float ("0.99", "10").
std::string FloatText(float value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string("0");
}

void Replace(std::string& text, const std::string& slot, const std::string& value) {
  const size_t at = text.find(slot);
  // Only the first occurrence is replaced, and a text that lacks the slot stays unchanged.
  if (at != std::string::npos) text.replace(at, slot.size(), value);
}

}  // namespace

void MailDataView::OnInit() { SetContentWith("UserLogin", "MailDataView", FixMode::Center); }

void MailDataView::OnEnter() {
  uitk::GComponent* content = contentPane();
  _contentTxt = content ? content->GetChildByPath("com.contentTxt") : nullptr;
  Apply();
}

void MailDataView::InitTouchListener() {
  AddButtonClick(
      "com.Close", [this] { Close(); }, 0);
  AddButtonClick(
      "com.CloseBack", [this] { Close(); }, 0);
}

void MailDataView::SetData(const account::PayNetReward& reward) {
  _payNetReward = reward;
  _hasData = true;
  Apply();
}

void MailDataView::Apply() {
  if (_hasData) SetLiveText(_contentTxt, ContentText(_payNetReward));
}

std::string MailDataView::ContentText(const account::PayNetReward& reward) {
  std::string text = PayScreenText(kContentFormat);
  // An amount of 0.99 turns the untranslated start into "Your 0.99USD recharge contains". The free
  // text of {2} goes in last, so a "{0}" or "{1}" inside it is not replaced.
  Replace(text, "{0}", FloatText(reward.amount));
  Replace(text, "{1}", std::to_string(reward.itemCount));
  Replace(text, "{2}", PayScreenText(reward.customize));
  return text;
}

}  // namespace payments
