/*
 * Serves time readings and settings from the current Runtime's TimeState, converting the running
 * clocks to float on the way out.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Runtime.h"

namespace engine {
namespace {
TimeState& State() { return Runtime::Current().time(); }
}  // namespace

float Time::deltaTime() {
  const TimeState& t = State();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(State().time); }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtime); }
float Time::timeScale() { return State().timeScale; }
// A negative scale becomes 0, which halts scaled time instead of running it backwards.
void Time::timeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
int32_t Time::frameCount() { return State().frameCount; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::fixedDeltaTime(float seconds) {
  // Zero or less is ignored and the former step stays in force.
  if (seconds > 0) State().fixedDeltaTime = seconds;
}

}  // namespace engine
