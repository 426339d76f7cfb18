// Restricts a 3D value tween to one axis; the values are the bit ids callers keep as plain ints.
#pragma once

#include <cstdint>

namespace tweening {

enum class AxisConstraint : uint8_t { None = 0, X = 2, Y = 4, Z = 8 };

}  // namespace tweening
