/*
 * Keeps bound UI texts, loader icons and the toolkit's default font in step with one current
 * language code. Init loads the table once and builds the row index, the key lists per component
 * and the supported languages; AddObserver then walks a component tree, binds elements to rows and
 * applies their texts. A language change saves the code, then refreshes the font, then the bound
 * elements, and emits the event last, so listeners find the interface already updated. Bindings
 * are keyed by raw element pointer, so a disposal handler erases each entry before its address can
 * go stale.
 */
#include "language/LanguageMgr.h"

#include <algorithm>
#include <cctype>

#include "core/PlayerPrefsMgr.h"
#include "core/Util.h"
#include "core/base/SystemState.h"
#include "language/LanguageConfig.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GLoader.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/GTextField.h"
#include "platform/uitk/GTextInput.h"
#include "platform/uitk/PackageItem.h"
#include "platform/uitk/Stage.h"
#include "sdk/Sdk.h"

namespace Language2 {

namespace {

// Empty text counts as blank, since all_of holds over an empty range. The unsigned char parameter
// matters because isspace is undefined for negative values, which UTF-8 bytes can give.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Empty parts are kept: "a#b" gives "a" and "b", "a#" gives "a" and "", and text without the
// separator comes back as one part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t begin = 0;
  for (;;) {
    const size_t end = text.find(separator, begin);
    parts.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    if (end == std::string::npos) return parts;
    begin = end + 1;
  }
}

// Null while there is no stage; the two font helpers below then read an empty name and write
// nothing.
uitk::UIConfig* ToolkitConfig() {
  uitk::Stage* stage = uitk::Stage::Current();
  return stage ? &stage->config() : nullptr;
}

std::string DefaultFont() {
  const uitk::UIConfig* config = ToolkitConfig();
  return config ? config->defaultFont : std::string();
}

void SetDefaultFont(const std::string& font) {
  if (uitk::UIConfig* config = ToolkitConfig()) config->defaultFont = font;
}

// Sets the format again on every field drawn in the default font, so it is laid out anew.
void RefreshFonts(uitk::GComponent* component, const std::string& font) {
  if (!component || component->isDisposed()) return;
  for (const uitk::GObjectPtr& child : component->children()) {
    if (uitk::GTextField* field = child->asTextField()) {
      const uitk::TextFormat& format = field->textFormat();
      if (format.font.empty() || format.font == font) field->textFormat(uitk::TextFormat(format));
    } else if (uitk::GLoader* loader = child->asLoader()) {
      RefreshFonts(loader->component(), font);
    } else if (uitk::GComponent* inner = child->asCom()) {
      RefreshFonts(inner, font);
    }
  }
}

}  // namespace

LanguageMgr& LanguageMgr::Instance() { return Master::SystemState::Of<LanguageMgr>(); }

void LanguageMgr::Init() {
  if (_hadInit) return;
  // Set whatever LoadConfig finds, so a missing table is not looked for again and English stays
  // the one supported language.
  _hadInit = true;
  InitDefaultFont = DefaultFont();
  LoadConfig();
}

void LanguageMgr::LoadConfig() {
  // Taken unchecked here; curLanguageKey compares it with the supported languages when it is read.
  _languageKey = Master::PlayerPrefsMgr::GetString(SaveKey, "");
  const LanguageConfig::Rows rows = LanguageConfig::Load();
  if (rows.empty()) {
    _supportTypes.emplace_back(DefaultLanguageKey, "English");
    return;
  }
  for (const auto& row : rows) {
    const std::string* textKey = row->Find(TextKey);
    if (!textKey || IsBlank(*textKey)) continue;
    // One row can serve several keys: "Home.title#Shop.title" indexes the same row under both, and
    // lists the first for component Home and the second for Shop. A key without a dot, or with
    // nothing after it, is indexed but belongs to no component list.
    for (const std::string& key : Split(*textKey, Spilit)) {
      const size_t dot = key.find('.');
      if (dot != std::string::npos && dot + 1 < key.size()) _textKeyList[key.substr(0, dot)].push_back(key);
      _languageConfigDict[key] = row;
    }
  }
  if (auto names = RowOf(LanguageName)) {
    for (const auto& [code, name] : names->entries()) {
      // The row's own key is an entry like the others, so it has to be left out of the languages.
      if (code != TextKey) _supportTypes.emplace_back(code, name);
    }
  }
  if (!Master::Util::IsLog()) return;
  for (const auto& [key, row] : _languageConfigDict) {
    // The font row may lack a language, because RefreshDefaultFont then falls back to the initial
    // font.
    if (key == TextFont) continue;
    for (const auto& [code, name] : _supportTypes) {
      if (!row->Find(code)) engine::Debug::LogError("LoadLanguageConfigError:" + key + ", miss:" + code);
    }
  }
}

