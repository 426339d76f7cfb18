// The loaded objects entered under one name of the asset index; Find picks one by type.
#pragma once

#include <memory>

#include "core/assets/AssetChain.h"
#include "core/assets/AssetObject.h"

namespace Master {

struct AssetObjectNode {
  using Value = std::shared_ptr<AssetObject>;
  std::shared_ptr<AssetObject> obj;
  std::unique_ptr<AssetObjectNode> next;
  const std::shared_ptr<AssetObject>& Get() const { return obj; }
};

class AssetObjectLink : public AssetChain<AssetObjectNode> {
 public:
  AssetObjectLink Clone() const { return CloneAs<AssetObjectLink>(); }

  // The head's object, whatever its type.
  std::shared_ptr<AssetObject> Find() const { return head ? head->obj : nullptr; }
  // The first object that is a T (T itself or derived from it).
  template <class T>
  std::shared_ptr<T> Find() const {
    for (const AssetObjectNode* n = head.get(); n; n = n->next.get()) {
      if (auto typed = std::dynamic_pointer_cast<T>(n->obj)) return typed;
    }
    return nullptr;
  }
};

}  // namespace Master
