// A started player on a headless Runtime, with the system's UI stage (1080 x 1920, scale 1):
// frames step the player, the tweens and the stage, and touches go in through the stage.
#pragma once

#include <string>
#include <vector>

#include "core/SPlayer.h"
#include "core/SPlayerUiStage.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/Stage.h"
#include "support/RuntimeFixture.h"
#include "ui/SDialogX.h"

namespace uitest {

class UiFixture : public bktest::RuntimeFixture {
 protected:
  UiFixture() {
    Master::SPlayer::instance().CheckInit();
    Step();
  }

  uitk::Stage& stage() { return Master::SystemUiStage(); }
  uitk::GRoot* root() { return stage().root(); }

  // Frames of 1/60 s for about `seconds`.
  void StepSeconds(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) Step();
  }
};

// A dialog on "测试页" that records its life: every call in order.
class RecordingDialog : public Master::SDialogX<RecordingDialog> {
 public:
  std::vector<std::string> calls;
  int closeBtnClicks = 0;
  int modalTouches = 0;
  // Set before opening: the close button throttles clicks instead of closing.
  static inline float s_closeBtnInterval = 0;
  static inline float s_closeFadeDur = 0.2f;
  float closeFadeDur() const override { return s_closeFadeDur; }

  void InitData(const Args& args) override { calls.push_back("InitData:" + TryGetArgs<std::string>(args, 0, "none")); }
  void DoShowAnimation() override {
    calls.push_back("DoShowAnimation");
    SDialog::DoShowAnimation();
  }
  void DoHideAnimation() override {
    calls.push_back("DoHideAnimation");
    SDialog::DoHideAnimation();
  }
  void OnClose() override { calls.push_back("OnClose"); }
  void OnInit() override {
    calls.push_back("OnInit");
    SetContentWith("UserLogin", "测试页");
  }
  void OnEnter() override {
    calls.push_back("OnEnter");
    Master::SPlayer::listener().OnSecondTick(this, [this] { calls.push_back("tick"); });
  }
  void OnExit() override { calls.push_back("OnExit"); }
  void InitTouchListener() override {
    calls.push_back("InitTouchListener");
    AddButtonClick(
        "closeBtn", [this] { ++closeBtnClicks; }, s_closeBtnInterval);
  }
  void OnTouchModalLayer() override { ++modalTouches; }
};

// A second dialog class, to hold the game paused with two dialogs.
class OtherDialog : public Master::SDialogX<OtherDialog> {
 public:
  void OnInit() override { SetContentWith("UserLogin", "测试页"); }
  void OnEnter() override {}
  void OnExit() override {}
  void InitTouchListener() override {}
};

}  // namespace uitest
