// How a path tween shapes and samples its waypoints.
#pragma once

#include <optional>

#include "platform/tweening/MathTypes.h"

namespace tweening {

enum class PathType { Linear, CatmullRom };

// Orientation hint kept for callers; position tweens only move, they do not rotate.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

struct PathOptions {
  PathType type = PathType::Linear;
  PathMode mode = PathMode::Full3D;
  int subdivisions = 10;  // per segment, used to measure curved segments; below 1 counts as 1
  std::optional<Color> gizmoColor;
};

}  // namespace tweening
