// The only access path to the preferences store. Remembers every key written
// through it, so log-out, account deletion and sign-in can treat them as a group.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Master {

class PlayerPrefsMgr {
 public:
  static bool HasKey(const std::string& key);
  // Getters without a default read a missing key as 0, "" or 0.0.
  static int32_t GetInt(const std::string& key);
  static int32_t GetInt(const std::string& key, int32_t defaultValue);
  static void SetInt(const std::string& key, int32_t value);
  static std::string GetString(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static void SetString(const std::string& key, const std::string& value);
  static float GetFloat(const std::string& key);
  static float GetFloat(const std::string& key, float defaultValue);
  static void SetFloat(const std::string& key, float value);

  // Forgets the key everywhere and flushes.
  static void DeleteKey(const std::string& key);
  // Flushes the store to disk.
  static void Save();
  // Clears the store, flushes and quits the application.
  static void DeleteAll();
  // Deletes every recorded key followed by the account suffix `em`, then DeleteAll().
  static void DeleteAccount(const std::string& em);
  // Removes every recorded key from the store; the records stay.
  static void SignInSuccessUpdateKey();
  static void LoginQuit();
  static void LoginQuitAfter();
  static std::string KeyHandle(const std::string& key);

  // The keys written through the setters, each with the value of its first write.
  static const std::map<std::string, std::string>& strKey();
  static const std::map<std::string, int32_t>& intKey();
  static const std::map<std::string, float>& fltKey();
};

}  // namespace Master
