// One row of the "language_config" table: string entries in the order the table lists them
// ("textKey" and one text per language code).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Language2 {

class LanguageRow {
 public:
  using Entry = std::pair<std::string, std::string>;

  explicit LanguageRow(std::vector<Entry> entries) : _entries(std::move(entries)) {}

  // The entry's text, or null when the row has none.
  const std::string* Find(std::string_view name) const {
    for (const Entry& entry : _entries) {
      if (entry.first == name) return &entry.second;
    }
    return nullptr;
  }
  const std::vector<Entry>& entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace Language2
