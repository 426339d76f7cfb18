// Small components of the screens: the frame-rate label, the inverse mask image, the rolling
// test control and the back key.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Material;
class Rigidbody;
class Text;
}  // namespace engine

namespace meta {

class FPS : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Start() override;
  void Update() override;

  engine::Text* _FPSText = nullptr;
  float updateInterval = 0.5f;
  double lastInterval = 0;
  int32_t frames = 0;
  float fps = 0;
};

// An image that draws only outside the mask: its material is a fresh copy each time, with
// "_StencilComp" 6 (not equal).
class CustomMask : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  std::shared_ptr<engine::Material> materialForRendering() const;

  std::shared_ptr<engine::Material> baseMaterial;
};

class PlayerController : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Update() override;

  float Speed = 10;
};

// The platform's back key (Escape) quits.
class Quit : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Update() override;
};

}  // namespace meta
