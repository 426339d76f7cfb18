/*
 * Runs a frame from start to end: observers draw in layer order through one shared Frame, then the
 * target presents and the text cache ages its runs. Observers must not be added or removed while
 * drawing, since the loop walks the live list.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace render {

Renderer::Renderer(std::unique_ptr<Target> target)
    : _target(std::move(target)),
      _painter(_target->renderer(), _target->directPixels()),
      _images(_target->renderer()),
      _texts(_target->renderer()) {}

Renderer::~Renderer() = default;

void Renderer::Add(DrawObserver* observer, int layer) {
  if (observer == nullptr) return;
  // Dropping the old entry first means adding again moves the observer to its new layer.
  Remove(observer);
  const auto at =
      std::upper_bound(_observers.begin(), _observers.end(), layer, [](int l, const Entry& e) { return l < e.layer; });
  _observers.insert(at, Entry{observer, layer});
}

void Renderer::Remove(DrawObserver* observer) {
  std::erase_if(_observers, [observer](const Entry& e) { return e.observer == observer; });
}

void Renderer::DrawFrame() {
  _painter.Clear(_background);
  Frame frame{_painter, _images, _texts, _target->width(), _target->height(), _frames};
  for (const Entry& entry : _observers) entry.observer->Draw(frame);
  _target->Present();
  _texts.EndFrame();
  ++_frames;
}

}  // namespace render
