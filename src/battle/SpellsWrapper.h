// The spell dispatcher: charges per spell id, buying a charge when there is none, and the
// effect of each spell on the field.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
namespace meta {
class WarriorsCoreUpgrade;
}

namespace battle {

class GameWallet;

class SpellsWrapper : public engine::MonoBehaviour {
 public:
  static constexpr int32_t kHeal = 0, kMine = 1, kMeteor = 2, kBomber = 4, kStun = 6, kPoison = 7, kIce = 8;

  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;
  void Update() override;

  void BuySpell(int32_t price, int32_t spellId);
  // One free charge, used at once.
  void AdsSpells(int32_t spellId);
  void UseHeal(int32_t price);
  void UseMine(int32_t price);
  void UseMeteor(int32_t price);
  void UseBomber(int32_t price);
  void UseStun(int32_t price);
  void UsePoison(int32_t price);
  void UseIce(int32_t price);
  // The use operation of spell `id` (ids without a spell do nothing).
  void UseSpell(int32_t id, int32_t price);
  void AddSpellQty(int32_t spellId);
  int32_t GetSpellQtyId(int32_t id) const;

  std::array<int32_t, 9> spellQty{};
  GameWallet* _wallet = nullptr;
  engine::Transform* spawnPoint = nullptr;
  std::vector<meta::WarriorsCoreUpgrade*> _warriorsCoreUpgrade;
  engine::ParticleSystem* _iceParticles = nullptr;
  engine::GameObject* mineActivator = nullptr;
  engine::GameObject* poisonActivator = nullptr;
  engine::GameObject* meteorActivator = nullptr;
  engine::GameObject* bomberWrapper = nullptr;
  engine::GameObject* stunWrapper = nullptr;
  float _timerMeteor = 0;
  bool _meteorActive = false;
  bool isActiveMine = false;
  bool isActivePoison = false;
  std::array<base::Vector3, 2> _fieldPosition{};

 private:
  // Takes one charge, buying it when there is none; false when nothing may be used.
  bool TakeCharge(int32_t id, int32_t price);
  engine::Routine StunFor();
  engine::Routine IceFor();
};

}  // namespace battle
