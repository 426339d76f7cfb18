// The test dialog: "测试页" of the "UserLogin" package, centred; "closeBtn" closes it.
#pragma once

#include "ui/SDialogX.h"

namespace Master {

class TestDialo : public SDialogX<TestDialo> {
 public:
  void OnInit() override;
  void OnEnter() override {}
  void OnExit() override {}
  void InitTouchListener() override;
};

}  // namespace Master
