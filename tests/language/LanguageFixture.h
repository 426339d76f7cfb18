// A headless Runtime whose assets folder holds a test "language_config" table (beside the
// repo's settings), a UI stage, and an SDK bridge that reports a chosen device language.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Util.h"
#include "language/LanguageMgr.h"
#include "platform/engine/Runtime.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/Stage.h"
#include "sdk/SdkConst.h"
#include "sdk/SdkTest.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/ProxyType.h"
#include "support/RuntimeFixture.h"

namespace languagetest {

// The fixed proxy's answers, with the device language of the test's choice.
class DeviceLanguageProxy final : public sdk::bridge::ProxyType<DeviceLanguageProxy> {
 public:
  static constexpr const char* kSettingsPath = "settings/sdk_fixed_proxy.json";
  explicit DeviceLanguageProxy(std::string code)
      : ProxyType(sdk::bridge::ProxySettings::Load(kSettingsPath)), _code(std::move(code)) {}
  std::string GetString(const std::string& key, int32_t intValue, const std::string& strValue) override {
    if (key == sdk::SdkConst::SYS_LANGUAGE_CODE) return _code;
    return ProxyType::GetString(key, intValue, strValue);
  }

 private:
  std::string _code;
};

inline constexpr const char* kTable = R"([
  {"textKey": "languageName", "en": "English", "zh": "简体中文", "ar": "العربية"},
  {"textKey": "textFont", "en": "DejaVuSans", "zh": "WenQuanYi Micro Hei"},
  {"textKey": "hello", "en": "Hello", "zh": "你好", "ar": "مرحبا"},
  {"textKey": "ok#confirm", "en": "OK", "zh": "确定", "ar": "حسنا"},
  {"textKey": "enOnly", "en": "Only English", "ar": "عربي"},
  {"textKey": "prompt", "en": "Your e-mail", "zh": "你的邮箱", "ar": "بريدك"},
  {"textKey": "flag", "en": "ui://Common/flag_en", "zh": "ui://Common/flag_zh", "ar": "ui://Common/flag_ar"},
  {"textKey": "Dialog.frame.title", "en": "Dialog title", "zh": "对话框标题", "ar": "عنوان"},
  {"textKey": "Plain.", "en": "Dotted", "zh": "带点", "ar": "نقطة"},
  {"textKey": "", "en": "no key", "zh": "无键", "ar": "لا"}
])";

class LanguageFixture : public ::testing::Test {
 protected:
  LanguageFixture() {
    std::filesystem::create_symlink(std::filesystem::path(BK_ASSETS_DIR) / "settings", assets.path() / "settings");
    WriteTable(kTable);
    clock->Set(bktest::kFixtureStartMillis);
  }

  void WriteTable(const std::string& json) { std::ofstream(assets.path() / "language_config.json") << json; }
  void RemoveTable() { std::filesystem::remove(assets.path() / "language_config.json"); }

  // Starts the Runtime (and the stage) with the device reporting `deviceCode`.
  void Start(const std::string& deviceCode = "en") {
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeOptions{.dataDir = dataDir.path(), .assetsDir = assets.path(), .clock = clock});
    stage = std::make_unique<uitk::Stage>();
    ASSERT_TRUE(sdk::bridge::Mgr::Install(std::make_unique<DeviceLanguageProxy>(deviceCode)));
    // Framework debug lines go out through the bridge log.
    Master::Util::IsLog(true);
    sdk::SdkTest::NeedLog(true);
  }

  // A second run on the same data folder.
  void Restart(const std::string& deviceCode) {
    stage.reset();
    runtime.reset();
    Master::SystemState::Reset();
    Start(deviceCode);
  }

  static Language2::LanguageMgr& mgr() { return Language2::LanguageMgr::Instance(); }

  bktest::FreshSystemState freshState;
  bktest::TempDir dataDir;
  bktest::TempDir assets;
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<uitk::Stage> stage;
};

}  // namespace languagetest
