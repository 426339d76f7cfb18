// The waiting dialogs: LoginRequesting while an account request is in flight, NetLoadingDialog
// while the payment configuration loads. Neither has buttons.
#pragma once

#include "account/LoadingDialog.h"

namespace account {

class LoginRequesting : public LoadingDialog<LoginRequesting> {
 public:
  bool useContentAnimation() const override { return true; }
  void OnInit() override { SetContentWith("UserLogin", "请求中提示"); }
};

class NetLoadingDialog : public LoadingDialog<NetLoadingDialog> {
 public:
  void OnInit() override { SetContentWith("UserLogin", "NetLoading"); }
};

}  // namespace account
