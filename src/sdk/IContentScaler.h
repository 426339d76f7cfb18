// The UI's content scaler as the orientation switch sees it: a design resolution.
#pragma once

namespace sdk {

class IContentScaler {
 public:
  virtual ~IContentScaler() = default;
  virtual float designWidth() const = 0;
  virtual float designHeight() const = 0;
  virtual void SetDesignResolution(float width, float height) = 0;
};

}  // namespace sdk
