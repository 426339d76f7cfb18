// Localises the user interface: picks the game language (saved choice, else the device's,
// else English), holds the "language_config" texts, binds UI elements whose design-time
// text is a row key and re-texts them on every language change, switches the toolkit's
// default font per language and answers text look-ups by key.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/SEventDispatch.h"
#include "language/ConfigItem.h"
#include "language/LanguageRow.h"

namespace Master {
class SystemState;
}

namespace uitk {
class GComponent;
class GObject;
class GTextField;
}  // namespace uitk

namespace Language2 {

class LanguageMgr {
 public:
  enum class EventType : int32_t { OnLanguageChange = 0 };

  class Listener : public Master::SEventDispatch<EventType> {
   public:
    void OnLanguageChange(const void* objKey, Action callback) {
      Add(objKey, EventType::OnLanguageChange, std::move(callback));
    }
  };

  // Supported languages, code -> display name, in table order.
  using SupportTypes = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* TAG = "LanguagePresenter";
  static constexpr char Spilit = '#';
  static constexpr const char* TextFont = "textFont";
  static constexpr const char* LanguageName = "languageName";
  static constexpr const char* TextKey = "textKey";
  static constexpr const char* SaveKey = "LanguageMgr_languageKey";
  static constexpr const char* DefaultLanguageKey = "en";

  // Created on first use, in the system state.
  static LanguageMgr& Instance();

  // The current language code; the first read chooses and saves one.
  static std::string curLanguageKey();
  // Refused (logged) when the table does not list the language.
  static void curLanguageKey(const std::string& code);
  std::string curLanguageName();
  static const SupportTypes& supportTypes();
  bool IsRTLText();

  // Binds the texts of a screen; the main scene's root is registered with the flag.
  static void AddObserver(uitk::GComponent* component, bool isMainScene = false);
  static void RemoveObserver(uitk::GObject* element);
  // The current language's text of a row key.
  bool GetTextByKey(std::string_view textKey, std::string& result);
  // The looked-up text, else the key itself; right-aligned for right-to-left languages.
  void SetText(uitk::GTextField* textField, std::string_view textKey);
  // The row's text in the current language; the key itself (and a warning) when missing.
  static std::string GetLanguageText(std::string_view key);

  // A button cycling the languages, only in test mode.
  void InitTestModeBtn();
  static void SwitchLanguage_Test();

  // Whether the element is bound, and its item.
  const ConfigItem* BoundItem(const uitk::GObject* element) const;
  size_t boundCount() const { return _observerDict.size(); }

  Listener listener;
  std::string InitDefaultFont;

  LanguageMgr(const LanguageMgr&) = delete;
  LanguageMgr& operator=(const LanguageMgr&) = delete;

 private:
  friend class Master::SystemState;
  LanguageMgr() = default;

  struct Bound {
    std::weak_ptr<uitk::GObject> element;
    ConfigItem item;
  };

  void Init();
  void LoadConfig();
  bool IsSupported(std::string_view code) const;
  std::shared_ptr<const LanguageRow> RowOf(std::string_view key) const;
  void OnLanguageChanged();
  void RefreshDefaultFont();
  void RefreshObservers();
  void RegisterComponent(uitk::GComponent* component);
  void BindByPath(uitk::GComponent* component, const std::vector<std::string>& keys);
  void BindElement(uitk::GObject* element, const std::shared_ptr<const LanguageRow>& row);
  void Forget(uitk::GObject* element);

  std::string _languageKey;
  SupportTypes _supportTypes;
  bool _hadInit = false;
  std::map<std::string, std::shared_ptr<const LanguageRow>, std::less<>> _languageConfigDict;
  std::map<std::string, std::vector<std::string>, std::less<>> _textKeyList;
  std::map<const uitk::GObject*, Bound> _observerDict;
  std::weak_ptr<uitk::GObject> _languageTestBtn;
  std::weak_ptr<uitk::GObject> m_scene;
};

}  // namespace Language2
