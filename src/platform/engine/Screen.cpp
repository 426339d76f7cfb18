/*
 * Reads and writes the current Runtime's ScreenState, so settings last as long as that Runtime and
 * calls need one to exist.
 */
#include "platform/engine/Screen.h"

#include "platform/engine/Runtime.h"

namespace engine {
namespace {
ScreenState& State() { return Runtime::Current().screen(); }
}  // namespace

int32_t Screen::width() { return State().width; }
int32_t Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
int32_t Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::sleepTimeout(int32_t value) { State().sleepTimeout = value; }

void Screen::SetResolution(int32_t width, int32_t height) {
  // One bad side refuses both: 0 x 800 leaves the old height as well.
  if (width < 1 || height < 1) return;
  State().width = width;
  State().height = height;
}

}  // namespace engine
