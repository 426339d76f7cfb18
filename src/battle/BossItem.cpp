/*
 * Fills the menu's boss strip from the player's level: bosses already passed get a check mark and
 * the next one only its white avatar.
 */
#include "battle/BossItem.h"

#include "battle/PlayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRemap.h"
#include "platform/engine/ui/Image.h"

namespace battle {

void BossItem::RemapReferences(const engine::ObjectRemap& remap) {
  remap.Remap(avatar);
  remap.Remap(checkMark);
}

void BossItem::Check(int32_t value) {
  if (avatar != nullptr) avatar->color({1, 1, 1, 1});
  if (value > 0 && checkMark != nullptr) checkMark->SetActive(true);
}

void BossItemsWrapper::Start() {
  items.clear();
  for (BossItem* item : gameObject()->GetComponentsInChildren<BossItem>(true)) items.push_back(item);
  PlayerData* player = engine::FindObjectOfType<PlayerData>();
  // Level 12 gives 12 / 5 = 2: items 0 and 1 are checked, item 2 is only whitened. No player
  // counts as level 0.
  const int32_t n = (player != nullptr ? player->GetLevel() : 0) / 5;
  for (int32_t i = 0; i < n && i < static_cast<int32_t>(items.size()); ++i) items[static_cast<size_t>(i)]->Check(1);
  if (n < static_cast<int32_t>(items.size())) items[static_cast<size_t>(n)]->Check(0);
}

}  // namespace battle
