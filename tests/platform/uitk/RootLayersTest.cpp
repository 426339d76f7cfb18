// The root's layers: modal windows over a dimming layer, the top layer, popups that close on
// a touch outside, the combo box's popup, the modal wait, and one-shot UI sounds.
#include "UiTestSupport.h"
#include "platform/uitk/GButton.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/StageCamera.h"

namespace uitk::testing {
namespace {

class RootLayers : public StageTest {
 protected:
  // The window is not added to anything: a test shows or adds it itself and keeps the returned
  // pointer while it uses the raw one. At 300 by 300, the position alone tells which taps land on
  // it.
  std::shared_ptr<GComponent> Window(const char* name, float x, float y) {
    auto w = GObject::Create<GComponent>();
    w->name(name);
    w->SetSize(300, 300);
    w->SetXY(x, y);
    return w;
  }
};

TEST_F(RootLayers, AModalWindowSitsOnTheDimmingLayer) {
  GRoot* root = stage->root();
  EXPECT_EQ(stage->config().modalLayerColor, (Color{0, 0, 0, 0.6f}));
  // Covers 0 to 300 both ways, so the taps at (100, 100) fall on it. The dialog starts at 400,
  // clear of that point, so what stops the first tap is the layer and not the dialog.
  auto below = Window("below", 0, 0);
  root->AddChild(below);
  int belowClicks = 0;
  below->onClick().Add([&] { ++belowClicks; });

  // Set before the window is shown, and different from the default checked above, so the layer's
  // colour must have come from the config.
  stage->config().modalLayerColor = {0.1f, 0.2f, 0.3f, 0.5f};
  auto dialog = Window("dialog", 400, 400);
  root->ShowWindow(dialog.get(), true);
  EXPECT_TRUE(root->hasModalWindow());
  GGraph* layer = root->modalLayer();
  ASSERT_EQ(layer->parent(), root);
  // The layer sits directly beneath the dialog in child order, which leaves the dialog reachable
  // and covers what is below.
  EXPECT_EQ(root->GetChildIndex(layer) + 1, root->GetChildIndex(dialog.get()));
  EXPECT_EQ(layer->color(), (Color{0.1f, 0.2f, 0.3f, 0.5f}));
  EXPECT_EQ(layer->size(), root->size());

  stage->Tap({100, 100});  // on `below`, under the layer
  EXPECT_EQ(belowClicks, 0);

  // The layer has to follow a change of screen size while it is showing, or part of the new screen
  // would be left uncovered.
  stage->SetScreenSize(1080, 2340);
  EXPECT_EQ(layer->height(), 2340);

  // Hiding the modal window also takes the layer off the root. The same tap that was blocked
  // before now counts.
  root->HideWindow(dialog.get());
  EXPECT_FALSE(root->hasModalWindow());
  EXPECT_EQ(layer->parent(), nullptr);
  stage->Tap({100, 100});
  EXPECT_EQ(belowClicks, 1);
}

TEST_F(RootLayers, TheTopLayerStaysAboveWindowsAddedLater) {
  GRoot* root = stage->root();
  // Fetched before the window is shown, so the window is the later arrival and must still be
  // placed beneath the top layer.
  GComponent* top = root->topLayer();
  auto toast = GObject::Create<GGraph>();
  // The toast covers 200 by 200 and the window 300 by 300 from the same corner. So (100, 100) lies
  // in both and goes to the toast, while (250, 250) lies in the window alone.
  toast->DrawRect(200, 200, 0, {}, {});
  top->AddChild(toast);
  auto later = Window("later", 0, 0);
  root->ShowWindow(later.get(), true);
  EXPECT_EQ(root->GetChildAt(root->numChildren() - 1), top);
  EXPECT_EQ(root->HitTest({100, 100}), toast.get());
  EXPECT_FALSE(top->opaque());
  EXPECT_EQ(root->HitTest({250, 250}), later.get());  // the top layer's empty area lets it through
}

TEST_F(RootLayers, PopupsCloseOnATouchOutside) {
  GRoot* root = stage->root();
  auto popup = Window("popup", 0, 0);
  auto opener = Window("opener", 600, 100);
  root->AddChild(opener);
  // The popup takes the opener's x of 600, and its y is the opener's 100 plus its height of 300,
  // which gives 400.
  root->ShowPopup(popup.get(), opener.get());
  EXPECT_TRUE(root->IsPopupShowing(popup.get()));
  EXPECT_EQ(popup->xy(), (Vector2{600, 400}));  // under its opener
  // A touch inside the popup must leave it open. The later one at (50, 1800) misses both the popup
  // and its opener.
  stage->Tap(CenterOf(popup.get()));
  EXPECT_TRUE(root->IsPopupShowing(popup.get()));
  stage->Tap({50, 1800});
  EXPECT_FALSE(root->IsPopupShowing(popup.get()));
  EXPECT_EQ(popup->parent(), nullptr);
}

TEST_F(RootLayers, AComboBoxChoosesFromItsPopup) {
  auto combo = GObject::Create<GComboBox>();
  auto title = GObject::Create<GTextField>();
  // The combo box shows its current entry through the child with this name, so it is added before
  // the entries are set.
  title->name("title");
  combo->AddChild(title);
  combo->SetSize(400, 100);
  combo->SetXY(100, 100);
  stage->root()->AddChild(combo);
  // Setting the entries selects the first at once. The change handler is added later, so that
  // first selection is not in the count.
  combo->items({"+1", "+44", "+86"});
  // Runs parallel to the entries: index 2 shows "+86" and has the value "CN".
  combo->values({"US", "GB", "CN"});
  EXPECT_EQ(combo->selectedIndex(), 0);
  EXPECT_EQ(title->text(), "+1");
  int changes = 0;
  combo->onChanged().Add([&] { ++changes; });

  stage->Tap(CenterOf(combo.get()));
  ASSERT_NE(combo->dropdown(), nullptr);
  EXPECT_EQ(combo->dropdown()->numChildren(), 3);
  // The popup is reached by path from the root, and its rows count from zero, so item2 is the
  // third entry.
  EXPECT_TRUE(stage->ClickObject("comboBoxPopup/list/item2"));
  EXPECT_EQ(combo->dropdown(), nullptr);
  EXPECT_EQ(combo->selectedIndex(), 2);
  EXPECT_EQ(combo->value(), "CN");
  EXPECT_EQ(title->text(), "+86");
  EXPECT_EQ(changes, 1);
  // Choosing the shown entry again changes nothing.
  stage->Tap(CenterOf(combo.get()));
  EXPECT_TRUE(stage->ClickObject("comboBoxPopup/list/item2"));
  EXPECT_EQ(changes, 1);
  // A tap on the combo box while open closes it.
  stage->Tap(CenterOf(combo.get()));
  // The first tap opens the popup again and the second must leave it closed, not close it and
  // reopen it in the same touch.
  stage->Tap(CenterOf(combo.get()));
  EXPECT_EQ(combo->dropdown(), nullptr);
}

TEST_F(RootLayers, TheModalWaitBlocksEverything) {
  GRoot* root = stage->root();
  auto w = Window("w", 0, 0);
  root->AddChild(w);
  // Asks for the top layer first, so the wait is shown with that layer already in place.
  root->topLayer();
  int clicks = 0;
  w->onClick().Add([&] { ++clicks; });
  // The window covers (10, 10), so a click there is lost only because of the wait. After
  // CloseModalWait the same tap gets through.
  root->ShowModalWait();
  EXPECT_TRUE(root->modalWaiting());
  stage->Tap({10, 10});
  EXPECT_EQ(clicks, 0);
  root->CloseModalWait();
  stage->Tap({10, 10});
  EXPECT_EQ(clicks, 1);
}

TEST_F(RootLayers, SoundsGoThroughTheOwnersPlayerUnlessDisabled) {
  LoadSample();
  std::vector<std::pair<std::string, float>> played;
  // The owner's player gets the item and the final volume. Recording the calls lets the test run
  // without any audio.
  stage->SetSoundPlayer([&](const PackageItem& item, float volume) { played.emplace_back(item.name, volume); });
  auto button = std::dynamic_pointer_cast<GButton>(UIPackage::CreateObject("Sample", "Button"));
  button->soundVolumeScale(0.5f);
  stage->root()->AddChild(button);
  // The button's scale and the root's volume multiply: 0.5 times 0.8 gives the 0.4 expected below.
  stage->root()->soundVolume(0.8f);
  stage->Tap(CenterOf(button.get()));
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].first, "click");
  EXPECT_FLOAT_EQ(played[0].second, 0.4f);

