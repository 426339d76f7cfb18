// Static facade over the current Runtime's preferences store.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static bool HasKey(const std::string& key);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static void SetInt(const std::string& key, int32_t value);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Flushes the store; false when the flush failed (logged, the changes stay pending).
  static bool Save();
};

}  // namespace engine
