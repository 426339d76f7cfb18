// Spells: buying and using charges, the placement markers and the random-spell wheel.
#include <gtest/gtest.h>

#include "battle/BattleTestKit.h"
#include "battle/ButtonInfo.h"
#include "battle/MineController.h"
#include "battle/RandomSpell.h"
#include "battle/SpellsWrapper.h"
#include "battle/spellButton.h"
#include "meta/WarriorsCoreUpgrade.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

// Covers how spells are paid for, placed and given away. The fixture connects one spell store to
// the wallet, to warrior lines and to two hidden placement markers that point back to the store.
// Using a placed spell shows its marker and raises a flag in the store; releasing the marker
// places the template and lowers that flag again. A button draws on a stored charge before it
// draws on the wallet. The wheel fixture extends this with a spinner that hands its result to the
// same store.
class SpellsTest : public bktest::BattleFixture {
 public:
  void SetUp() override {
    MakeGame();
    engine::GameObject* object = engine::GameObject::Create("Spells");
    object->SetActive(false);
    spells = object->AddComponent<battle::SpellsWrapper>();
    spells->_wallet = wallet;
    line = engine::GameObject::Create("Line")->AddComponent<meta::WarriorsCoreUpgrade>();
    line->_warriorLevel.assign(100, {50, 5, 1});
    // Both entries are the same line, so a spell that walks through them reaches the same warriors
    // through either.
    spells->_warriorsCoreUpgrade = {line, line};
    spells->mineActivator = Marker("MineMarker", true);
    spells->poisonActivator = Marker("PoisonMarker", false);
    object->SetActive(true);
    Step();
  }
  // The marker is hidden once its controller is set up and appears when its spell is used. Only
  // the mine's marker gets a hand pointer, so the controller is tried both with and without one.
  engine::GameObject* Marker(const char* name, bool hand) {
    engine::GameObject* marker = engine::GameObject::Create(name);
    auto* controller = marker->AddComponent<battle::MineController>();
    controller->_spellsWrapper = spells;
    if (hand) controller->pointer = engine::GameObject::Create("Hand");
    marker->SetActive(false);
    return marker;
  }
  // A heal button with its price part on one object, as the battle screen has it.
  battle::spellButton* HealButton(int32_t price) {
    // Price part and button share an object that is activated when both are linked, and the step
    // afterwards lets them settle before the test reads them.
    engine::GameObject* object = engine::GameObject::Create("HealButton");
    object->SetActive(false);
    auto* info = object->AddComponent<battle::ButtonInfo>();
    info->price = price;
    info->_priceDisplayText = engine::GameObject::Create("Price")->AddComponent<engine::Text>();
    info->_blockImage = engine::GameObject::Create("Cover");
    auto* button = object->AddComponent<battle::spellButton>();
    button->id = battle::SpellsWrapper::kHeal;
    button->_buttonInfo = info;
    button->_spellWrapper = spells;
    object->SetActive(true);
    Step();
    return button;
  }
  battle::SpellsWrapper* spells = nullptr;
  meta::WarriorsCoreUpgrade* line = nullptr;
};

// The first press pays 300 - 250 = 50 and revives the warrior. The second finds 50, less than the
// price, so the money and the dead warrior stay as they are and the cover lies over the button.
TEST_F(SpellsTest, HealChargesItsPriceAndRevivesOrDoesNothingWhenUnpaid) {
  battle::WarriorAttack_1* warrior = MakeWarrior({});
  line->_warriors = {warrior};
  Step();
  warrior->TakeDamage(1000);
  battle::spellButton* button = HealButton(250);
  wallet->SetMoney(300);
  button->SpellButtonActive();
  EXPECT_NEAR(wallet->money(), 50, 1e-4);
  EXPECT_FALSE(warrior->isdead);
  EXPECT_EQ(spells->GetSpellQtyId(0), 0);
  warrior->TakeDamage(1000);
  button->SpellButtonActive();
  EXPECT_NEAR(wallet->money(), 50, 1e-4);
  EXPECT_TRUE(warrior->isdead);
  EXPECT_TRUE(button->_buttonInfo->_blockImage->activeSelf());
}

TEST_F(SpellsTest, AChargeIsUsedBeforeMoneyAndTheButtonReadsFree) {
  battle::spellButton* button = HealButton(250);
  spells->AddSpellQty(battle::SpellsWrapper::kHeal);
  // The charge was added directly to the store, so the button has to be told to refresh its label.
  button->_buttonInfo->CheckStatus();
  EXPECT_EQ(button->_buttonInfo->_priceDisplayText->text(), "Free");
  wallet->SetMoney(1000);
  button->SpellButtonActive();
  EXPECT_NEAR(wallet->money(), 1000, 1e-4);
  // Using the single charge brings the price back by itself, with no refresh from the test.
  EXPECT_EQ(button->_buttonInfo->_priceDisplayText->text(), "250");
}

