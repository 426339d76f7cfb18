// Index of loaded asset bundles: finds assets by short or partial paths
// ("c.png", "c", "b/c", "a/b/c.png" all reach a/b/c.png) and by type.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/assets/AssetBundle.h"
#include "core/assets/AssetBundleItem.h"
#include "core/assets/AssetNameLink.h"
#include "core/assets/AssetObject.h"
#include "core/assets/AssetObjectLink.h"

namespace Master {

class AssetObjectGroup {
 public:
  using AssetBundleItem = Master::AssetBundleItem;
  using AssetNameNode = Master::AssetNameNode;
  using AssetNameLink = Master::AssetNameLink;
  using AssetObjectNode = Master::AssetObjectNode;
  using AssetObjectLink = Master::AssetObjectLink;

  AssetObjectGroup() = default;
  AssetObjectGroup(const AssetObjectGroup&) = delete;
  AssetObjectGroup& operator=(const AssetObjectGroup&) = delete;
  ~AssetObjectGroup() { Dispose(); }

  // Replaces an item of the same name (the old bundle is unloaded first).
  AssetBundleItem& AddAssetBundleItem(const std::string& abName, std::shared_ptr<AssetBundle> bundle);
  // Indexes one more asset path of an existing item; false when there is no such item.
  bool AppendAllValidPath(const std::string& abName, const std::string& fullName);
  bool AddLoadedObject(const std::string& abName, const std::vector<std::shared_ptr<AssetObject>>& objects);

  AssetBundleItem* GetItem(const std::string& abName);
  AssetBundle* GetAssetBundle(const std::string& abName);
  bool HasItem(const std::string& abName) const { return _items.count(abName) != 0; }
  bool HasAsset(const std::string& abName, const std::string& fileName);
  void Unload(const std::string& abName);
  void Dispose();

  // Lookup names of one asset, shortest first: a/b/c.png -> c.png, c, b/c.png, b/c, a/b/c.png, a/b/c.
  static std::vector<std::string> GetAllFileNamePath(std::string_view fullName, bool needRemoveTopAssetDir);
  // Strips a leading "assets/", then a leading "assetsmaster/".
  static std::string_view RemoveTopAssetsDirName(std::string_view fullName);

 private:
  static void Append(AssetBundleItem& item, const std::string& fullName);

  std::unordered_map<std::string, AssetBundleItem> _items;
};

}  // namespace Master
