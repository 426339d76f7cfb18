// How the game starts its system, for the headless run and the window alike: the money text, the
// embedded back end, the payment client's and its screens' hooks, and the log-in host object,
// which runs the player's start-up, adds the "UserLogin" package, enters the main scene and, on
// its first frame, logs the last user in quietly.
#pragma once

namespace app {

class EmbeddedBackend;

void StartSystem(EmbeddedBackend& embedded);

}  // namespace app