bool LanguageMgr::IsSupported(std::string_view code) const {
  return std::any_of(_supportTypes.begin(), _supportTypes.end(), [code](const auto& t) { return t.first == code; });
}

// The map's std::less<> comparator allows this look-up by string_view without building a string.
std::shared_ptr<const LanguageRow> LanguageMgr::RowOf(std::string_view key) const {
  auto it = _languageConfigDict.find(key);
  return it == _languageConfigDict.end() ? nullptr : it->second;
}

std::string LanguageMgr::curLanguageKey() {
  LanguageMgr& self = Instance();
  self.Init();
  // A saved code counts only while the table still lists it; otherwise a new choice is made below
  // and replaces it in the preferences.
  if (!IsBlank(self._languageKey) && self.IsSupported(self._languageKey)) return self._languageKey;
  const std::string device = sdk::Sdk::GetSysLanguageCode();
  std::string code = DefaultLanguageKey;
  std::string kind = "Default";
  if (!IsBlank(device) && self.IsSupported(Lower(device))) {
    code = Lower(device);
    kind = "Device";
  }
  self._languageKey = code;
  Master::PlayerPrefsMgr::SetString(SaveKey, code);
  Master::PlayerPrefsMgr::Save();
  self.OnLanguageChanged();
  Master::Util::LogDebug(TAG, "GameLanguage First Set --> " + code, "Type=" + kind);
  return code;
}

void LanguageMgr::curLanguageKey(const std::string& code) {
  LanguageMgr& self = Instance();
  self.Init();
  // Setting the code already in use causes no save, refresh or event.
  if (code == self._languageKey) return;
  if (!self.IsSupported(code)) {
    engine::Debug::LogError("GameLanguage This language is not supported: " + code);
    return;
  }
  Master::Util::LogDebug(TAG, "GameLanguage change --> " + code);
  // Must be set before OnLanguageChanged, because the font look-up uses this field and
  // RefreshObservers reads it again through curLanguageKey.
  self._languageKey = code;
  Master::PlayerPrefsMgr::SetString(SaveKey, code);
  Master::PlayerPrefsMgr::Save();
  self.OnLanguageChanged();
}

std::string LanguageMgr::curLanguageName() {
  // Called before the loop because it also runs Init, which fills _supportTypes.
  const std::string code = curLanguageKey();
  for (const auto& [supported, name] : _supportTypes) {
    if (supported == code) return name;
  }
  return {};
}

const LanguageMgr::SupportTypes& LanguageMgr::supportTypes() {
  LanguageMgr& self = Instance();
  self.Init();
  return self._supportTypes;
}

bool LanguageMgr::IsRTLText() { return Lower(curLanguageKey()).find("ar") != std::string::npos; }

void LanguageMgr::OnLanguageChanged() {
  RefreshDefaultFont();
  RefreshObservers();
  listener.EmitEvent(EventType::OnLanguageChange);
}

