// A bound UI element's row and the language last applied to it.
#pragma once

#include <memory>
#include <string>

#include "language/LanguageRow.h"

namespace Language2 {

struct ConfigItem {
  std::string currentKey;
  std::shared_ptr<const LanguageRow> config;
};

}  // namespace Language2
