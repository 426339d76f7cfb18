// The full paths one lookup name of the asset index resolves to, in insertion order.
#pragma once

#include <memory>
#include <string>

#include "core/assets/AssetChain.h"

namespace Master {

struct AssetNameNode {
  using Value = std::string;
  std::string fullName;
  std::unique_ptr<AssetNameNode> next;
  const std::string& Get() const { return fullName; }
};

class AssetNameLink : public AssetChain<AssetNameNode> {
 public:
  AssetNameLink Clone() const { return CloneAs<AssetNameLink>(); }
};

}  // namespace Master
