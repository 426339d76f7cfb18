// Chooses between the shipped game-core configuration and a remote revision delivered as
// an A/B value (Base64 JSON), by family (version) and revision (sub/min sub-version).
// The adopted revision is kept under "AbGameCoreData"; the player's family under
// "PlayCoreDataVersion". Bad Base64 or JSON is logged and never thrown.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "core/remote/ISGameCoreVersion.h"
#include "core/remote/SJsonMeta.h"

namespace Master {

class SGameCoreAbManager {
 public:
  static constexpr const char* TAG = "GameCoreAbManager";
  static constexpr const char* AB_GAME_CORE_DATA = "AbGameCoreData";
  static constexpr const char* PLAY_CORE_DATA_VERSION = "PlayCoreDataVersion";

  static int32_t GetGameCoreVersion();

  template <std::derived_from<ISGameCoreVersion> T>
  static void SaveGameCoreVersion(const T& coreConfig) {
    SaveVersion(coreConfig.GetVersion());
  }

  // The configuration to start with; originData receives the stored revision's JSON when it is chosen.
  template <std::derived_from<ISGameCoreVersion> T>
  static T LoadFromAbGameCoreData(const T& coreConfig, std::string& originData) {
    LogLine("load start========");
    T result = coreConfig;
    std::string json;
    const std::string stored = StoredAbData();
    if (stored.empty()) {
      LogLine("sp AbGameCoreData is empty");
    } else if (auto sp = Decode<T>(stored, json)) {
      if (ChooseStored(coreConfig, *sp, GetGameCoreVersion())) {
        result = std::move(*sp);
        originData = std::move(json);
      }
    }
    LogChoice("load finish", result);
    LogLine("load ended========");
    return result;
  }

  // The configuration after a remote value arrived; an adopted value is stored (flushed with the
  // next store flush) and originData receives its JSON.
  template <std::derived_from<ISGameCoreVersion> T>
  static T UpdateAbGameCoreData(const T& coreConfig, const std::string& adGameCoreStr, std::string& originData) {
    LogLine("ab start========");
    T result = coreConfig;
    std::string json;
    if (adGameCoreStr.empty()) {
      LogLine("ab game_core_data is empty");
    } else if (auto ab = Decode<T>(adGameCoreStr, json)) {
      if (ChooseRemote(coreConfig, *ab, GetGameCoreVersion())) {
        StoreAbData(adGameCoreStr);
        result = std::move(*ab);
        originData = std::move(json);
      }
    }
    LogChoice("update finish", result);
    LogLine("ab ended========");
    return result;
  }

  // The decision rules, apart from decoding and storage.
  static bool ChooseStored(const ISGameCoreVersion& init, const ISGameCoreVersion& sp, int32_t playVersion);
  static bool ChooseRemote(const ISGameCoreVersion& cur, const ISGameCoreVersion& ab, int32_t playVersion);

 private:
  // Base64 -> UTF-8 -> JSON as T; nullopt (logged) on any failure.
  template <class T>
  static std::optional<T> Decode(const std::string& base64, std::string& json) {
    if (!DecodeText(base64, json)) return std::nullopt;
    std::string error;
    auto value = SJsonMeta::LoadData<T>(json, &error);
    if (!value) LogError("game core data is not a configuration: " + error);
    return value;
  }

  static bool DecodeText(const std::string& base64, std::string& text);
  static std::string StoredAbData();
  static void StoreAbData(const std::string& value);
  static void SaveVersion(int32_t version);
  static void LogLine(const std::string& text);
  static void LogError(const std::string& text);
  static void LogChoice(std::string_view what, const ISGameCoreVersion& config);
};

}  // namespace Master
