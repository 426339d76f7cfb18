/*
 * Saves and loads the registered options as Base64 of their JSON text in the preferences store.
 * SetDirty marks an option, Update counts its delay and writes it when due, and a shared flag then
 * triggers one flush at the end of Update. Loading falls back to the default object when a value
 * is absent or unreadable.
 */
#include "core/SDataManager.h"

#include <chrono>
#include <exception>

#include "core/PlayerPrefsMgr.h"
#include "core/SPlayer.h"
#include "core/Util.h"
#include "core/base/SystemState.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Utf8.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace Master {

SDataManager& SDataManager::instance() { return SystemState::Of<SDataManager>(); }

void SDataManager::CheckInit() { _isInit = true; }

std::string SDataManager::OptionKey(const std::string& typeName) {
  // An empty package saves under a different prefix, so its data stays apart from the normal data.
  return (SPlayer::IsEmptyPackage() ? PlaceSaveKey : SaveKey) + typeName;
}

void SDataManager::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  for (const auto& option : _options) {
    if (!option->isDirty) continue;
    option->savePassTime += dt;
    if (option->savePassTime < option->saveInterval) continue;
    option->savePassTime = 0;
    // Cleared before the save, so a SetDirty made while the option is being serialized still leads
    // to a later save.
    option->isDirty = false;
    if (Util::IsLog()) {
      const auto start = std::chrono::steady_clock::now();
      SaveData(*option);
      const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
      Util::LogDebug("save", option->name, elapsed.count());
    } else {
      SaveData(*option);
    }
    // At most one option is written per call, which spreads the cost over frames. Options behind
    // it do not gain this call's time.
    break;
  }
  // SaveData sets the flag, so a write made above is flushed in the same call.
  if (_needFlushData) {
    _needFlushData = false;
    PlayerPrefsMgr::Save();
  }
}

void SDataManager::SaveData(ISDataOption& option) {
  PlayerPrefsMgr::SetString(option.name, crypto::Base64::Encode(option.ToJson()));
  NeedFlushData();
}

void SDataManager::LoadData(ISDataOption& option) {
  const std::string stored = PlayerPrefsMgr::GetString(option.name);
  if (stored.empty()) {
    option.ResetToDefault();
    return;
  }
  std::string reason;
  const auto bytes = crypto::Base64::Decode(stored);
  if (!bytes) {
    reason = "not Base64: " + bytes.error();
  } else {
    try {
      option.FromJson(crypto::Utf8::ToString(*bytes));
      return;
    } catch (const std::exception& e) {
      reason = std::string("not a valid JSON record: ") + e.what();
    }
  }
  // A bad value must not stop start-up: keep it aside and go on with the default.
  engine::Debug::LogError("SDataManager->LoadData: corrupt option " + option.name + ", " + reason);
  // The unreadable text is kept unchanged under a second key, since the next save of the option
  // overwrites the original.
  PlayerPrefsMgr::SetString(option.name + CorruptSuffix, stored);
  NeedFlushData();
  option.ResetToDefault();
}

void SDataManager::LoadAllData() {
  for (const auto& option : _options) LoadData(*option);
}

void SDataManager::SaveAllDataNow() {
  for (const auto& option : _options) SaveDataNow(*option);
}

void SDataManager::SaveAllDataOnFrame() {
  for (const auto& option : _options) {
    // Makes each dirty option due at once, but Update still writes one per call, so three dirty
    // options need three updates.
    if (option->isDirty) option->savePassTime = option->saveInterval;
  }
}

void SDataManager::NeedFlushData() { instance()._needFlushData = true; }

void SDataManager::SaveDataNow(ISDataOption& option) {
  // A clean option is not written, so a change must be marked with SetDirty first.
  if (!option.isDirty) return;
  option.isDirty = false;
  option.savePassTime = 0;
  // This writes to the store and only requests the flush, which the next Update carries out.
  instance().SaveData(option);
}

}  // namespace Master
