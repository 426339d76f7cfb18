// The shared rule of the battle's small popups: they open active 0.15 seconds after the
// opening touch, and while active a touch outside the user interface closes them.
#pragma once

namespace battle {

// A new press of the primary pointer that is not over an interface element.
bool TouchOutsideInterface();

}  // namespace battle
