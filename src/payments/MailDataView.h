// One mail of the reward history: what the recharge contained; "Close" and "CloseBack" close it.
#pragma once

#include <functional>
#include <string>

#include "payments/PayNetRecords.h"
#include "ui/SDialogX.h"

namespace uitk {
class GObject;
}

namespace payments {

class MailDataView : public Master::SDialogX<MailDataView> {
 public:
  static constexpr const char* kContentFormat =
      "Your {0}USD recharge contains {1} {2}, which have been successfully sent to your corresponding game "
      "account. Please check it in time.Have a great gaming experience!";

  void OnInit() override;
  void OnEnter() override;
  void OnExit() override {}
  void InitTouchListener() override;

  void SetData(const account::PayNetReward& reward);
  // Kept; the view never calls it.
  void SetCallBack(std::function<void()> action) { _onCallBack = std::move(action); }

  // The mail text of a reward, in the current language.
  static std::string ContentText(const account::PayNetReward& reward);

  const account::PayNetReward& payNetReward() const { return _payNetReward; }

 private:
  void Apply();

  uitk::GObject* _contentTxt = nullptr;
  account::PayNetReward _payNetReward;
  bool _hasData = false;
  std::function<void()> _onCallBack;
};

}  // namespace payments
