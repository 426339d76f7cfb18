// Shipped JSON documents read through LoadManager and turned into typed records
// (any T with an nlohmann from_json). Never throws: failures are nullopt plus a log line.
#pragma once

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/assets/LoadManager.h"

namespace Master {

class SJsonMeta {
 public:
  template <class T>
  static std::optional<T> Load(std::string_view name) {
    std::string origin;
    return LoadOrigin<T>(name, origin);
  }

  // Also hands back the raw text ("" when the asset is missing).
  template <class T>
  static std::optional<T> LoadOrigin(std::string_view name, std::string& originData) {
    auto text = LoadManager::LoadJsonMetaText(name);
    if (!text) {
      LogNotFound(name);
      originData.clear();
      return std::nullopt;
    }
    originData = std::move(*text);
    std::string error;
    auto value = LoadData<T>(originData, &error);
    if (!value) LogBadJson(name, error);
    return value;
  }

  // nullopt for invalid JSON, a JSON null, or a document that does not fit T; `error` says which.
  template <class T>
  static std::optional<T> LoadData(std::string_view text, std::string* error = nullptr) {
    try {
      const auto json = nlohmann::json::parse(text);
      if (json.is_null()) {
        if (error) *error = "document is null";
        return std::nullopt;
      }
      return json.get<T>();
    } catch (const std::exception& e) {
      // A T's from_json may reject a value with an exception of its own.
      if (error) *error = e.what();
      return std::nullopt;
    }
  }

 private:
  static void LogNotFound(std::string_view name);
  static void LogBadJson(std::string_view name, const std::string& error);
};

}  // namespace Master
