// The platform's shared math and colour types, named in tweening's namespace.
#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace tweening {

using base::Color;
using base::Vector2;
using base::Vector3;

}  // namespace tweening
