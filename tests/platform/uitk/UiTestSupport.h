// A headless stage with the sample package loaded and every log line kept.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GComponent.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"

namespace uitk::testing {

// BK_SOURCE_DIR is fixed at build time, so the fixtures are found whatever directory the test is
// started from.
inline std::string FixtureDir() { return std::string(BK_SOURCE_DIR) + "/tests/platform/uitk/fixtures"; }

struct LogLine {
  LogLevel level;
  std::string text;
};

class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the Stage is made, because SDL reads these variables when its video and audio
    // start. The last argument, 1, replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    stage = std::make_unique<Stage>(1080, 1920);
    // The text arrives as a view, so the sink copies it into a string that can outlive the call.
    stage->SetLogSink([this](LogLevel level, std::string_view text) { logs.push_back({level, std::string(text)}); });
  }
  // Members are destroyed in reverse order, which would take logs before stage. Dropping the stage
  // here keeps the sink's target alive while the stage shuts down.
  void TearDown() override { stage.reset(); }

  UIPackage* LoadSample() { return UIPackage::AddPackage("Sample", UIPackage::DirectoryLoader(FixtureDir())); }

  // The sample's "Main" screen, root-sized and following the root.
  GComponent* ShowMain() {
    LoadSample();
    // Null both when nothing was created and when the object is not a GComponent.
    main = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Sample", "Main"));
    if (!main) return nullptr;
    main->MakeFullScreen();
    main->AddRelation(stage->root(), RelationType::Size);
    stage->root()->AddChild(main);
    return main.get();
  }

  bool Logged(LogLevel level, const std::string& part) const {
    for (const LogLine& l : logs) {
      if (l.level == level && l.text.find(part) != std::string::npos) return true;
    }
    return false;
  }

  Vector2 CenterOf(const GObject* o) const { return o->LocalToGlobal({o->width() / 2, o->height() / 2}); }

  std::unique_ptr<Stage> stage;
  std::shared_ptr<GComponent> main;
  std::vector<LogLine> logs;
};

}  // namespace uitk::testing
