// The framework's single path to built-in content. Every load goes to the engine's
// resources; the bundle-name overloads exist for the bundle pipeline's callers and
// ignore the bundle name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/TextAsset.h"
#include "platform/uitk/UIPackage.h"

namespace Master {

class LoadManager {
 public:
  // nullopt when the resource is missing.
  static std::optional<TextAsset> Load(std::string_view fileName);
  static std::optional<TextAsset> Load(std::string_view abName, std::string_view fileName);
  // Every text asset directly in the folder, in the engine's listing order.
  static std::vector<TextAsset> LoadAll(std::string_view folder);
  static std::vector<TextAsset> LoadAll(std::string_view abName, std::string_view folder);
  // Text of a shipped JSON document (SJsonMeta reads through this).
  static std::optional<std::string> LoadJsonMetaText(std::string_view fileName);

  // Folder of the UI packages among the built-in resources.
  static constexpr std::string_view kWuiPackageFolder = "ui/";
  // The UI package `pkgName`: the loaded one, else registered with the toolkit, which reads
  // its files through WuiResourceLoader. nullptr (and an error line) when it cannot be loaded.
  static uitk::UIPackage* AddWuiPackage(std::string_view pkgName);
  static uitk::UIPackage* AddWuiPackage(std::string_view abName, std::string_view pkgName);
  // Loads `kWuiPackageFolder + fileName` with the type asked for (images decoded); the loaded
  // object stays the framework's for the process (the toolkit is told not to free it).
  static uitk::LoadedResource WuiResourceLoader(std::string_view fileName, uitk::ResourceType type);
};

}  // namespace Master
