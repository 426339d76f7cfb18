// Texts the pay screens show: the language table's text of a key (else the key itself), and
// live values put into labels that the language manager bound to a design sample.
#pragma once

#include <string>

#include "language/LanguageMgr.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GObject.h"

namespace payments {

inline std::string PayScreenText(const std::string& key) {
  std::string text;
  if (Language2::LanguageMgr::Instance().GetTextByKey(key, text) && !text.empty()) return text;
  return key;
}

// The label keeps the value: a language switch no longer puts the design sample back.
inline void SetLiveText(uitk::GObject* label, std::string text) {
  if (!label) return;
  Language2::LanguageMgr::RemoveObserver(label);
  label->text(std::move(text));
}

// A list entry made after its screen was bound gets its fixed texts in the current language.
inline void BindEntryTexts(uitk::GObject* entry) {
  if (uitk::GComponent* com = entry ? entry->asCom() : nullptr) Language2::LanguageMgr::AddObserver(com, false);
}

}  // namespace payments
