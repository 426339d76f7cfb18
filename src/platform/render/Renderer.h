// Draws frames into one target: clears to the background, calls every observer in layer
// order (scene renderers below, the UI tree above), then ends the frame on the target.
// Made only when a picture is wanted: a run without one never creates a Renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/DrawObserver.h"
#include "platform/render/Frame.h"
#include "platform/render/Target.h"

namespace render {

class Renderer {
 public:
  explicit Renderer(std::unique_ptr<Target> target);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  Target& target() { return *_target; }
  Painter& painter() { return _painter; }
  ImageCache& images() { return _images; }
  TextCache& texts() { return _texts; }

  // The observer is not owned; remove it before it ends. Equal layers draw in adding order.
  void Add(DrawObserver* observer, int layer);
  void Remove(DrawObserver* observer);

  base::Color background() const { return _background; }
  void background(base::Color value) { _background = value; }

  // One frame: clear, observers, present.
  void DrawFrame();
  uint64_t frameCount() const { return _frames; }

 private:
  struct Entry {
    DrawObserver* observer;
    int layer;
  };

  std::unique_ptr<Target> _target;
  Painter _painter;
  ImageCache _images;
  TextCache _texts;
  std::vector<Entry> _observers;
  base::Color _background{0x1E / 255.0f, 0x24 / 255.0f, 0x30 / 255.0f, 1};
  uint64_t _frames = 0;
};

}  // namespace render
