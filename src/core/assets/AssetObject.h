// An object loaded from an asset bundle; the index finds it by name and run-time type.
#pragma once

#include <string>

namespace Master {

class AssetObject {
 public:
  virtual ~AssetObject() = default;
  virtual const std::string& name() const = 0;
};

}  // namespace Master
