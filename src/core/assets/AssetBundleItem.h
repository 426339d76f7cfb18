// One loaded bundle in the asset index: its contents by relative path, every lookup name
// of each asset mapped to its full paths, and the loaded objects by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/assets/AssetBundle.h"
#include "core/assets/AssetNameLink.h"
#include "core/assets/AssetObjectLink.h"

namespace Master {

class AssetBundleItem {
 public:
  std::string name;
  std::shared_ptr<AssetBundle> assetBundle;
  // Lower-case path relative to the bundle -> lower-case full path.
  std::unordered_map<std::string, std::string> assetFullNameList;
  std::unordered_map<std::string, AssetNameLink> assetNames;
  std::unordered_map<std::string, AssetObjectLink> assetObjs;

  // A lower-case hit is remembered under the name as given, so the next lookup is direct.
  bool HasAsset(const std::string& fileName) { return GetNameLink(fileName) != nullptr; }
  AssetNameLink* GetNameLink(const std::string& fileName);

  // For each full path the name resolves to, the first loaded object of type T there.
  template <class T = AssetObject>
  std::shared_ptr<T> Find(const std::string& fileName);
  // An object loaded under exactly this name (or its lower-case form), else Find.
  template <class T = AssetObject>
  std::shared_ptr<T> GetObject(const std::string& fileName);
  // Full paths of every asset whose relative path starts with the lower-case dirName.
  std::vector<std::string> GetAllFileNameInDir(std::string_view dirName) const;

  static std::string ToLower(std::string_view text);

 private:
  AssetObjectLink* GetObjectLink(const std::string& fileName);
};

template <class T>
std::shared_ptr<T> AssetBundleItem::Find(const std::string& fileName) {
  const AssetNameLink* link = GetNameLink(fileName);
  if (!link) return nullptr;
  for (const AssetNameNode* n = link->head.get(); n; n = n->next.get()) {
    const auto objs = assetObjs.find(n->fullName);
    if (objs == assetObjs.end()) continue;
    if (auto found = objs->second.template Find<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::shared_ptr<T> AssetBundleItem::GetObject(const std::string& fileName) {
  if (const AssetObjectLink* link = GetObjectLink(fileName)) {
    if (auto found = link->template Find<T>()) return found;
  }
  return Find<T>(fileName);
}

}  // namespace Master
