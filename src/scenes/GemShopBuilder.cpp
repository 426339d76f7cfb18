// The gem shop's store packs: a buy button and a store price per pack, and the battle shop
// (`Purchaser`) on the always-active windows object so it connects at the scene's start.
#include "battle/GameWallet.h"
#include "meta/GameUI.h"
#include "payments/Purchaser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "scenes/BattleSceneParts.h"
#include "scenes/SceneKit.h"

namespace scenes {

void BuildGemShop(BattleSceneParts& parts, engine::GameObject* host, engine::GameObject* shop) {
  auto* purchaser = host->AddComponent<CompleteProject::Purchaser>();
  purchaser->_wallet = parts.wallet;
  purchaser->_gameUI = parts.gameUI;
  struct Pack {
    const char* name;
    const char* title;
    void (CompleteProject::Purchaser::*buy)();
  };
  const Pack packs[] = {{"BuyGem", "100 gems", &CompleteProject::Purchaser::Buy_Gem},
                        {"BuyCoin", "40000 money", &CompleteProject::Purchaser::Buy_Coin},
                        {"BuyGemCoin", "50 gems + 20000 money", &CompleteProject::Purchaser::Buy_GemCoin}};
  for (size_t i = 0; i < 3; ++i) {
    const float y = 1000 - 160 * static_cast<float>(i);
    AddButton(shop, packs[i].name, 172, y, 500, 128, [purchaser, buy = packs[i].buy] { (purchaser->*buy)(); });
    AddLabel(shop, std::string(packs[i].name) + "Title", packs[i].title, 188, y + 24, 468, 80, 40);
    purchaser->_priceProductText[i] =
        AddLabel(shop, std::string(packs[i].name) + "Price", "", 700, y + 24, 208, 80, 44);
  }
  engine::GameObject* loading = Make("PricesLoading", shop);
  AddLabel(loading, "PricesLoadingLabel", "Loading prices...", 172, 600, 736, 80, 40);
  purchaser->loadingWindow = loading;
}

}  // namespace scenes
