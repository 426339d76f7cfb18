// How an object follows a target (its parent or a sibling) when the target moves or resizes.
// "A_B": the owner's side A keeps its distance to the target's side B. "Ext" types move one
// edge and resize; Width/Height/Size resize with the target.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace uitk {

enum class RelationType : uint8_t {
  Left_Left,
  Left_Center,
  Left_Right,
  Center_Center,
  Right_Left,
  Right_Center,
  Right_Right,
  Top_Top,
  Top_Middle,
  Top_Bottom,
  Middle_Middle,
  Bottom_Top,
  Bottom_Middle,
  Bottom_Bottom,
  Width,
  Height,
  LeftExt_Left,
  LeftExt_Right,
  RightExt_Left,
  RightExt_Right,
  TopExt_Top,
  TopExt_Bottom,
  BottomExt_Top,
  BottomExt_Bottom,
  Size,
};

// The package names: "left-left", "center-center", "rightext-right", "width-width", "size", ...
std::optional<RelationType> ParseRelationType(std::string_view name);

}  // namespace uitk
