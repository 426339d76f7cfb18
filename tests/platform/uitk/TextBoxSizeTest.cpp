// A text field keeps the box its package item gives, whatever its sizing mode.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/uitk/GTextField.h"

namespace uitk::testing {
namespace {

class TextBoxSize : public StageTest {};

TEST_F(TextBoxSize, ShrinkAndFixedBoxesKeepThePackageSize) {
  UIPackage::AddPackage("UserLogin", UIPackage::DirectoryLoader(std::string(BK_SOURCE_DIR) + "/assets/ui"));
  auto dialog = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("UserLogin", "无网络界面"));
  ASSERT_TRUE(dialog);
  struct Case {
    const char* child;
    float width;
    float height;
  };
  for (const Case& c : {Case{"title", 560, 96}, Case{"body", 752, 118}}) {
    SCOPED_TRACE(c.child);
    GObject* text = dialog->GetChild(c.child);
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->width(), c.width);
    EXPECT_FLOAT_EQ(text->height(), c.height);
  }
  // A button's shrinking title fills the button.
  auto* ok = dialog->GetChild("ok")->asCom();
  ASSERT_NE(ok, nullptr);
  EXPECT_FLOAT_EQ(ok->GetChild("title")->width(), 600 - 32);
}

}  // namespace
}  // namespace uitk::testing
