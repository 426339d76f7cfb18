#include "core/assets/AssetObjectGroup.h"

namespace Master {
namespace {

constexpr size_t kNamesPerAsset = 10;

std::string_view WithoutExtension(std::string_view file) {
  const size_t dot = file.find_last_of('.');
  return dot == std::string_view::npos ? file : file.substr(0, dot);
}

void UnloadItem(AssetBundleItem& item) {
  item.assetObjs.clear();
  if (item.assetBundle) item.assetBundle->Unload(true);
  item.assetBundle.reset();
}

}  // namespace

std::string_view AssetObjectGroup::RemoveTopAssetsDirName(std::string_view fullName) {
  if (fullName.starts_with("assets/")) fullName.remove_prefix(7);
  if (fullName.starts_with("assetsmaster/")) fullName.remove_prefix(13);
  return fullName;
}

std::vector<std::string> AssetObjectGroup::GetAllFileNamePath(std::string_view fullName, bool needRemoveTopAssetDir) {
  if (needRemoveTopAssetDir) fullName = RemoveTopAssetsDirName(fullName);
  std::vector<std::string> names;
  const size_t lastSlash = fullName.find_last_of('/');
  const std::string_view file = lastSlash == std::string_view::npos ? fullName : fullName.substr(lastSlash + 1);
  if (file.empty()) return names;
  const std::string_view stem = WithoutExtension(file);
  const bool hasExtension = stem.size() != file.size() && !stem.empty();

  auto addBoth = [&](std::string_view dirs) {
    names.emplace_back(std::string(dirs).append(file));
    if (hasExtension) names.emplace_back(std::string(dirs).append(stem));
  };
  addBoth({});
  // Walk up: each step takes in one more enclosing directory.
  size_t start = lastSlash;
  while (start != std::string_view::npos && start > 0) {
    const size_t prev = fullName.find_last_of('/', start - 1);
    const size_t dirStart = prev == std::string_view::npos ? 0 : prev + 1;
    addBoth(fullName.substr(dirStart, lastSlash + 1 - dirStart));
    start = prev;
  }
  return names;
}

AssetBundleItem& AssetObjectGroup::AddAssetBundleItem(const std::string& abName, std::shared_ptr<AssetBundle> bundle) {
  Unload(abName);
  AssetBundleItem& item = _items[abName];
  item.name = abName;
  item.assetBundle = std::move(bundle);
  if (!item.assetBundle) return item;
  const std::vector<std::string> paths = item.assetBundle->GetAllAssetNames();
  item.assetNames.reserve(paths.size() * kNamesPerAsset);
  for (const std::string& path : paths) Append(item, path);
  return item;
}

bool AssetObjectGroup::AppendAllValidPath(const std::string& abName, const std::string& fullName) {
  AssetBundleItem* item = GetItem(abName);
  if (!item) return false;
  Append(*item, fullName);
  return true;
}

void AssetObjectGroup::Append(AssetBundleItem& item, const std::string& fullName) {
  const std::string lower = AssetBundleItem::ToLower(fullName);
  const std::string stripped(RemoveTopAssetsDirName(lower));
  std::string_view relative = stripped;
  const std::string bundlePrefix = AssetBundleItem::ToLower(item.name) + "/";
  if (relative.starts_with(bundlePrefix)) relative.remove_prefix(bundlePrefix.size());
  item.assetFullNameList[std::string(relative)] = stripped;
  for (const std::string& name : GetAllFileNamePath(stripped, false)) item.assetNames[name].AddNode(stripped);
}

bool AssetObjectGroup::AddLoadedObject(const std::string& abName,
                                       const std::vector<std::shared_ptr<AssetObject>>& objects) {
  AssetBundleItem* item = GetItem(abName);
  if (!item) return false;
  for (const auto& obj : objects) {
    if (!obj) continue;
    item->assetObjs[obj->name()].AddNode(obj);
    const std::string lower = AssetBundleItem::ToLower(obj->name());
    if (lower != obj->name()) item->assetObjs[lower].AddNode(obj);
  }
  return true;
}

AssetBundleItem* AssetObjectGroup::GetItem(const std::string& abName) {
  const auto it = _items.find(abName);
  return it == _items.end() ? nullptr : &it->second;
}

AssetBundle* AssetObjectGroup::GetAssetBundle(const std::string& abName) {
  AssetBundleItem* item = GetItem(abName);
  return item ? item->assetBundle.get() : nullptr;
}

bool AssetObjectGroup::HasAsset(const std::string& abName, const std::string& fileName) {
  AssetBundleItem* item = GetItem(abName);
  return item && item->HasAsset(fileName);
}

void AssetObjectGroup::Unload(const std::string& abName) {
  const auto it = _items.find(abName);
  if (it == _items.end()) return;
  UnloadItem(it->second);
  _items.erase(it);
}

void AssetObjectGroup::Dispose() {
  for (auto& [name, item] : _items) UnloadItem(item);
  _items.clear();
}

}  // namespace Master
