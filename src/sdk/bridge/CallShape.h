// The eleven call shapes of the protocol, with their wire names ("on", "getInt", ...).
#pragma once

#include <array>
#include <cstddef>

#include "sdk/SdkConst.h"

namespace sdk::bridge {

enum class CallShape { On, Do, Is, Jump, Set, GetInt, GetString, GetLong, GetFloat, GetDouble, GetObject };

inline constexpr std::size_t kCallShapeCount = 11;

inline constexpr std::array<CallShape, kCallShapeCount> kCallShapes = {
    CallShape::On,       CallShape::Do,        CallShape::Is,        CallShape::Jump,
    CallShape::Set,      CallShape::GetInt,    CallShape::GetString, CallShape::GetLong,
    CallShape::GetFloat, CallShape::GetDouble, CallShape::GetObject};

inline constexpr const char* CallShapeName(CallShape shape) {
  constexpr std::array<const char*, kCallShapeCount> names = {
      SdkConst::METHOD_ON,        SdkConst::METHOD_DO,         SdkConst::METHOD_IS,         SdkConst::METHOD_JUMP,
      SdkConst::METHOD_SET,       SdkConst::METHOD_GET_INT,    SdkConst::METHOD_GET_STRING, SdkConst::METHOD_GET_LONG,
      SdkConst::METHOD_GET_FLOAT, SdkConst::METHOD_GET_DOUBLE, SdkConst::METHOD_GET_OBJECT};
  return names[static_cast<std::size_t>(shape)];
}

}  // namespace sdk::bridge
