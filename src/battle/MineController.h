// A placement marker (mine or poison): dragged over the field, and on release it places its
// template there.
#pragma once

#include <memory>

#include "platform/base/Vector3.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
}
namespace Master {
class AudioManager;
}

namespace battle {

class ButtonInfo;
class SpellsWrapper;

class MineController : public engine::MonoBehaviour {
 public:
  static constexpr float kHeight = -0.8f;

  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  engine::GameObject* Mine = nullptr;
  engine::GameObject* pointer = nullptr;
  ButtonInfo* _buttonInfo = nullptr;
  Master::AudioManager* _audioManager = nullptr;
  engine::GameObject* _tutorial = nullptr;
  SpellsWrapper* _spellsWrapper = nullptr;
  base::Vector3 screenSpace;
  base::Vector3 offset;
};

}  // namespace battle
