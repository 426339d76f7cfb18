// The framework's vibration service on the persistent "SPlayer" object: the saved switch,
// short and long requests and per-key rate limits. No device vibration is issued here.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "audio/RateLimitItem.h"
#include "platform/engine/MonoBehaviour.h"

namespace Master {

class SVibrationManager : public engine::MonoBehaviour {
 public:
  static constexpr const char* S_PREF_VIBRATION_OPEN = "S_PREF_VIBRATION_OPEN";

  // The last one created; null when none lives.
  static SVibrationManager* instance();

  bool isVibrationOpen() const { return _isVibrationOpen; }
  // A change is saved and flushed; the current value writes nothing.
  void isVibrationOpen(bool value);

  static void ShortVibrate();
  static void LongVibrate();
  static void ShortVibrateLimit(std::string_view key, float duration, int32_t limit);

  // The rate-limit item of a key, or null.
  const LimitVibrateItem* limitItem(std::string_view key) const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void DoShortVibrateLimit(std::string_view key, float duration, int32_t limit);

  bool _isVibrationOpen = true;
  std::map<std::string, LimitVibrateItem, std::less<>> _limits;
};

}  // namespace Master
