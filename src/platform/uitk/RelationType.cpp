/*
 * Turns relation names from package descriptions into RelationType values by scanning a constant
 * table. The match is exact and case-sensitive, and an unknown name gives nullopt, leaving the
 * caller to decide what to do.
 */
#include "platform/uitk/RelationType.h"

#include <array>
#include <utility>

namespace uitk {

std::optional<RelationType> ParseRelationType(std::string_view name) {
  // The count must equal the number of rows: too small does not compile, while too large leaves
  // blank rows that would match an empty name as Left_Left. A new enum value can be parsed only
  // once it has a row here.
  static constexpr std::array<std::pair<std::string_view, RelationType>, 25> kNames{{
      {"left-left", RelationType::Left_Left},
      {"left-center", RelationType::Left_Center},
      {"left-right", RelationType::Left_Right},
      {"center-center", RelationType::Center_Center},
      {"right-left", RelationType::Right_Left},
      {"right-center", RelationType::Right_Center},
      {"right-right", RelationType::Right_Right},
      {"top-top", RelationType::Top_Top},
      {"top-middle", RelationType::Top_Middle},
      {"top-bottom", RelationType::Top_Bottom},
      {"middle-middle", RelationType::Middle_Middle},
      {"bottom-top", RelationType::Bottom_Top},
      {"bottom-middle", RelationType::Bottom_Middle},
      {"bottom-bottom", RelationType::Bottom_Bottom},
      {"width-width", RelationType::Width},
      {"height-height", RelationType::Height},
      {"leftext-left", RelationType::LeftExt_Left},
      {"leftext-right", RelationType::LeftExt_Right},
      {"rightext-left", RelationType::RightExt_Left},
      {"rightext-right", RelationType::RightExt_Right},
      {"topext-top", RelationType::TopExt_Top},
      {"topext-bottom", RelationType::TopExt_Bottom},
      {"bottomext-top", RelationType::BottomExt_Top},
      {"bottomext-bottom", RelationType::BottomExt_Bottom},
      {"size", RelationType::Size},
  }};
  for (const auto& [text, type] : kNames) {
    if (text == name) return type;
  }
  return std::nullopt;
}

}  // namespace uitk
