// The gem shop of the battle scene: store prices once connected, and a pack bought by its
// button lands in the wallet once.
#include <gtest/gtest.h>

#include "battle/GameWallet.h"
#include "meta/WindowsUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "scenes/BattleSceneBuilder.h"
#include "support/RuntimeFixture.h"

namespace {

class GemShopTest : public bktest::RuntimeFixture {};

TEST_F(GemShopTest, ShowsStorePricesAndCreditsABoughtPack) {
  scenes::RegisterScenes();
  ASSERT_TRUE(engine::SceneManager::LoadScene(0));
  // Leaves a few frames for the store to connect before the shop is opened.
  for (int i = 0; i < 3; ++i) Step();
  engine::Object::FindObjectOfType<meta::WindowsUI>()->GemShopOpen(0);
  Step();
  engine::GameObject* price = engine::GameObject::Find("BuyGemCoinPrice");
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->GetComponent<engine::Text>()->text(), "$0.99");
  // The loading note has to be gone once the prices are shown.
  EXPECT_EQ(engine::GameObject::Find("PricesLoading"), nullptr);
  auto* wallet = engine::Object::FindObjectOfType<battle::GameWallet>();
  // Balances are taken before the purchase and compared as differences, so the test does not rely
  // on the starting amounts.
  const int32_t gems = wallet->GetGems();
  const float money = wallet->money();
  // Clicks the button object itself, without a tap through the input system, so its place on the
  // screen plays no part.
  engine::GameObject::Find("BuyGemCoin")->GetComponent<engine::Button>()->Click();
  for (int i = 0; i < 3; ++i) Step();
  // The three frames leave time for a repeated credit to show: paid twice, the pack would add 100
  // gems and 40000 money.
  EXPECT_EQ(wallet->GetGems(), gems + 50);
  EXPECT_FLOAT_EQ(wallet->money(), money + 20000);
}

}  // namespace
