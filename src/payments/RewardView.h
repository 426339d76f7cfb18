// The view of one claimed web reward: its count and picture; "Close" inside "com" closes it.
#pragma once

#include "account/LoginNetRecords.h"
#include "payments/PayNetRecords.h"
#include "ui/SDialogX.h"

namespace uitk {
class GLoader;
class GObject;
}  // namespace uitk

namespace payments {

class RewardView : public Master::SDialogX<RewardView> {
 public:
  void OnInit() override;
  void OnEnter() override;
  void OnExit() override {}
  void InitTouchListener() override;

  void SetData(const account::PayNetReward& reward);
  const account::PayNetReward& payNetReward() const { return _payNetReward; }

  // Opens a view for the reward, or, while one is showing, queues it behind the open dialogs.
  static void Show(const account::PayNetReward& reward);

 private:
  void Apply();

  uitk::GObject* _num = nullptr;
  uitk::GLoader* _icon = nullptr;
  account::PayNetReward _payNetReward;
  bool _hasData = false;
};

}  // namespace payments
