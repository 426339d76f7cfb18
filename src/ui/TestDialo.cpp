#include "ui/TestDialo.h"

namespace Master {

void TestDialo::OnInit() { SetContentWith("UserLogin", "测试页", FixMode::Center); }

void TestDialo::InitTouchListener() {
  AddButtonClick(
      "closeBtn", [this] { Close(); }, 0);
}

}  // namespace Master
