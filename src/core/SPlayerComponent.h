// The engine component on the persistent "SPlayer" object: hands each frame to
// the player, saves on return to foreground and on quit, and can fetch the
// time from the Date header of public web sites.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"

namespace Master {

class SPlayer;

class SPlayerComponent : public engine::MonoBehaviour {
 public:
  SPlayerComponent();

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  // Destroying the player's own component ends the system state (SystemState::Reset).
  void OnDestroy() override;

  // Asks the web sites of timeUrlList() in turn for their Date header and
  // hands the first time found to the player. Nothing in the system calls it.
  void StartSendTimeRequest();

  SPlayer* player() const { return _player; }
  void player(SPlayer* value) { _player = value; }
  // The addresses tried, the last one that answered first.
  std::vector<std::string>& timeUrlList() { return _timeUrlList; }
  bool isRequesting() const { return _isRequesting; }

  // An HTTP date in the IMF-fixdate form ("Sun, 06 Nov 1994 08:49:37 GMT") as Unix seconds; nothing
  // for any other form, a field out of range or a weekday that does not fit the date.
  static std::optional<int64_t> ParseHttpDate(std::string_view text);

 private:
  engine::Routine RequestWebTime();

  SPlayer* _player = nullptr;
  std::vector<std::string> _timeUrlList;
  bool _isRequesting = false;
};

}  // namespace Master