// The first use costs 150 and leaves 850. A second use while the marker is out changes nothing,
// but buying is still allowed: it takes another 150 and the charge is kept for later, leaving 700.
TEST_F(SpellsTest, APlacementInProgressUsesNothingAndABoughtChargeWaits) {
  wallet->SetMoney(1000);
  spells->UseMine(150);
  EXPECT_TRUE(spells->isActiveMine);
  EXPECT_TRUE(spells->mineActivator->activeSelf());
  EXPECT_NEAR(wallet->money(), 850, 1e-4);
  spells->UseMine(150);
  EXPECT_NEAR(wallet->money(), 850, 1e-4);
  spells->BuySpell(150, battle::SpellsWrapper::kMine);
  EXPECT_EQ(spells->GetSpellQtyId(battle::SpellsWrapper::kMine), 1);
  EXPECT_NEAR(wallet->money(), 700, 1e-4);
}

// Both markers are out at once, so clearing the wrong flag would show. The mine marker has no
// template here, and releasing it must still lower its flag.
TEST_F(SpellsTest, DroppingAMarkerClearsOnlyItsOwnFlagAndPlacesItsTemplate) {
  wallet->SetMoney(1000);
  spells->UseMine(150);
  spells->UsePoison(200);
  auto* poisonMarker = spells->poisonActivator->GetComponent<battle::MineController>();
  poisonMarker->Mine = engine::GameObject::Create("PoisonTemplate");
  poisonMarker->Mine->SetActive(false);
  poisonMarker->OnMouseUp();
  EXPECT_FALSE(spells->isActivePoison);
  EXPECT_TRUE(spells->isActiveMine);
  EXPECT_FALSE(spells->poisonActivator->activeSelf());
  EXPECT_NE(engine::GameObject::Find("PoisonTemplate(Clone)"), nullptr);
  spells->mineActivator->GetComponent<battle::MineController>()->OnMouseUp();
  EXPECT_FALSE(spells->isActiveMine);
}

// The checks at 14.9 s and 15.1 s bracket the moment the meteor is hidden again.
TEST_F(SpellsTest, MeteorShowsForFifteenSeconds) {
  spells->meteorActivator = engine::GameObject::Create("Meteor");
  spells->meteorActivator->SetActive(false);
  spells->AdsSpells(battle::SpellsWrapper::kMeteor);
  EXPECT_TRUE(spells->meteorActivator->activeSelf());
  RunSeconds(14.9f);
  EXPECT_TRUE(spells->meteorActivator->activeSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(spells->meteorActivator->activeSelf());
}

class WheelTest : public SpellsTest {
 public:
  void SetUp() override {
    SpellsTest::SetUp();
    engine::GameObject* object = engine::GameObject::Create("Wheel");
    object->SetActive(false);
    wheel = object->AddComponent<battle::RandomSpell>();
    wheel->spellsWrapper = spells;
    wheel->_wallet = wallet;
    // With the same id in every entry the random pick has a known result, and the meteor object
    // shows when it is granted.
    wheel->spellID = {2, 2, 2, 2, 2, 2, 2};  // every entry: meteor
    for (int i = 0; i < 8; ++i) wheel->spellImages.push_back(engine::GameObject::Create("Image"));
    spells->meteorActivator = engine::GameObject::Create("Meteor");
    spells->meteorActivator->SetActive(false);
    object->SetActive(true);
    Step();
  }
  battle::RandomSpell* wheel = nullptr;
};

// The 250th kill starts the spin; one kill fewer does not. The meteor appears between 2.9 s and
// 3.1 s. The last image is then hidden for a rest of up to three seconds more, after which
// counting resumes. A count of 1 at the end shows that the kill during the spin was dropped, not
// saved up.
TEST_F(WheelTest, TwoHundredFiftyKillsSpinForThreeSecondsGrantAndRest) {
  for (int i = 0; i < 249; ++i) wheel->RandomSpellProgess();
  EXPECT_FALSE(wheel->isActive);
  wheel->RandomSpellProgess();
  EXPECT_TRUE(wheel->isActive);
  wheel->RandomSpellProgess();  // ignored while spinning
  RunSeconds(2.9f);
  EXPECT_FALSE(spells->meteorActivator->activeSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(wheel->isActive);
  EXPECT_TRUE(spells->meteorActivator->activeSelf());
  EXPECT_FALSE(wheel->spellImages[7]->activeSelf());
  RunSeconds(3);
  EXPECT_TRUE(wheel->spellImages[7]->activeSelf());
  wheel->RandomSpellProgess();
  EXPECT_EQ(wheel->progressCounter, 1);
}

// With 499 the purchase is refused and nothing is taken. Once 500 is reached the spin starts
// straight away, without any kills counted towards it.
TEST_F(WheelTest, BoughtSpinCostsFiveHundredAndOneAndSpinsAtOnce) {
  wallet->SetMoney(499);
  wheel->AdsUseRandomSpell();
  EXPECT_FALSE(wheel->isActive);
  EXPECT_NEAR(wallet->money(), 499, 1e-4);
  wallet->SetMoney(1);
  wheel->AdsUseRandomSpell();
  EXPECT_NEAR(wallet->money(), -1, 1e-4);
  EXPECT_TRUE(wheel->isActive);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("freeRandomSpell"), 1);
}

}  // namespace
