// The events an object can raise. Touch and click events bubble up the parent chain.
#pragma once

#include <cstdint>

namespace uitk {

enum class EventType : uint8_t {
  Click,
  TouchBegin,
  TouchMove,
  TouchEnd,
  RollOver,
  RollOut,
  FocusIn,
  FocusOut,
  Changed,  // text of an input, selection of a button, combo box, controller, slider
  Submit,   // Enter in a single-line input
  ClickItem,
  ClickLink,
  AddedToStage,
  RemovedFromStage,
  Disposed,
  PositionChanged,
  SizeChanged,
  Count,
};

inline constexpr int kEventTypeCount = static_cast<int>(EventType::Count);

}  // namespace uitk
