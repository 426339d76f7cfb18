/*
 * Searches the products one by one by app id or store id; the first match wins, and its pointer is
 * into the vector, so growing the vector invalidates it.
 */
#include "platform/store/Product.h"

namespace store {

Product* ProductCollection::WithID(const std::string& id) {
  for (Product& p : products_) {
    if (p.definition.id == id) return &p;
  }
  return nullptr;
}

const Product* ProductCollection::WithID(const std::string& id) const {
  for (const Product& p : products_) {
    if (p.definition.id == id) return &p;
  }
  return nullptr;
}

Product* ProductCollection::WithStoreSpecificID(const std::string& id) {
  for (Product& p : products_) {
    if (p.definition.storeSpecificId == id) return &p;
  }
  return nullptr;
}

}  // namespace store
