// Typed, dirty-tracked saved options: each is stored as Base64 of its JSON under a
// string key; at most one option is written per frame, then the store is flushed once.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/ISDataOption.h"
#include "core/SDataOption.h"

namespace Master {

class SDataManager {
 public:
  static constexpr const char* SaveKey = "__Option_";
  static constexpr const char* PlaceSaveKey = "__PlaceOption_";
  // Suffix of the key that keeps an unreadable stored value for diagnosis.
  static constexpr const char* CorruptSuffix = "__corrupt";

  // The saved-data manager of the system state.
  static SDataManager& instance();

  void CheckInit();
  bool isInit() const { return _isInit; }

  // Creates, registers and loads an option stored under `name`.
  template <class T>
  SDataOption<T>* AddOption(const std::string& name);
  // The first option holding a T, added under the type's key when there is none.
  template <class T>
  SDataOption<T>* GetOption();

  // Once per frame: writes at most one due option, then flushes if anything was written.
  void Update();
  void SaveData(ISDataOption& option);
  // Loads the stored value; an unreadable one is logged, kept under key + CorruptSuffix
  // and replaced by the default object.
  void LoadData(ISDataOption& option);
  void LoadAllData();
  void SaveAllDataNow();
  // Makes every dirty option due; Update then writes them one per frame.
  void SaveAllDataOnFrame();

  // Asks for a store flush at the end of this frame's Update.
  static void NeedFlushData();
  static bool needFlushData() { return instance()._needFlushData; }
  static void SaveDataNow(ISDataOption& option);

  const std::vector<std::unique_ptr<ISDataOption>>& options() const { return _options; }

 private:
  friend class SystemState;
  SDataManager() = default;
  static std::string OptionKey(const std::string& typeName);

  std::vector<std::unique_ptr<ISDataOption>> _options;
  bool _isInit = false;
  bool _needFlushData = false;
};

template <class T>
SDataOption<T>* SDataManager::AddOption(const std::string& name) {
  auto option = std::make_unique<SDataOption<T>>(name);
  SDataOption<T>* raw = option.get();
  _options.push_back(std::move(option));
  LoadData(*raw);
  return raw;
}

template <class T>
SDataOption<T>* SDataManager::GetOption() {
  for (const auto& option : _options) {
    if (option->dataType != typeid(T)) continue;
    if (auto* typed = dynamic_cast<SDataOption<T>*>(option.get())) return typed;
  }
  return AddOption<T>(OptionKey(SDataTypeName<T>::value()));
}

}  // namespace Master