void LanguageMgr::RefreshDefaultFont() {
  const std::string current = DefaultFont();
  // Initialised before the toolkit had a stage: its first default font is the one to return to.
  if (InitDefaultFont.empty()) InitDefaultFont = current;
  std::string font;
  const auto fonts = RowOf(TextFont);
  const std::string* languageFont = fonts ? fonts->Find(_languageKey) : nullptr;
  if (languageFont && !languageFont->empty()) {
    // The language's own font already in use: nothing to change.
    if (*languageFont == current) return;
    font = *languageFont;
  } else {
    // Going from a language with its own font to one without restores the initial font; between
    // two languages without one, nothing is redone.
    if (current == InitDefaultFont) return;
    font = InitDefaultFont;
  }
  // Changed before the walks, so that the fields are laid out again under the new default.
  SetDefaultFont(font);
  // The main scene is held weakly, so one that has been destroyed is skipped.
  if (auto scene = std::dynamic_pointer_cast<uitk::GComponent>(m_scene.lock())) RefreshFonts(scene.get(), font);
  RefreshFonts(uitk::GRoot::inst(), font);
  Master::Util::LogDebug(TAG, "LanguageMgr 刷新默认字体=" + font);
}

void LanguageMgr::RefreshObservers() {
  const std::string language = curLanguageKey();
  // Applying a text may dispose elements (and forget them): walk a copy of the keys.
  std::vector<const uitk::GObject*> elements;
  elements.reserve(_observerDict.size());
  for (const auto& [element, bound] : _observerDict) elements.push_back(element);
  for (const uitk::GObject* key : elements) {
    auto it = _observerDict.find(key);
    // An earlier pass of this loop may have erased the entry, so each key is looked up afresh and
    // the raw pointer is not dereferenced.
    if (it == _observerDict.end()) continue;
    std::shared_ptr<uitk::GObject> element = it->second.element.lock();
    if (!element || element->isDisposed()) continue;
    ConfigItem& item = it->second.item;
    // A new binding starts with an empty currentKey and so gets its text here, while elements
    // already in this language are skipped. That lets AddObserver run the whole refresh for each
    // added screen.
    if (item.currentKey == language) continue;
    const std::string* text = item.config->Find(language);
    // Without an entry for the language the old text stays and currentKey is not advanced, so the
    // next refresh tries again.
    if (!text) continue;
    // Written before the text is applied, because item refers into the map and a setter below may
    // cause its entry to be erased. An empty text also counts as applied, but leaves what the
    // element shows.
    item.currentKey = language;
    if (text->empty()) continue;
    if (uitk::GTextInput* input = element->asTextInput()) {
      input->promptText(*text);
    } else if (uitk::GTextField* field = element->asTextField()) {
      field->text(*text);
    } else if (uitk::GLoader* loader = element->asLoader()) {
      loader->icon(*text);
    }
  }
}

void LanguageMgr::AddObserver(uitk::GComponent* component, bool isMainScene) {
  if (!component || component->isDisposed()) return;
  LanguageMgr& self = Instance();
  self.Init();
  self.RegisterComponent(component);
  self.RefreshObservers();
  if (isMainScene) self.m_scene = component->weak_from_this();
}

// Forgets this one element; bindings of its children stay until they are removed or disposed
// themselves.
void LanguageMgr::RemoveObserver(uitk::GObject* element) {
  if (!element) return;
  Instance().Forget(element);
}

// Binds in two ways: first by the paths listed under the component's name or its package item's
// name, then by children whose current text is itself a row key. Path bindings go first and bound
// children are skipped, so a path key wins over a key in the text. Texts are read as keys, so a
// component has to be registered before its texts are replaced.
void LanguageMgr::RegisterComponent(uitk::GComponent* component) {
  if (auto it = _textKeyList.find(component->name()); it != _textKeyList.end()) BindByPath(component, it->second);
  // The package item's name stands for the engine object's name a component would carry elsewhere.
  if (const uitk::PackageItem* item = component->packageItem(); item && item->name != component->name()) {
    if (auto it = _textKeyList.find(item->name); it != _textKeyList.end()) BindByPath(component, it->second);
  }
  for (const uitk::GObjectPtr& child : component->children()) {
    if (_observerDict.contains(child.get())) continue;
    if (uitk::GTextInput* input = child->asTextInput()) {
      if (auto row = RowOf(input->promptText())) BindElement(input, row);
    } else if (uitk::GTextField* field = child->asTextField()) {
      if (auto row = RowOf(field->text())) BindElement(field, row);
    } else if (uitk::GLoader* loader = child->asLoader()) {
      // A loader showing a component is walked like any inner component; only one without is bound
      // by its icon string.
      if (uitk::GComponent* content = loader->component()) {
        RegisterComponent(content);
      } else if (auto row = RowOf(loader->icon())) {
        BindElement(loader, row);
      }
    } else if (uitk::GComponent* inner = child->asCom()) {
      RegisterComponent(inner);
    }
  }
}

