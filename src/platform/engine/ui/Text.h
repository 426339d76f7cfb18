// A text label of the scene UI (battle counters, floating health, prices).
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/ui/Graphic.h"

namespace engine {

// Holds a label's string, font size and anchor beside the colour and screen rectangle inherited
// from Graphic. It only stores these values; nothing here measures or draws the text.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  const std::string& text() const { return text_; }
  void text(std::string value) { text_ = std::move(value); }
  int fontSize() const { return fontSize_; }
  // Sizes below 1 are stored as 1, so 0 and -5 both read back as 1.
  void fontSize(int value) { fontSize_ = value > 0 ? value : 1; }
  TextAnchor alignment() const { return alignment_; }
  void alignment(TextAnchor value) { alignment_ = value; }

 private:
  std::string text_;
  int fontSize_ = 40;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
};

}  // namespace engine
