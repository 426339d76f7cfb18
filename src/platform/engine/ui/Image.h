// An image of the scene UI: a sprite by name (a packaged picture, "" = a plain colour
// block), its colour and, for bars and gauges, the filled share 0..1.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Image() = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  const std::string& sprite() const { return sprite_; }
  void sprite(std::string name) { sprite_ = std::move(name); }
  // Clamped to 0..1; a value that is not a number reads as 0.
  float fillAmount() const { return fillAmount_; }
  void fillAmount(float value);
  Type type() const { return type_; }
  void type(Type value) { type_ = value; }
  FillMethod fillMethod() const { return fillMethod_; }
  void fillMethod(FillMethod value) { fillMethod_ = value; }

 private:
  std::string sprite_;
  float fillAmount_ = 1;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
};

inline void Image::fillAmount(float value) {
  fillAmount_ = value >= 1 ? 1.0f : (value > 0 ? value : 0.0f);  // NaN fails both tests: 0
}

}  // namespace engine
