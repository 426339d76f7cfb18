/*
 * Four independent components: a frame counter, a stencil material copy, torque from the input
 * axes and quitting on Escape.
 */
#include "meta/DisplayBits.h"

#include "core/base/NumberFormat.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/ui/Text.h"

namespace meta {

void FPS::Start() { lastInterval = engine::Time::realtimeSinceStartup(); }

void FPS::Update() {
  if (_FPSText != nullptr) _FPSText->text(Master::NumberFormat::Fixed(fps, 2));
  ++frames;
  // Real time keeps a changed game speed or a pause from distorting the rate.
  const double now = engine::Time::realtimeSinceStartup();
  // Averages over the whole interval: 31 frames in 0.52 seconds give about 59.6, which the label
  // shows from the next frame on.
  if (now > lastInterval + updateInterval) {
    fps = static_cast<float>(frames / (now - lastInterval));
    frames = 0;
    lastInterval = now;
  }
}

std::shared_ptr<engine::Material> CustomMask::materialForRendering() const {
  // Copying leaves the base material, which others may share, unchanged.
  auto copy = baseMaterial ? std::make_shared<engine::Material>(*baseMaterial) : engine::Material::Create("UI-Mask");
  copy->SetInt("_StencilComp", 6);
  return copy;
}

void PlayerController::Update() {
  engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
  if (body == nullptr) return;
  const float step = Speed * engine::Time::deltaTime();
  body->AddTorque({engine::Input::GetAxis("Horizontal") * step, 0, engine::Input::GetAxis("Vertical") * step});
}

void Quit::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
}

}  // namespace meta
