/*
 * Lets the player drag a marker over the field and, on release, puts a copy of the template where
 * it stands. Pressing records the grab depth and offset that dragging then uses, and releasing
 * hides the marker and clears the matching active flag in the spells wrapper.
 */
#include "battle/MineController.h"

#include "audio/AudioManager.h"
#include "battle/ButtonInfo.h"
#include "battle/SpellsWrapper.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"

namespace battle {

namespace {

// The pointer's world point at the marker's screen depth.
base::Vector3 PointerWorld(const engine::Camera& camera, float depth) {
  base::Vector3 mouse = engine::Input::mousePosition();
  return camera.ScreenToWorldPoint({mouse.x, mouse.y, depth});
}

}  // namespace

void MineController::Start() {
  if (_spellsWrapper == nullptr) _spellsWrapper = engine::FindObjectOfType<SpellsWrapper>();
  if (_audioManager == nullptr) _audioManager = engine::FindObjectOfType<Master::AudioManager>();
}

void MineController::OnMouseDown() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  screenSpace = camera->WorldToScreenPoint(transform()->position());
  // Keeps the grabbed spot under the pointer: a marker at x 2 grabbed at x 1.5 has offset 0.5, so
  // moving the pointer to x 4 puts it at 4.5.
  offset = transform()->position() - PointerWorld(*camera, screenSpace.z);
}

void MineController::OnMouseDrag() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  base::Vector3 at = PointerWorld(*camera, screenSpace.z) + offset;
  // Dragging in screen space would also change the height, so it is pinned.
  at.y = kHeight;
  transform()->position(at);
}

void MineController::OnMouseUp() {
  if (Mine != nullptr) {
    engine::GameObject* placed = engine::Instantiate(*Mine);
    placed->transform()->position(transform()->position());
    placed->SetActive(true);
  }
  gameObject()->SetActive(false);
  if (_audioManager != nullptr) _audioManager->SFXPlay(2);
  // A set pointer object means this is the mine marker; without one it is the poison marker.
  if (pointer != nullptr) {
    pointer->SetActive(false);
    if (_spellsWrapper != nullptr) _spellsWrapper->isActiveMine = false;
  } else if (_spellsWrapper != nullptr) {
    _spellsWrapper->isActivePoison = false;
  }
  if (_buttonInfo != nullptr) _buttonInfo->AdsButtonChecker(true);
}

}  // namespace battle
