/*
 * Loads the level stored under the line's id, such as Level_Line2 for id 2.
 */
#include "battle/Line_1.h"

#include <string>

#include "platform/engine/PlayerPrefs.h"

namespace battle {

void Line_1::Awake() { level = engine::PlayerPrefs::GetInt("Level_Line" + std::to_string(id)); }

}  // namespace battle
