// The waiting dialog of the web payment client ("请求中提示" of "Common"); no content handling.
#pragma once

#include "ui/SDialogX.h"

namespace payments {

class WebPayRequesting : public Master::SDialogX<WebPayRequesting> {
 public:
  bool useContentAnimation() const override { return true; }
  void OnInit() override { SetContentWith("Common", "请求中提示", FixMode::Center); }
  void OnEnter() override {}
  void OnExit() override {}
  void InitTouchListener() override {}
};

}  // namespace payments
