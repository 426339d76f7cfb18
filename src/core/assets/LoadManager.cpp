#include "core/assets/LoadManager.h"

#include <map>
#include <memory>

#include "core/base/SystemState.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/uitk/Texture.h"

namespace Master {
namespace {

// What the UI packages' loader handed the toolkit: kept until the system state ends.
struct WuiResources {
  std::map<std::string, std::shared_ptr<uitk::Texture>, std::less<>> images;
};

std::string BaseName(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::optional<TextAsset> LoadManager::Load(std::string_view fileName) {
  auto text = engine::Resources::LoadText(fileName);
  if (!text) return std::nullopt;
  return TextAsset{BaseName(fileName), std::move(*text)};
}

std::optional<TextAsset> LoadManager::Load(std::string_view /*abName*/, std::string_view fileName) {
  return Load(fileName);
}

std::vector<TextAsset> LoadManager::LoadAll(std::string_view folder) {
  std::vector<TextAsset> assets;
  std::string prefix(folder);
  if (!prefix.empty() && prefix.back() != '/') prefix.push_back('/');
  for (std::string& name : engine::Resources::ListTextAssets(folder)) {
    if (auto text = engine::Resources::LoadText(prefix + name)) assets.push_back({std::move(name), std::move(*text)});
  }
  return assets;
}

std::vector<TextAsset> LoadManager::LoadAll(std::string_view /*abName*/, std::string_view folder) {
  return LoadAll(folder);
}

uitk::UIPackage* LoadManager::AddWuiPackage(std::string_view pkgName) { return AddWuiPackage(pkgName, pkgName); }

uitk::UIPackage* LoadManager::AddWuiPackage(std::string_view /*abName*/, std::string_view pkgName) {
  if (uitk::UIPackage* loaded = uitk::UIPackage::GetByName(pkgName)) return loaded;
  uitk::UIPackage* package = uitk::UIPackage::AddPackage(pkgName, &LoadManager::WuiResourceLoader);
  if (package == nullptr) engine::Debug::LogError("LoadManager: no UI package " + std::string(pkgName));
  return package;
}

uitk::LoadedResource LoadManager::WuiResourceLoader(std::string_view fileName, uitk::ResourceType type) {
  uitk::LoadedResource loaded;
  loaded.toolkitOwns = false;
  const std::string path = std::string(kWuiPackageFolder) + std::string(fileName);
  if (type == uitk::ResourceType::Image) {
    auto& images = SystemState::Of<WuiResources>().images;
    auto found = images.find(path);
    if (found == images.end()) {
      const auto bytes = engine::Resources::LoadText(path);
      if (!bytes) return loaded;
      std::string error;
      auto texture = uitk::Texture::Decode(bytes->data(), bytes->size(), std::string(fileName), &error);
      if (!texture) {
        engine::Debug::LogError("LoadManager: cannot decode " + path + ": " + error);
        return loaded;
      }
      found = images.emplace(path, std::move(texture)).first;
    }
    loaded.object = found->second->surface();
    return loaded;
  }
  if (auto bytes = engine::Resources::LoadText(path)) loaded.bytes.assign(bytes->begin(), bytes->end());
  return loaded;
}

std::optional<std::string> LoadManager::LoadJsonMetaText(std::string_view fileName) {
  return engine::Resources::LoadText(fileName);
}

}  // namespace Master
