/*
 * Forwards each preference call to the store that the current Runtime hands out, with no state or
 * conversion of its own. Reads and changes work on the values the store holds in memory; Save is
 * the call that carries pending changes to the file.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/PrefsStore.h"
#include "platform/engine/Runtime.h"

namespace engine {
namespace {
// Looked up again on each call, so no reference is kept across a change of the current Runtime.
PrefsStore& Store() { return Runtime::Current().prefs(); }
}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Store().SetInt(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace engine
