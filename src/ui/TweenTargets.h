// The three kinds of thing a tween action can move, seen through references that read null
// once the thing is gone: a toolkit object (disposed or freed), a scene transform (its object
// destroyed), and a physics body.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/Vector3.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/uitk/GObject.h"

namespace Master {

// A physics body as the tween actions move it: through its own move-position call.
class ITweenBody {
 public:
  virtual ~ITweenBody() = default;
  // False once the body's scene object is gone; then reads give zero and writes do nothing.
  virtual bool exists() const = 0;
  virtual base::Vector3 position() const = 0;
  virtual void MovePosition(base::Vector3 position) = 0;
  // The key of the body in the manual-clock registry.
  virtual int32_t GetHashCode() const = 0;
  // Destroys the body's scene object (the remove-self action).
  virtual void DestroyGameObject() = 0;
};

// A toolkit object that may be disposed or freed while a tween still refers to it.
class UiRef {
 public:
  explicit UiRef(uitk::GObject* object) : _object(object ? object->weak_from_this() : std::weak_ptr<uitk::GObject>()) {}
  // The object while it lives and is not disposed; the shared pointer keeps it for the call.
  std::shared_ptr<uitk::GObject> lock() const {
    auto object = _object.lock();
    return object && !object->isDisposed() ? object : nullptr;
  }

 private:
  std::weak_ptr<uitk::GObject> _object;
};

using TransformRef = engine::ObjectRef<engine::Transform>;

}  // namespace Master
