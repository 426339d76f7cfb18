// Where a frame is drawn: an SDL renderer of a known size, shown or kept when the frame ends.
#pragma once

#include <SDL.h>

namespace render {

class Target {
 public:
  virtual ~Target() = default;
  virtual SDL_Renderer* renderer() = 0;
  // The drawing size in pixels; a window may show it scaled.
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Ends the frame: a window shows it; an offscreen target keeps it for reading.
  virtual void Present() = 0;
  // The ARGB8888 pixels the renderer draws into, when the caller may write them directly
  // (software targets); nullptr otherwise.
  virtual SDL_Surface* directPixels() { return nullptr; }
};

}  // namespace render
