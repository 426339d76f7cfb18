// The registration guide ("注册引导"): why to sign up; "signUpBtn" opens the registration.
#pragma once

#include "account/LoadingDialog.h"

namespace account {

class RegisterGuideDialog : public LoadingDialog<RegisterGuideDialog> {
 public:
  void OnInit() override;
  void InitTouchListener() override;
};

}  // namespace account
