/*
 * Turns the JSON table into shared, immutable rows. Load fetches the text and hands it to Parse,
 * and both report a failure as an empty list plus an error log.
 */
#include "language/LanguageConfig.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

#include "core/assets/LoadManager.h"
#include "platform/engine/Debug.h"

namespace Language2 {

LanguageConfig::Rows LanguageConfig::Load(std::string_view name) {
  const auto text = Master::LoadManager::LoadJsonMetaText(name);
  if (!text) {
    engine::Debug::LogError("LanguageConfig: the " + std::string(name) + " table is missing");
    return {};
  }
  return Parse(*text);
}

LanguageConfig::Rows LanguageConfig::Parse(std::string_view text) {
  Rows rows;
  // ordered_json keeps the keys in file order, where plain json would sort them. The false
  // argument turns a syntax error into a discarded value instead of an exception; that value is
  // not an array, so the check below catches it.
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!json.is_array()) {
    engine::Debug::LogError("LanguageConfig: the table is not an array of rows");
    return rows;
  }
  for (const auto& row : json) {
    if (!row.is_object()) continue;
    std::vector<LanguageRow::Entry> entries;
    for (const auto& [key, value] : row.items()) {
      if (value.is_string()) entries.emplace_back(key, value.get<std::string>());
    }
    rows.push_back(std::make_shared<const LanguageRow>(std::move(entries)));
  }
  return rows;
}

}  // namespace Language2
