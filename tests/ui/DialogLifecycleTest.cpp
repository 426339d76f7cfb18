// Dialogs from open to close: the order of calls, the paused game, the modal layer, throttled
// clicks, no touches while hiding, listeners dropped on close, and the scene components that
// follow the open dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/SPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GRoot.h"
#include "ui/DialogMask.h"
#include "ui/HideGo.h"
#include "ui/SDialogManager.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

using Master::SDialogManager;
using Master::SPlayer;
using Strings = std::vector<std::string>;

// Follows dialogs through SDialogManager, from OpenDialog to the end of the hide animation.
// RecordingDialog appends the name of each step to its calls list, so most order checks compare
// that list. Opening and closing take effect at once for the running state, the events and the
// scene components, while touchability after opening and disposal after closing depend on
// animations and need StepSeconds. Tests that add listeners keyed by this remove them again,
// because the callbacks refer to local variables.
class DialogLifecycleTest : public UiFixture {
 protected:
  // These settings are static and some tests change them, so each test starts from the same
  // values: no click throttling and a 0.2 s close fade.
  void SetUp() override {
    RecordingDialog::s_closeBtnInterval = 0;
    RecordingDialog::s_closeFadeDur = 0.2f;
  }

  // Every object below the component, the component included.
  static void Collect(uitk::GObject* object, std::vector<uitk::GObject*>& out) {
    // Adds the parent before its children; an object that is not a component ends the recursion.
    out.push_back(object);
    if (auto* com = object->asCom()) {
      for (const auto& child : com->children()) Collect(child.get(), out);
    }
  }
};

TEST_F(DialogLifecycleTest, OpenRunsItsStepsOnceInOrderAndPausesTheGame) {
  engine::LogCapture log;
  auto dialog = RecordingDialog::OpenDialog(std::string("hello"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->calls, (Strings{"InitData:hello", "OnInit", "DoShowAnimation", "OnEnter", "InitTouchListener"}));
  EXPECT_TRUE(log.Contains("zbr 进入 Open: False True"));
  EXPECT_TRUE(log.Contains("zbr Open 结束"));
  EXPECT_FALSE(SPlayer::isRunning());
  EXPECT_TRUE(RecordingDialog::isShowing());
  EXPECT_EQ(dialog->name(), "RecordingDialog");

  // The modal layer lies beneath the dialog on the root; the dialog is centred on the root.
  uitk::GGraph* layer = dialog->modalLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->name(), "DialogModalLayer");
  // A lower child index is drawn earlier, which puts the layer beneath the dialog.
  EXPECT_LT(root()->GetChildIndex(layer), root()->GetChildIndex(dialog.get()));
  EXPECT_FLOAT_EQ(dialog->x() + dialog->width() / 2, root()->width() / 2);
  EXPECT_FLOAT_EQ(dialog->y() + dialog->height() / 2, root()->height() / 2);
  EXPECT_FALSE(dialog->touchable()) << "untouchable until the show animation ends";

  // Opening it again returns the same dialog and runs nothing again.
  auto again = SDialogManager::instance().OpenDialog<RecordingDialog>(std::string("twice"));
  EXPECT_EQ(again, dialog);
  // Still the five calls of the first open: neither InitData with "twice" nor OnInit was run.
  EXPECT_EQ(dialog->calls.size(), 5u);

  StepSeconds(0.5f);
  EXPECT_TRUE(dialog->touchable());
  EXPECT_FLOAT_EQ(dialog->scaleX(), 1);
  EXPECT_FLOAT_EQ(dialog->alpha(), 1);
  EXPECT_NEAR(layer->alpha(), 0.7f, 1e-4);
}

// A dialog that fills the screen.
class FullDialog : public Master::SDialogX<FullDialog> {
 public:
  void OnInit() override { SetContentWith("UserLogin", "测试页", FixMode::Full); }
  void OnEnter() override {}
  void OnExit() override {}
  void InitTouchListener() override {}
};

