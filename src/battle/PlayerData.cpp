/*
 * Tracks the level and stores the record whenever it is beaten. The level itself is not stored on
 * each change.
 */
#include "battle/PlayerData.h"

#include "platform/engine/PlayerPrefs.h"

namespace battle {

using engine::PlayerPrefs;

void PlayerData::Awake() {
  if (!LevelChange) LevelChange = std::make_shared<DataEvent>();
  recordLevel = PlayerPrefs::GetInt("recordLevel");
  // Written before a continue reloads the scene; deleted once read, so a later start begins at the
  // default level.
  if (PlayerPrefs::HasKey("tempLevel")) {
    level = PlayerPrefs::GetInt("tempLevel");
    PlayerPrefs::DeleteKey("tempLevel");
  }
}

void PlayerData::SetLevel() {
  level += 1;
  LevelChange->Invoke(level);
  if (recordLevel < level) SetRecordLevel();
}

void PlayerData::SetRecordLevel() {
  recordLevel = level;
  PlayerPrefs::SetInt("recordLevel", recordLevel);
}

}  // namespace battle
