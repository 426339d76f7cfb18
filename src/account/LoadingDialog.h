// The base of the log-in screens' dialogs: content from a UI package, full screen on request;
// the lifecycle steps a dialog does not need do nothing.
#pragma once

#include <string_view>

#include "ui/SDialogX.h"

namespace account {

template <class T>
class LoadingDialog : public Master::SDialogX<T> {
 public:
  void OnEnter() override {}
  void OnExit() override {}
  void InitTouchListener() override {}

 protected:
  void SetContentFullWith(std::string_view package, std::string_view component) {
    this->SetContentWith(package, component, Master::SDialog::FixMode::Full);
  }
};

}  // namespace account
