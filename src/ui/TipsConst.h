// Where the transient notice comes from and where it starts.
#pragma once

namespace Master {

struct TipsConst {
  // Package "Common", component "新通用提示".
  static constexpr const char* TipsPath = "ui://Common/新通用提示";
  // Start height of a notice, as a fraction of the screen height.
  static constexpr float TipsHeightPercent = 0.5f;
};

}  // namespace Master
