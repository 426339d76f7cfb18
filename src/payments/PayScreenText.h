// Texts the pay screens show: the language table's text of a key, else the key itself.
#pragma once

#include <string>

#include "language/LanguageMgr.h"

namespace payments {

inline std::string PayScreenText(const std::string& key) {
  std::string text;
  if (Language2::LanguageMgr::Instance().GetTextByKey(key, text) && !text.empty()) return text;
  return key;
}

}  // namespace payments
