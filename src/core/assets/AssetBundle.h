// What the asset index needs of a loaded asset bundle: the paths it contains and a way to
// unload it. The engine has no bundle loader yet; the content pipeline supplies one.
#pragma once

#include <string>
#include <vector>

namespace Master {

class AssetBundle {
 public:
  virtual ~AssetBundle() = default;
  // Full asset paths as stored in the bundle (e.g. "Assets/AssetsMaster/ui/icon.png").
  virtual std::vector<std::string> GetAllAssetNames() const = 0;
  virtual void Unload(bool unloadAllLoadedObjects) = 0;
};

}  // namespace Master