  stage->root()->PlayOneShotSound(UIPackage::GetItemByURL("ui://Sample/click"), 1);
  // An item that isn't a sound is ignored, so two calls add one entry and the count goes from 1 to
  // 2.
  stage->root()->PlayOneShotSound(UIPackage::GetItemByURL("ui://Sample/dot"), 1);  // not a sound
  EXPECT_EQ(played.size(), 2u);
  // Disabling silences both the button's click and direct calls. The count stays at 2 until sound
  // is enabled again, and nothing held back is played then.
  stage->root()->DisableSound();
  stage->Tap(CenterOf(button.get()));
  stage->root()->PlayOneShotSound("ui://Sample/click");
  EXPECT_EQ(played.size(), 2u);
  stage->root()->EnableSound();
  stage->root()->PlayOneShotSound("ui://Sample/click");
  EXPECT_EQ(played.size(), 3u);
}

TEST_F(RootLayers, TheCaptureCameraIsMadeOnceAndFollowsTheScreen) {
  // Reading main() doesn't make a camera. The first CheckMainCamera does, and the second returns
  // that same one.
  EXPECT_EQ(StageCamera::main(), nullptr);
  StageCamera* camera = StageCamera::CheckMainCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(StageCamera::CheckMainCamera(), camera);
  EXPECT_EQ(camera->name(), "Stage Camera");
  stage->SetScreenSize(540, 960);
  EXPECT_EQ(camera->screenWidth(), 540);
  EXPECT_FLOAT_EQ(camera->unitsPerPixel(), 2);
}

// A plain TEST without the fixture, because the fixture brings a stage of its own and the first
// check needs none to be current.
TEST(StageLifetime, TheCurrentStageIsRestoredWhenOneEnds) {
  EXPECT_EQ(Stage::Current(), nullptr);
  {
    Stage outer;
    EXPECT_EQ(GRoot::inst(), outer.root());
    {
      // A new stage becomes the current one when constructed, and its destructor gives the place
      // back to the one before. The nested blocks force the inner stage to end first.
      Stage inner(540, 960);
      EXPECT_EQ(Stage::Current(), &inner);
    }
    EXPECT_EQ(Stage::Current(), &outer);
  }
  EXPECT_EQ(Stage::Current(), nullptr);
  EXPECT_EQ(GRoot::inst(), nullptr);
}

}  // namespace
}  // namespace uitk::testing
