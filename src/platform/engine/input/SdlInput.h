// Turns a window's SDL events into input injections: mouse buttons and motion (button 0 is
// the primary touch), fingers (the first finger down is finger 0, the primary pointer), and
// keys (Escape and the phone's back key both read as KeyCode::Escape). Window pixels are top-
// down; the input's are bottom-up, so y is flipped against the drawing height.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/input/KeyCode.h"

// SDL's types, declared here so users of this header need no SDL include path.
union SDL_Event;

namespace engine {

class InputState;

class SdlInput {
 public:
  // The size of the drawing the events' coordinates refer to (the renderer's logical size).
  SdlInput(int width, int height) : width_(width), height_(height) {}
  void size(int width, int height) {
    width_ = width;
    height_ = height;
  }

  // Queues what the event means on `input`; returns false for events that are not input.
  bool Translate(const SDL_Event& event, InputState& input);
  // An SDL key code (SDLK_...); KeyCode::None for keys the game does not read.
  static KeyCode KeyFor(int32_t sdlKey);

 private:
  int FingerFor(int64_t id, bool allocate);
  void ReleaseFinger(int64_t id);

  int width_;
  int height_;
  // SDL finger ids by input finger id (index); 0 = free.
  std::vector<int64_t> fingers_;
  std::vector<bool> used_;
};

}  // namespace engine
