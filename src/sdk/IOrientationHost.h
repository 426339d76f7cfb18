// What the orientation switch needs from screen and UI: the content scaler
// (null when the UI has none, as in this build), the screen width, and the
// request for a new orientation.
#pragma once

#include <cstdint>

#include "sdk/IContentScaler.h"
#include "sdk/ScreenOrientation.h"

namespace sdk {

class IOrientationHost {
 public:
  virtual ~IOrientationHost() = default;
  virtual IContentScaler* FindContentScaler() = 0;
  virtual int32_t screenWidth() const = 0;
  virtual void RequestOrientation(ScreenOrientation orientation) = 0;
};

}  // namespace sdk
