/*
 * Passes preference reads and writes to the engine store and records the keys that are written.
 * The records live in the system state, one map per value type, and reads do not add to them. The
 * bulk operations walk these maps, so they reach just the keys written through the setters since
 * the records were created. Setters do not flush; a caller that needs the data on disk must call
 * Save afterwards.
 */
#include "core/PlayerPrefsMgr.h"

#include "core/base/SystemState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"

namespace Master {
namespace {

// A key written with two different types appears in two maps.
struct Records {
  std::map<std::string, std::string> strKey;
  std::map<std::string, int32_t> intKey;
  std::map<std::string, float> fltKey;
};

Records& records() { return SystemState::Of<Records>(); }

}  // namespace

bool PlayerPrefsMgr::HasKey(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }

int32_t PlayerPrefsMgr::GetInt(const std::string& key) { return engine::PlayerPrefs::GetInt(key); }
int32_t PlayerPrefsMgr::GetInt(const std::string& key, int32_t defaultValue) {
  return engine::PlayerPrefs::GetInt(key, defaultValue);
}
void PlayerPrefsMgr::SetInt(const std::string& key, int32_t value) {
  // try_emplace does nothing for a known key, so the record keeps its first value: writing 5 and
  // then 8 records 5 but stores 8.
  records().intKey.try_emplace(key, value);
  engine::PlayerPrefs::SetInt(key, value);
}

std::string PlayerPrefsMgr::GetString(const std::string& key) { return engine::PlayerPrefs::GetString(key); }
std::string PlayerPrefsMgr::GetString(const std::string& key, const std::string& defaultValue) {
  return engine::PlayerPrefs::GetString(key, defaultValue);
}
void PlayerPrefsMgr::SetString(const std::string& key, const std::string& value) {
  records().strKey.try_emplace(key, value);
  engine::PlayerPrefs::SetString(key, value);
}

float PlayerPrefsMgr::GetFloat(const std::string& key) { return engine::PlayerPrefs::GetFloat(key); }
float PlayerPrefsMgr::GetFloat(const std::string& key, float defaultValue) {
  return engine::PlayerPrefs::GetFloat(key, defaultValue);
}
void PlayerPrefsMgr::SetFloat(const std::string& key, float value) {
  records().fltKey.try_emplace(key, value);
  engine::PlayerPrefs::SetFloat(key, value);
}

void PlayerPrefsMgr::DeleteKey(const std::string& key) {
  Records& r = records();
  // The type the key was written with is not known here, so it is erased from all three maps.
  r.strKey.erase(key);
  r.intKey.erase(key);
  r.fltKey.erase(key);
  engine::PlayerPrefs::DeleteKey(key);
  engine::PlayerPrefs::Save();
}

void PlayerPrefsMgr::Save() { engine::PlayerPrefs::Save(); }

void PlayerPrefsMgr::DeleteAll() {
  engine::Debug::Log("zbr 清除全部数据");
  engine::PlayerPrefs::DeleteAll();
  // The flush comes before Quit so that the cleared state is on disk when the application ends.
  // The in-memory records are not cleared.
  engine::PlayerPrefs::Save();
  engine::Application::Quit();
}

void PlayerPrefsMgr::DeleteAccount(const std::string& em) {
  engine::Debug::Log("zbr 删除账号");
  const Records& r = records();
  // With `em` "_7", a recorded key "gold" deletes "gold_7" from the store.
  for (const auto& entry : r.intKey) engine::PlayerPrefs::DeleteKey(entry.first + em);
  for (const auto& entry : r.fltKey) engine::PlayerPrefs::DeleteKey(entry.first + em);
  for (const auto& entry : r.strKey) engine::PlayerPrefs::DeleteKey(entry.first + em);
  DeleteAll();
}

void PlayerPrefsMgr::SignInSuccessUpdateKey() {
  const Records& r = records();
  for (const auto& entry : r.intKey) {
    SetInt(entry.first, engine::PlayerPrefs::GetInt(entry.first));
    // The engine call leaves the records alone; this class's DeleteKey would erase the map entry
    // the loop is standing on.
    engine::PlayerPrefs::DeleteKey(entry.first);
  }
  for (const auto& entry : r.fltKey) {
    SetFloat(entry.first, engine::PlayerPrefs::GetFloat(entry.first));
    engine::PlayerPrefs::DeleteKey(entry.first);
  }
  for (const auto& entry : r.strKey) {
    SetString(entry.first, engine::PlayerPrefs::GetString(entry.first));
    engine::PlayerPrefs::DeleteKey(entry.first);
  }
}

void PlayerPrefsMgr::LoginQuit() {}
void PlayerPrefsMgr::LoginQuitAfter() {}
std::string PlayerPrefsMgr::KeyHandle(const std::string& key) { return key; }

const std::map<std::string, std::string>& PlayerPrefsMgr::strKey() { return records().strKey; }
const std::map<std::string, int32_t>& PlayerPrefsMgr::intKey() { return records().intKey; }
const std::map<std::string, float>& PlayerPrefsMgr::fltKey() { return records().fltKey; }

}  // namespace Master
