// What lives on the top layer: named layers, the test-mode currency button and the icon that
// flies to a target; and the tagged mesh renderer switched off.
#include <gtest/gtest.h>

#include <string>

#include "core/Util.h"
#include "core/assets/LoadManager.h"
#include "payments/Currency.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GRoot.h"
#include "ui/CurrencyTestButtonView.h"
#include "ui/STopUILayer.h"
#include "ui/SWidgetExtend.h"
#include "ui/TweenTool.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

using Master::STopUILayer;

class TopLayerTest : public UiFixture {
 protected:
  // The currency test switches test mode on. Resetting it here works even when a failed ASSERT
  // leaves that test early, because TearDown still runs.
  void TearDown() override { Master::Util::IsTestMode(false); }
};

TEST_F(TopLayerTest, TheTopLayerIsMadeOnceAboveTheDialogsWithNamedLayers) {
  // This has to be asked before instance(), which makes the layer on its first call.
  EXPECT_FALSE(STopUILayer::exists());
  STopUILayer* top = STopUILayer::instance();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(STopUILayer::instance(), top);
  EXPECT_EQ(top->name(), "UITopLayer");
  EXPECT_EQ(top->sortingOrder(), 1000);
  EXPECT_FALSE(top->opaque());
  EXPECT_EQ(top->parent(), root());

  // Indexing by name makes the layer, and GetLayer and SetLayerOrder then hand back the same
  // component for that name.
  uitk::GComponent* tips = (*top)["tips"];
  EXPECT_EQ(top->GetLayer("tips"), tips);
  EXPECT_EQ(tips->name(), "tips");
  EXPECT_EQ(top->SetLayerOrder("tips", 7), tips);
  EXPECT_EQ(tips->sortingOrder(), 7);
  // The screen grows from 1920 to 2340 after the layer was made, so a size copied once at creation
  // would fail the check.
  stage().SetScreenSize(1080, 2340);
  EXPECT_FLOAT_EQ(tips->height(), root()->height()) << "follows the root's size";

  // The dialog is opened after the top layer, so plain adding order would put it in front. The
  // sorting order of 1000 keeps the top layer at the higher index.
  auto dialog = RecordingDialog::OpenDialog();
  EXPECT_GT(root()->GetChildIndex(top), root()->GetChildIndex(dialog.get()));
}

TEST_F(TopLayerTest, TheCurrencyTestButtonSitsBottomLeftAndSwitchesOnRelease) {
  // The view is installed and test mode switched on before InitTestModeBtn, so that the button it
  // makes can be read back as this view class.
  Master::CurrencyTestButtonView::Install();
  Master::Util::IsTestMode(true);
  currency::Currency::InitTestModeBtn();
  auto* view = dynamic_cast<Master::CurrencyTestButtonView*>(currency::Currency::currencyTestBtn());
  ASSERT_NE(view, nullptr);
  uitk::GComponent* button = view->view();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->parent(), STopUILayer::instance());
  EXPECT_EQ(button->sortingOrder(), 10000);
  EXPECT_FLOAT_EQ(button->x(), 2);
  // The top edge is at 1865. The taps below at (50, 1890) therefore land 48 right of and 25 below
  // the button's corner.
  EXPECT_FLOAT_EQ(button->y(), 1920 - 50 - 5);
  const std::string before = currency::Currency::GetCountryCode();
  // The label is the second child and shows the country code after a fixed prefix.
  EXPECT_EQ(button->GetChildAt(1)->text(), "货币=" + before);

  // The first switch lands on the current country's own place in the test list; the second moves on.
  stage().Tap({50, 1890});
  stage().Tap({50, 1890});
  const std::string after = currency::Currency::GetCountryCode();
  EXPECT_NE(after, before);
  EXPECT_EQ(button->GetChildAt(1)->text(), "货币=" + after);
}

TEST_F(TopLayerTest, AnIconFliesFromWhereItStandsToTheTargetsCentre) {
  ASSERT_NE(Master::LoadManager::AddWuiPackage("Common"), nullptr);
  auto panel = uitk::GObject::Create<uitk::GComponent>();
  panel->SetSize(400, 400);
  panel->SetXY(100, 300);
  root()->AddChild(panel);
  auto icon = uitk::GObject::Create<uitk::GComponent>();
  icon->SetSize(60, 60);
  // The icon's place is relative to the panel, so on the root it stands at (120, 340). Moving it
  // to another parent without converting would make it jump.
  icon->SetXY(20, 40);
  panel->AddChild(icon);
  auto target = uitk::GObject::Create<uitk::GComponent>();
  target->SetSize(100, 50);
  target->SetXY(800, 100);
  root()->AddChild(target);

  bool finished = false;
  Master::TweenTool::ShowIconFlyToEffect(icon.get(), target.get(), 1.0f, [&] { finished = true; });
  // The change of parent happens inside the call, before any frame, and the icon's centre must
  // still be at (150, 370).
  EXPECT_EQ(icon->parent(), STopUILayer::instance());
  EXPECT_FLOAT_EQ(Master::SWidgetExtend::GetCenterX(icon.get()), 100 + 20 + 30) << "it starts where it stood";
  EXPECT_FLOAT_EQ(Master::SWidgetExtend::GetCenterY(icon.get()), 300 + 40 + 30);
  StepSeconds(0.95f);
  EXPECT_TRUE(finished);
  // The target's centre is (800 + 50, 100 + 25). The icon's own x and y are compared with it,
  // without adding half the icon's size.
  EXPECT_NEAR(icon->x(), 850, 0.01);
  EXPECT_NEAR(icon->y(), 125, 0.01);
}

TEST_F(TopLayerTest, HideMeshRenderByTagSwitchesTheTaggedRendererOff) {
  engine::GameObject* object = engine::GameObject::Create("ground");
  object->tag("Ground");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  Master::Util::HideMeshRenderByTag("Ground");
  EXPECT_FALSE(renderer->enabled());
  // The capture starts after the successful call, so the message can only come from the unknown
  // tag, which is logged and otherwise ignored.
  engine::LogCapture log;
  Master::Util::HideMeshRenderByTag("Nothing");
  EXPECT_TRUE(log.Contains("HideMeshRenderByTag, not found tag:Nothing"));
}

}  // namespace
}  // namespace uitest
