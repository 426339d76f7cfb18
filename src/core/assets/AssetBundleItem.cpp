#include "core/assets/AssetBundleItem.h"

#include <algorithm>

namespace Master {
namespace {

// Looks the name up as given, then lower-case; a lower-case hit is copied under the given name.
template <class Link>
Link* Lookup(std::unordered_map<std::string, Link>& map, const std::string& name) {
  if (const auto it = map.find(name); it != map.end()) return &it->second;
  const std::string lower = AssetBundleItem::ToLower(name);
  if (lower == name) return nullptr;
  const auto it = map.find(lower);
  if (it == map.end()) return nullptr;
  return &map.emplace(name, it->second.Clone()).first->second;
}

}  // namespace

std::string AssetBundleItem::ToLower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

AssetNameLink* AssetBundleItem::GetNameLink(const std::string& fileName) { return Lookup(assetNames, fileName); }

AssetObjectLink* AssetBundleItem::GetObjectLink(const std::string& fileName) { return Lookup(assetObjs, fileName); }

std::vector<std::string> AssetBundleItem::GetAllFileNameInDir(std::string_view dirName) const {
  const std::string prefix = ToLower(dirName);
  std::vector<std::string> paths;
  for (const auto& [relative, full] : assetFullNameList) {
    if (relative.starts_with(prefix)) paths.push_back(full);
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace Master
