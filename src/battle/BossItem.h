// The boss progress strip of the menu: one item per five levels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace battle {

class BossItem : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void RemapReferences(const engine::ObjectRemap& remap) override;

  // White avatar; with a value above 0, the check mark too.
  void Check(int32_t value);

  engine::Image* avatar = nullptr;
  engine::GameObject* checkMark = nullptr;
};

class BossItemsWrapper : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Start() override;

  std::vector<BossItem*> items;
};

}  // namespace battle