void LanguageMgr::BindByPath(uitk::GComponent* component, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    // Only the part up to the first dot names the component: "Home.panel.title" looks for
    // "panel.title" inside Home. A path that finds nothing, or something other than a text field,
    // is skipped.
    uitk::GObject* element = component->GetChildByPath(std::string_view(key).substr(key.find('.') + 1));
    if (!element || !element->asTextField()) continue;
    if (auto row = RowOf(key)) BindElement(element, row);
  }
}

// The first binding of an element holds; binding it again changes nothing and adds no second
// disposal handler.
void LanguageMgr::BindElement(uitk::GObject* element, const std::shared_ptr<const LanguageRow>& row) {
  if (!element || element->isDisposed() || _observerDict.contains(element)) return;
  _observerDict.emplace(element, Bound{.element = element->weak_from_this(), .item = ConfigItem{.config = row}});
  element->onDisposed().Add(
      [element] {
        // The manager may be gone before the element is, and Instance() would then create a new
        // one just to forget an element it never knew.
        if (Master::SystemState::Has<LanguageMgr>()) Instance().Forget(element);
      },
      this);
}

void LanguageMgr::Forget(uitk::GObject* element) {
  auto it = _observerDict.find(element);
  if (it == _observerDict.end()) return;
  // While the element is alive, the disposal handler added by BindElement is taken off too, using
  // this manager as its tag. If it can no longer be locked, only the entry is erased.
  if (auto live = it->second.element.lock()) {
    if (uitk::EventListener* disposed = live->FindListener(uitk::EventType::Disposed)) disposed->Remove(this);
  }
  _observerDict.erase(it);
}

// The pointer leads into the binding table, so it must not be kept beyond the element's binding.
const ConfigItem* LanguageMgr::BoundItem(const uitk::GObject* element) const {
  auto it = _observerDict.find(element);
  return it == _observerDict.end() ? nullptr : &it->second.item;
}

bool LanguageMgr::GetTextByKey(std::string_view textKey, std::string& result) {
  Init();
  // Cleared up front, so a false return leaves an empty result rather than the caller's old text.
  result.clear();
  if (IsBlank(textKey)) return false;
  const auto row = RowOf(textKey);
  const std::string* keys = row ? row->Find(TextKey) : nullptr;
  if (!keys || keys->find(textKey) == std::string::npos) return false;
  const std::string* text = row->Find(curLanguageKey());
  if (!text) return false;
  result = *text;
  return true;
}

// Sets the text once and binds nothing, so a later language change does not update the field
// through this call.
void LanguageMgr::SetText(uitk::GTextField* textField, std::string_view textKey) {
  if (!textField) return;
  std::string text;
  if (!GetTextByKey(textKey, text)) text = std::string(textKey);
  textField->text(text);
  // Only left-aligned fields are moved; centred ones keep their alignment.
  if (textField->align() == uitk::AlignType::Left && IsRTLText()) textField->align(uitk::AlignType::Right);
}

std::string LanguageMgr::GetLanguageText(std::string_view key) {
  LanguageMgr& self = Instance();
  self.Init();
  const auto row = self.RowOf(key);
  // Uses the stored code as it stands, whereas GetTextByKey goes through curLanguageKey, which may
  // first choose and save one. An entry that is present but empty is returned as it is, without a
  // warning.
  const std::string* text = row ? row->Find(self._languageKey) : nullptr;
  if (text) return *text;
  const std::string error = row ? "LanguageMgr->GetLanguageText the row has no text in this language"
                                : "LanguageMgr->GetLanguageText no row has this key";
  engine::Debug::LogWarning(error + "，key=" + std::string(key) + "，_languageKey=" + self._languageKey);
  return std::string(key);
}

}  // namespace Language2
