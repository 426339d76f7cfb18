// The log-in screens' toast: a label from "ui://UserLogin/新通用提示" on the top UI layer that
// grows in at 45 % of the screen height, rises and fades out. Toasts stack 20 units apart; when
// two are already listed, the newest of them is cut short.
#pragma once

#include <string>
#include <vector>

#include "platform/uitk/GLabel.h"

namespace account {

class LoginBigTips : public uitk::GLabel {
 public:
  static constexpr const char* kUrl = "ui://UserLogin/新通用提示";

  static void ShowTips(const std::string& message);
  // The toasts still listed for stacking, oldest first.
  static std::vector<LoginBigTips*> listed();
  // The stacking index the toast got when it showed.
  int index() const { return _index; }

 private:
  void Leave();
  int _index = 0;
  bool _left = false;
};

}  // namespace account
