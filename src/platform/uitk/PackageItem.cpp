/*
 * Builds an item's address; without an owner the package part is empty.
 */
#include "platform/uitk/PackageItem.h"

#include "platform/uitk/UIPackage.h"

namespace uitk {

std::string PackageItem::url() const {
  return "ui://" + (owner != nullptr ? owner->name() : std::string()) + "/" + name;
}

}  // namespace uitk
