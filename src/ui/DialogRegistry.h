// Dialog classes by name, so tools (the screenshot job) can open one from the command line.
// Classes are registered explicitly at start-up: DialogRegistry::Register<MyDialog>("MyDialog").
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/SDialogManager.h"
#include "ui/ShortTypeName.h"

namespace Master {

class DialogRegistry {
 public:
  using Opener = std::function<std::shared_ptr<SDialog>()>;

  // Registers T under `name` (its short class name when empty); a second registration of a name replaces it.
  template <class T>
  static void Register(std::string name = {}) {
    if (name.empty()) name = ShortTypeName(typeid(T));
    Add(std::move(name), [] { return std::static_pointer_cast<SDialog>(SDialogManager::instance().OpenDialog<T>()); });
  }
  // The framework's own dialogs (TestDialo).
  static void RegisterFrameworkDialogs();

  // Opens the dialog registered under `name`; null when none is.
  static std::shared_ptr<SDialog> Open(std::string_view name);
  static std::vector<std::string> Names();

 private:
  static void Add(std::string name, Opener opener);
};

}  // namespace Master
