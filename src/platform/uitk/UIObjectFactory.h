// Classes made from package items: a system class (a dialog content type, a notice) can be
// bound to an item's url so that creating that item yields the class, built from the item.
#pragma once

#include <string_view>

#include "platform/uitk/UIPackage.h"

namespace uitk {

class UIObjectFactory {
 public:
  // The current stage's factory.
  static void SetPackageItemExtension(std::string_view url, ObjectCreator creator);
  static void ClearPackageItemExtension(std::string_view url);
  // The creator bound to the item's url, or empty.
  static ObjectCreator GetPackageItemExtension(std::string_view url);
  // The toolkit's own object for an item (by its type and extension).
  static GObjectPtr NewObject(const PackageItem& item);
  // The toolkit's own object for a child type of the package format ("graph", "text", ...).
  static GObjectPtr NewObject(std::string_view childType);
};

}  // namespace uitk