TEST_F(DialogLifecycleTest, CentredDialogsStayCentredAndFullOnesFillTheRoot) {
  auto centred = RecordingDialog::OpenDialog();
  auto full = FullDialog::OpenDialog();
  EXPECT_FLOAT_EQ(full->width(), root()->width());
  EXPECT_FLOAT_EQ(full->contentPane()->height(), root()->height()) << "the content follows the dialog";
  // The size changes after both dialogs are open, so the checks below hold only if open dialogs
  // follow the root.
  stage().SetScreenSize(1080, 2340);
  EXPECT_FLOAT_EQ(full->height(), root()->height());
  EXPECT_FLOAT_EQ(centred->y() + centred->height() / 2, root()->height() / 2);
  EXPECT_FLOAT_EQ(centred->x() + centred->width() / 2, root()->width() / 2);
  EXPECT_FLOAT_EQ(centred->pivotX(), 0.5f);
}

TEST_F(DialogLifecycleTest, OpenWithoutArgumentsSkipsInitData) {
  auto dialog = RecordingDialog::OpenDialog();
  EXPECT_EQ(dialog->calls.front(), "OnInit");
}

TEST_F(DialogLifecycleTest, CloseRunsItsStepsInOrderAndTheDialogIsNotReused) {
  auto dialog = RecordingDialog::OpenDialog();
  StepSeconds(0.5f);
  int closeListeners = 0;
  dialog->onClose().Add([&] {
    ++closeListeners;
    dialog->calls.push_back("onClose listener");
  });
  // A weak reference, so the test itself does not keep the layer alive; further down, both a freed
  // and a merely disposed layer are accepted.
  std::weak_ptr<uitk::GObject> modal = dialog->modalLayer()->weak_from_this();
  // Drops the records of opening, so the list compared next holds only the steps of closing.
  dialog->calls.clear();

  dialog->Close();
  // The listener writes to the same list, which fixes its place between OnClose and the hide
  // animation. No frame has run yet, so all three happen inside Close().
  EXPECT_EQ(dialog->calls, (Strings{"OnClose", "onClose listener", "DoHideAnimation"}));
  EXPECT_TRUE(SPlayer::isRunning());
  EXPECT_FALSE(RecordingDialog::isShowing());
  EXPECT_EQ(dialog->modalLayer(), nullptr);
  dialog->Close();
  EXPECT_EQ(closeListeners, 1) << "closing a closed dialog does nothing";

  // The fade lasts 0.2 s, so 0.3 s carries the dialog past its end; OnExit comes only then, and
  // once.
  StepSeconds(0.3f);
  EXPECT_TRUE(dialog->isDisposed());
  EXPECT_EQ(dialog->calls.back(), "OnExit");
  EXPECT_EQ(std::count(dialog->calls.begin(), dialog->calls.end(), "OnExit"), 1);
  EXPECT_TRUE(modal.expired() || modal.lock()->isDisposed());

  auto next = RecordingDialog::OpenDialog();
  // The closed dialog is still held here, so a new one cannot share its address and the comparison
  // is meaningful.
  EXPECT_NE(next, dialog);
  EXPECT_EQ(next->calls.front(), "OnInit");
}

TEST_F(DialogLifecycleTest, TheGameStaysPausedUntilTheLastDialogCloses) {
  std::vector<bool> changes;
  SPlayer::listener().OnRunningChange(this, [&] { changes.push_back(SPlayer::isRunning()); });
  auto first = RecordingDialog::OpenDialog();
  auto second = OtherDialog::OpenDialog();
  EXPECT_EQ(SDialogManager::instance().dialogCount(), 2);
  EXPECT_FALSE(SPlayer::isRunning());
  first->Close();
  EXPECT_FALSE(SPlayer::isRunning());
  second->Close();
  EXPECT_TRUE(SPlayer::isRunning());
  // Two dialogs give only two changes: the first open pauses and the last close resumes. The
  // second open and the first close notify nobody.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  // The callback refers to the local vector, so it must be gone before the test returns.
  SPlayer::listener().Remove(this);
}

