// Framework settings. The customer-support values are read once from the
// "settings/master_const" asset, never compiled in.
#pragma once

#include <string>

namespace Configure::Master {

class MasterConst {
 public:
  static constexpr bool UseNetworkTime = true;
  static constexpr int RequestNetworkTimeMode = 0;
  static constexpr bool TestAllowFunGameSwitch = true;
  static constexpr float TestAllowFunGameSwitchInterval = 5.0f;

  static constexpr bool ValidPausePhysic2D = false;
  static constexpr bool ValidPausePhysic3D = false;
  static constexpr float FlyRewardCashSize = 98;
  static constexpr float FlyRewardGoldSize = 78;
  static constexpr bool UseCurrency = true;

  // Empty (with an error log line) when the settings asset is missing or lacks the value.
  static const std::string& AI_HELPER_KEY();
  static const std::string& AI_HELPER_DOMAIN();
  static const std::string& AI_HELPER_APP_ID();

  static constexpr const char* SettingsAsset = "settings/master_const";
};

}  // namespace Configure::Master
