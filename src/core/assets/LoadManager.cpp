#include "core/assets/LoadManager.h"

#include "platform/engine/Resources.h"

namespace Master {
namespace {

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

std::optional<std::string> LoadManager::LoadJsonMetaText(std::string_view fileName) {
  return engine::Resources::LoadText(fileName);
}

}  // namespace Master
