// The idle income building: `level` money a minute while playing, and once per process the
// income of the time the game was away, offered to collect (or double with a reward).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace battle {
class GameWallet;
}

namespace meta {

class EarnBuild : public engine::MonoBehaviour {
 public:
  // From this time away on, the income stops growing.
  static constexpr int64_t kCapSeconds = 8 * 3600;
  // The least offered at the cap.
  static constexpr int32_t kCapIncome = 1000;

  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Awake() override;
  void Start() override;
  void Update() override;

  // The income of `awaySeconds` away at this level: none up to a minute, level x whole minutes,
  // and from 8 hours on the 8-hour amount, at least 1000. Never negative.
  static int32_t OfflineIncome(int64_t awaySeconds, int32_t level);

  void Upgrade();
  // Collect, collect double (rewarded), discard.
  void CloseWindow();
  void AdsCollectX2();
  void Close();

  engine::Text* _earnDisplayText = nullptr;
  engine::Text* _earnDisplayTextWindow = nullptr;
  engine::Text* _earnOfflineDisplayText = nullptr;
  engine::Image* _progress = nullptr;
  engine::GameObject* EarnWindow = nullptr;
  int32_t level = 1;
  float timer = 0;
  battle::GameWallet* _wallet = nullptr;
  int32_t OfflineEarn = 0;

 private:
  void ShowLevel();
  void Pay(float money);
};

}  // namespace meta