TEST_F(DialogLifecycleTest, CloseAllClosesEveryDialogAndClearForgetsWithoutClosing) {
  auto first = RecordingDialog::OpenDialog();
  auto second = OtherDialog::OpenDialog();
  SDialogManager::instance().CloseAllDialog();
  EXPECT_FALSE(first->isOpen());
  EXPECT_FALSE(second->isOpen());
  EXPECT_TRUE(SPlayer::isRunning());

  auto third = RecordingDialog::OpenDialog();
  SDialogManager::instance().Clear();
  // The dialog keeps its own open state, while the manager no longer counts it.
  EXPECT_TRUE(third->isOpen());
  EXPECT_FALSE(SDialogManager::instance().hasAnyDialog());
}

TEST_F(DialogLifecycleTest, AThrottledButtonTakesOneClickPerInterval) {
  RecordingDialog::s_closeBtnInterval = 0.5f;
  auto dialog = RecordingDialog::OpenDialog();
  StepSeconds(0.5f);
  ASSERT_TRUE(stage().ClickObject("closeBtn"));
  EXPECT_EQ(dialog->closeBtnClicks, 1);
  StepSeconds(0.3f);
  ASSERT_TRUE(stage().ClickObject("closeBtn"));
  EXPECT_EQ(dialog->closeBtnClicks, 1) << "0.3 s after the accepted click";
  // 0.3 + 0.2 = 0.5 s since the accepted click. Had the refused click restarted the interval, only
  // 0.2 s would have passed and this one would be refused too.
  StepSeconds(0.2f);
  ASSERT_TRUE(stage().ClickObject("closeBtn"));
  EXPECT_EQ(dialog->closeBtnClicks, 2) << "0.5 s after the accepted click";
}

TEST_F(DialogLifecycleTest, NothingInTheDialogTakesTouchesWhileItHides) {
  auto dialog = RecordingDialog::OpenDialog();
  StepSeconds(0.5f);
  // Proves that the button works before the close; otherwise an unchanged count at the end would
  // show nothing.
  ASSERT_TRUE(stage().ClickObject("closeBtn"));
  ASSERT_EQ(dialog->closeBtnClicks, 1);

  dialog->Close();
  std::vector<uitk::GObject*> all;
  Collect(dialog.get(), all);
  // Checks the children as well as the dialog, since a child that stayed touchable could still be
  // hit.
  for (uitk::GObject* object : all) EXPECT_FALSE(object->touchable()) << object->name();
  // Taken once, a little inside the button's corner. The two taps come right after the close and
  // one frame later, both within the 0.2 s fade.
  const uitk::Vector2 button = stage().FindObject("closeBtn")->LocalToGlobal({10, 10});
  stage().Tap(button);
  Step();
  stage().Tap(button);
  EXPECT_EQ(dialog->closeBtnClicks, 1);
}

TEST_F(DialogLifecycleTest, ACloseDuringTheShowAnimationKeepsTheDialogUntouchable) {
  // A long fade keeps the dialog alive for the checks 0.5 s after the close; with the usual 0.2 s
  // it would be disposed by then.
  RecordingDialog::s_closeFadeDur = 1.0f;
  auto dialog = RecordingDialog::OpenDialog();
  StepSeconds(0.1f);
  dialog->Close();
  // This is 0.6 s after the open, later than the 0.5 s by which an undisturbed dialog is touchable
  // at scale 1. A show animation left running would have restored both.
  StepSeconds(0.5f);  // past the end the show animation had
  ASSERT_FALSE(dialog->isDisposed());
  EXPECT_FALSE(dialog->touchable());
  EXPECT_GT(dialog->scaleX(), 1.0f) << "only the hide animation moves it";
}

