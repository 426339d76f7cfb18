// A view into the scene from its object's transform (looking along local +Z): perspective
// with a vertical field of view, or orthographic. Maps screen points (pixels, origin at the
// bottom left, as Screen sizes them) to rays and world points, and back.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/physics/Ray.h"

namespace engine {

class Camera final : public Behaviour {
 public:
  Camera() = default;
  Camera(const Camera& other);
  ~Camera() override;

  // The enabled camera of an active object tagged "MainCamera", else the first enabled one
  // (creation order); nullptr when there is none.
  static Camera* main();

  float fieldOfView() const { return fieldOfView_; }
  void fieldOfView(float degrees) { fieldOfView_ = degrees; }
  bool orthographic() const { return orthographic_; }
  void orthographic(bool value) { orthographic_ = value; }
  // Half the view's height in world units, when orthographic.
  float orthographicSize() const { return orthographicSize_; }
  void orthographicSize(float value) { orthographicSize_ = value; }
  float nearClipPlane() const { return near_; }
  void nearClipPlane(float value) { near_ = value; }
  float farClipPlane() const { return far_; }
  void farClipPlane(float value) { far_ = value; }
  float aspect() const;
  int32_t pixelWidth() const;
  int32_t pixelHeight() const;

  // Ray from the near plane through the screen point (z ignored).
  Ray ScreenPointToRay(base::Vector3 screenPoint) const;
  // Viewport points run 0..1 across the screen.
  Ray ViewportPointToRay(base::Vector3 viewportPoint) const;
  // Screen pixels and the distance in front of the camera (z).
  base::Vector3 WorldToScreenPoint(base::Vector3 world) const;
  base::Vector3 ScreenToWorldPoint(base::Vector3 screenPoint) const;

  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

 private:
  void OnAttached() override;
  void OnBeingDestroyed() override;
  // Camera-space direction (not normalised, z = 1) or orthographic offset for a viewport point.
  base::Vector3 ViewOffset(float vx, float vy) const;

  float fieldOfView_ = 60;
  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float near_ = 0.3f;
  float far_ = 1000;
  bool registered_ = false;
};

// The runtime's cameras in creation order.
class CameraRegistry {
 public:
  void Add(Camera* camera) { cameras_.push_back(camera); }
  void Remove(const Camera* camera);
  const std::vector<Camera*>& cameras() const { return cameras_; }

 private:
  std::vector<Camera*> cameras_;
};

}  // namespace engine
