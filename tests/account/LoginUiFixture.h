// Fixture for the log-in screens: the reference back end on loopback (ServerFixture), the log-in
// host object started as the game starts it, and the screens driven only through the toolkit's
// input injection: taps on named objects, typed text, Enter.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ServerFixture.h"
#include "account/LoginUtil.h"
#include "account/UserLoginObj.h"
#include "platform/engine/GameObject.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/GTextInput.h"
#include "platform/uitk/Stage.h"
#include "sdk/RecordingBridge.h"
#include "sdk/bridge/Mgr.h"
#include "ui/SDialogManager.h"

namespace accounttest {

class LoginUiFixture : public ServerFixture {
 protected:
  explicit LoginUiFixture(bool startHost = true) {
    bridge()->isAnswer = true;  // the SDK facade reports a network
    bridge()->strings[sdk::SdkConst::JSON_NAME] =
        R"({"refund_url":"https://pay.example/refund","mail":"help@example.com"})";
    bridge()->strings[sdk::SdkConst::APP_NAME] = "Brindlekeep";
    account::LoginUtil::SetRestarter([this] { ++restarts; });
    if (startHost) StartHost();
  }

  // The log-in host as the game's first scene makes it; its first frame runs the quiet log-in.
  void StartHost() {
    host = engine::GameObject::Create("UserLoginObj")->AddComponent<account::UserLoginObj>();
    Frames(2);
  }

  static sdktest::RecordingBridge* bridge() {
    return dynamic_cast<sdktest::RecordingBridge*>(sdk::bridge::Mgr::GetBridge());
  }
  static uitk::Stage& stage() { return *uitk::Stage::Current(); }
  static Master::SDialogManager& dialogs() { return Master::SDialogManager::instance(); }

  // Frames of 1/60 s for `seconds`: animations play out, click guards pass.
  void Frames(int frames) { StepFrames(frames, 1.0f / 60.0f); }
  void Settle(float seconds = 0.7f) { Frames(static_cast<int>(seconds * 60.0f) + 1); }
  // Waits for the account request in flight, then lets the screens settle.
  void AwaitRequest() {
    ASSERT_TRUE(StepUntil([&] { return !manager().isRequesting(); }));
    Settle();
  }

  void Click(const std::string& path) {
    ASSERT_TRUE(stage().ClickObject(path)) << path;
    Frames(1);
  }
  // Taps the input, types, commits with Enter.
  void Type(const std::string& path, const std::string& text) {
    ASSERT_TRUE(stage().ClickObject(path)) << path;
    uitk::GObject* found = stage().FindObject(path);
    ASSERT_TRUE(found && found->asTextInput()) << path;
    while (!found->asTextInput()->text().empty()) stage().PressKey(uitk::InputKey::Backspace);
    stage().TypeText(text);
    stage().PressKey(uitk::InputKey::Enter);
    Frames(1);
  }
  uitk::GObject* Find(const std::string& path) { return stage().FindObject(path); }
  bool Shown(const std::string& path) {
    uitk::GObject* found = Find(path);
    return found && found->visibleOnStage();
  }
  std::string TextOf(const std::string& path) {
    uitk::GObject* found = Find(path);
    return found ? found->text() : "<missing>";
  }
  std::string Page(const std::string& path, const std::string& controller) {
    uitk::GObject* found = Find(path);
    uitk::GComponent* com = found ? found->asCom() : nullptr;
    uitk::Controller* c = com ? com->GetController(controller) : nullptr;
    return c ? c->selectedPage() : "<none>";
  }
  template <class T>
  bool IsOpen() {
    auto dialog = dialogs().GetDialog<T>();
    return dialog && dialog->isOpen();
  }
  // Requests that reached the server under an account address ("/hpay/sys/<name>").
  size_t Sent(const std::string& name) { return AccessCount("/hpay/sys/" + name); }

  account::UserLoginObj* host = nullptr;
  int restarts = 0;
};

}  // namespace accounttest
