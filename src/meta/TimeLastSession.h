// The session clock: how long the game was away, from the stored local time of the last save
// ("LastSession"). It works out `ts` when created, before the research and the income building
// read it, and saves the time on quit, pause, focus and before every scene change.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/MonoBehaviour.h"

namespace meta {

class TimeLastSession : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Awake() override;
  void OnApplicationQuit() override { SaveTime(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  // Stores "LastSession" = now (local date and time).
  static void SaveTime();
  // Seconds away; 0 when nothing was stored or the stored text cannot be read.
  static int64_t ts();

  // The device culture's default date-and-time text of a local time ("12/30/2026 9:05:07 AM")
  // and its parser (seconds of local time since 1970-01-01 00:00:00).
  static std::string FormatLocal(int64_t localSeconds);
  static std::optional<int64_t> ParseLocal(const std::string& text);
  static int64_t NowLocalSeconds();
};

}  // namespace meta
