/*
 * Picks the main camera and converts between screen, viewport and world positions. ViewOffset is
 * the shared step: it turns a viewport point into an offset in camera space, which the ray methods
 * and ScreenToWorldPoint rotate and move into the world, while WorldToScreenPoint does the same
 * maths backwards. A camera joins the runtime's registry in OnAttached and leaves it in
 * OnBeingDestroyed, or in the destructor if still registered.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/physics/Quaternion.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}  // namespace

// registered_ is left out on purpose of the copied values: a copy is in the registry only once its
// own OnAttached has run.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      fieldOfView_(other.fieldOfView_),
      orthographic_(other.orthographic_),
      orthographicSize_(other.orthographicSize_),
      near_(other.near_),
      far_(other.far_) {}

Camera::~Camera() {
  // A camera can be destroyed when no runtime is current, and then there is no registry to leave.
  if (registered_ && Runtime::HasCurrent()) Runtime::Current().cameras().Remove(this);
}

void CameraRegistry::Remove(const Camera* camera) {
  cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), camera), cameras_.end());
}

// An active camera tagged MainCamera wins at once; otherwise the first active one in registry
// order is used, and null when none is active.
Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* camera : Runtime::Current().cameras().cameras()) {
    if (!camera->isActiveAndEnabled()) continue;
    if (camera->CompareTag("MainCamera")) return camera;
    if (first == nullptr) first = camera;
  }
  return first;
}

void Camera::OnAttached() {
  Runtime::Current().cameras().Add(this);
  registered_ = true;
}

void Camera::OnBeingDestroyed() {
  if (!registered_) return;
  Runtime::Current().cameras().Remove(this);
  registered_ = false;
}

int32_t Camera::pixelWidth() const { return Screen::width(); }
int32_t Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
  const int32_t h = pixelHeight();
  // A zero height would divide by zero, so the view then counts as square.
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

// Viewport 0 to 1 becomes -1 to 1, so (0.5, 0.5) is the centre and gives no sideways offset. In
// perspective the offset lies at depth 1: a 90 degree field of view has tanHalf 1, so the top edge
// is at y = 1. orthographicSize_ is half the view's height.
base::Vector3 Camera::ViewOffset(float vx, float vy) const {
  const float nx = 2 * vx - 1;
  const float ny = 2 * vy - 1;
  if (orthographic_) return {nx * orthographicSize_ * aspect(), ny * orthographicSize_, 0};
  const float tanHalf = std::tan(fieldOfView_ * 0.5f * kDegToRad);
  return {nx * tanHalf * aspect(), ny * tanHalf, 1};
}

Ray Camera::ViewportPointToRay(base::Vector3 viewportPoint) const {
  const Quaternion rotation = Quaternion::Of(*transform());
  const base::Vector3 eye = transform()->position();
  const base::Vector3 offset = ViewOffset(viewportPoint.x, viewportPoint.y);
  if (orthographic_) {
    // Orthographic rays are parallel: the point moves the origin, not the direction.
    return Ray(eye + rotation * base::Vector3{offset.x, offset.y, near_}, rotation * base::Vector3{0, 0, 1});
  }
  const base::Vector3 direction = rotation * offset;
  // The direction has depth 1 in camera space rather than unit length, so multiplying by near_
  // lands exactly on the near plane.
  return Ray(eye + direction * near_, direction);
}

Ray Camera::ScreenPointToRay(base::Vector3 screenPoint) const {
  // At least 1, so that a screen without size does not divide by zero.
  const float w = static_cast<float>(std::max(pixelWidth(), 1));
  const float h = static_cast<float>(std::max(pixelHeight(), 1));
  return ViewportPointToRay({screenPoint.x / w, screenPoint.y / h, 0});
}

base::Vector3 Camera::ScreenToWorldPoint(base::Vector3 screenPoint) const {
  const float w = static_cast<float>(std::max(pixelWidth(), 1));
  const float h = static_cast<float>(std::max(pixelHeight(), 1));
  const base::Vector3 offset = ViewOffset(screenPoint.x / w, screenPoint.y / h);
  const Quaternion rotation = Quaternion::Of(*transform());
  // screenPoint.z is the depth measured from the camera, not from the near plane. A perspective
  // offset is for depth 1 and grows with it; an orthographic one does not.
  const base::Vector3 local = orthographic_ ? base::Vector3{offset.x, offset.y, screenPoint.z} : offset * screenPoint.z;
  return transform()->position() + rotation * local;
}

base::Vector3 Camera::WorldToScreenPoint(base::Vector3 world) const {
  // Undoes the camera's placement in reverse order: first the position, then the rotation.
  const base::Vector3 local = Quaternion::Of(*transform()).Inverse() * (world - transform()->position());
  float nx = 0;
  float ny = 0;
  if (orthographic_) {
    nx = local.x / (orthographicSize_ * aspect());
    ny = local.y / orthographicSize_;
  } else {
    const float tanHalf = std::tan(fieldOfView_ * 0.5f * kDegToRad);
    // A point level with the camera has no projection; the tiny depth avoids dividing by zero and
    // puts it far off screen unless it is on the axis.
    const float depth = local.z != 0 ? local.z : 1e-6f;
    nx = local.x / (depth * tanHalf * aspect());
    ny = local.y / (depth * tanHalf);
  }
  // Maps -1 to 1 back to pixels, so nx = 0 on a 1920 wide screen gives 960. z keeps the depth,
  // which is negative behind the camera and is what ScreenToWorldPoint expects.
  return {(nx + 1) * 0.5f * static_cast<float>(pixelWidth()), (ny + 1) * 0.5f * static_cast<float>(pixelHeight()),
          local.z};
}

}  // namespace engine