TEST_F(DialogLifecycleTest, TheDialogsPlayerListenersAreDroppedOnClose) {
  auto dialog = RecordingDialog::OpenDialog();
  StepSeconds(1.0f);
  ASSERT_EQ(std::count(dialog->calls.begin(), dialog->calls.end(), "tick"), 1);
  dialog->Close();
  // The listener ticked once in the first second, so two more seconds would add further ticks if
  // it were still registered.
  StepSeconds(2.0f);
  EXPECT_EQ(std::count(dialog->calls.begin(), dialog->calls.end(), "tick"), 1);
}

TEST_F(DialogLifecycleTest, TouchingTheModalLayerReachesTheDialog) {
  auto dialog = RecordingDialog::OpenDialog();
  StepSeconds(0.5f);
  // Near the corner of the screen, away from the centred dialog, so the modal layer takes the
  // touch.
  stage().Tap({20, 20});
  EXPECT_EQ(dialog->modalTouches, 1);
}

TEST_F(DialogLifecycleTest, AMissingButtonIsReportedAndGivesNull) {
  auto dialog = RecordingDialog::OpenDialog();
  // Capturing starts after the open, so the count covers only the lookup of the missing button.
  engine::LogCapture log;
  EXPECT_EQ(dialog->AddButtonClick("noSuchButton", [] {}), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error,
                      "Dialog:AddButtonClick could not found button:RecordingDialog, in:ui://UserLogin/"),
            1u);
}

TEST_F(DialogLifecycleTest, DialogMaskIsActiveExactlyWhileADialogIsOpen) {
  engine::GameObject* mask = engine::GameObject::Create("mask");
  mask->AddComponent<Master::DialogMask>();
  EXPECT_FALSE(mask->activeSelf());
  auto first = RecordingDialog::OpenDialog();
  // The mask's object is inactive at this point, so the open has to reach the component without
  // relying on its object being active.
  EXPECT_TRUE(mask->activeSelf());
  auto second = OtherDialog::OpenDialog();
  first->Close();
  EXPECT_TRUE(mask->activeSelf());
  second->Close();
  EXPECT_FALSE(mask->activeSelf());
}

TEST_F(DialogLifecycleTest, HideGoHidesItsObjectsWhileAnyDialogIsOpen) {
  engine::GameObject* host = engine::GameObject::Create("hider");
  engine::GameObject* field = engine::GameObject::Create("field");
  // The component sits on a separate host, so hiding the listed object does not switch off the
  // component that must show it again.
  auto* hideGo = host->AddComponent<Master::HideGo>();
  hideGo->list.emplace_back(field);
  ASSERT_EQ(Master::HideGo::Instance(), hideGo);
  auto first = RecordingDialog::OpenDialog();
  auto second = OtherDialog::OpenDialog();
  EXPECT_FALSE(field->activeSelf());
  first->Close();
  // One of the two dialogs is still open; a component that reacted to every close would show the
  // object too early.
  EXPECT_FALSE(field->activeSelf());
  second->Close();
  EXPECT_TRUE(field->activeSelf());
}

TEST_F(DialogLifecycleTest, OpenAndCloseEventsCarryTheDialogsClass) {
  std::vector<std::string> seen;
  SDialogManager::listener().OnDialogOpen(this, [&](std::type_index type) {
    seen.push_back(std::string("open:") + (type == typeid(RecordingDialog) ? "Recording" : "?"));
  });
  SDialogManager::listener().OnDialogClose(this, [&](std::type_index type) {
    seen.push_back(std::string("close:") + (type == typeid(RecordingDialog) ? "Recording" : "?"));
  });
  RecordingDialog::OpenDialog()->Close();
  SDialogManager::listener().Remove(this);
  // Runs after the listener was removed, so the list must still hold only the first open and
  // close.
  RecordingDialog::OpenDialog()->Close();
  EXPECT_EQ(seen, (Strings{"open:Recording", "close:Recording"}));
}

}  // namespace
}  // namespace uitest
