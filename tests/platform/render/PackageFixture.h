// A UI stage at the design size with the repo's packages read from assets/ui.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"

namespace bktest {

class PackageFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  PackageFixture() {
    stage.SetLogSink([this](uitk::LogLevel level, std::string_view line) {
      if (level == uitk::LogLevel::Error) errors += std::string(line) + "\n";
    });
  }

  uitk::UIPackage* Load(const char* name) {
    return uitk::UIPackage::AddPackage(name, uitk::UIPackage::DirectoryLoader(BK_ASSETS_DIR "/ui"));
  }

  uitk::Stage stage{kWidth, kHeight};
  std::string errors;
};

}  // namespace bktest
