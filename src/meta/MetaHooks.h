// Installs the meta game's answers to the battle's hooks: level analytics and the session and
// research-timer save before a scene change. Each call finds the current scene's objects.
#pragma once

namespace meta {

class MetaHooks {
 public:
  // Fills each hook nobody has installed yet.
  static void Install();
  // TimeLastSession::SaveTime and SaveTimers::SaveTimerEvent of the current scene.
  static void SaveSessionAndTimers();
};

}  // namespace meta
