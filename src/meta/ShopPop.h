// The exchange window: a gem pane and a money pane; Exchange(index) trades gems for money.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
}
namespace battle {
class GameWallet;
}

namespace meta {

class ShopPop : public engine::MonoBehaviour {
 public:
  struct Offer {
    int32_t gems;
    int32_t money;
  };
  static constexpr std::array<Offer, 4> kOffers{{{10, 100}, {100, 1000}, {1000, 10000}, {5000, 50000}}};

  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Start() override;

  void OpenGem();
  void OpenCoin();
  // Trades offer `index` when the gems suffice; returns whether it traded.
  bool Exchange(int32_t index);

  engine::GameObject* Gem = nullptr;
  engine::GameObject* Coin = nullptr;
  battle::GameWallet* _wallet = nullptr;
};

}  // namespace meta
