// Reads the packaged "language_config" table: an array of rows, each an object of string
// entries. Entry order is kept (the "languageName" row's order is the languages' order).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "language/LanguageRow.h"

namespace Language2 {

class LanguageConfig {
 public:
  using Rows = std::vector<std::shared_ptr<const LanguageRow>>;

  // Empty when the table is missing or does not parse (logged); entries that are not
  // strings are left out.
  static Rows Load(std::string_view name = "language_config");
  static Rows Parse(std::string_view text);
};

}  // namespace Language2
