// A container of owner-keyed registrations from which one owner can be dropped
// at once; the player uses it to clear an owner from every listener list.
#pragma once

namespace Master {

class ISRemoveAbleContainer {
 public:
  virtual ~ISRemoveAbleContainer() = default;
  // Drops every registration made under `objKey`.
  virtual void Remove(const void* objKey) = 0;
};

}  // namespace Master
