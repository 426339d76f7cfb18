/*
 * Counts kills towards a spin, animates the spin and hands the result to SpellsWrapper.
 * RandomSpellProgess starts Activation at the threshold; while isActive is set, Update keeps
 * drawing entries, and Activation ends the spin with the last one drawn. Bought spins fill the
 * counter and take the same path.
 */
#include "battle/RandomSpell.h"

#include "battle/GameWallet.h"
#include "battle/SpellsWrapper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Image.h"

namespace battle {

using engine::PlayerPrefs;

void RandomSpell::Start() {
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<GameWallet>();
  if (spellsWrapper == nullptr) spellsWrapper = engine::FindObjectOfType<SpellsWrapper>();
}

void RandomSpell::RandomSpellProgess() {
  // Kills during a spin are not counted.
  if (isActive) return;
  progressCounter += 1;
  // At least 250: a bought spin sets 250 and this step adds one first.
  if (progressCounter >= kKills) {
    isActive = true;
    StartCoroutine(Activation());
  }
  if (progress != nullptr) progress->fillAmount(static_cast<float>(progressCounter) / static_cast<float>(kKills));
}

void RandomSpell::Update() {
  if (!isActive || spellID.empty()) return;
  // Drawn anew each frame, so the last draw before Activation clears isActive is the result. It is
  // a position in spellID, not a spell id: with spellID {4, 0}, draw 0 shows image 0 and grants
  // spell 4.
  _randomSpell = engine::Random::Range(0, static_cast<int32_t>(spellID.size()));
  ShowImage(static_cast<size_t>(_randomSpell));
}

// Shows one image and hides the rest; an index past the end hides them all.
void RandomSpell::ShowImage(size_t index) {
  for (size_t i = 0; i < spellImages.size(); ++i) {
    if (spellImages[i] != nullptr) spellImages[i]->SetActive(i == index);
  }
}

engine::Routine RandomSpell::Activation() {
  co_await engine::WaitForSeconds{3};
  progressCounter = 0;
  // Cleared before the result is used, so Update can no longer change the draw between showing and
  // granting it.
  isActive = false;
  ShowImage(static_cast<size_t>(_randomSpell));
  if (spellsWrapper != nullptr && static_cast<size_t>(_randomSpell) < spellID.size()) {
    spellsWrapper->AdsSpells(spellID[static_cast<size_t>(_randomSpell)]);
  }
  co_await engine::WaitForSeconds{3};
  ShowImage(kRestingImage);
}

void RandomSpell::AdsUpdateSpell() {
  if (_wallet != nullptr) _wallet->SetMoney(-1);
  ClosePopup();
  progressCounter = kKills;
  RandomSpellProgess();
}

void RandomSpell::AdsUseRandomSpell() {
  if (_wallet == nullptr || _wallet->GetMoney() < 500) return;
  _wallet->SetMoney(-500);
  AdsUpdateSpell();
  PlayerPrefs::SetInt("freeRandomSpell", 1);
}

void RandomSpell::OpenPopup() {
  // The key's presence counts, not its value; AdsUseRandomSpell creates it.
  if (adsImage != nullptr) adsImage->SetActive(PlayerPrefs::HasKey("freeRandomSpell"));
  if (randomSpellPopup != nullptr) randomSpellPopup->SetTrigger("show");
}

void RandomSpell::ClosePopup() {
  if (randomSpellPopup != nullptr) randomSpellPopup->SetTrigger("hide");
}

}  // namespace battle
