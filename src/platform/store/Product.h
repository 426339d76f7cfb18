// A product as a controller knows it: what the app asked for (definition), what the store
// says about it (metadata), whether it can be bought, and the last transaction.
#pragma once

#include <string>
#include <vector>

#include "platform/store/Reasons.h"

namespace store {

struct ProductDefinition {
  std::string id;
  // The id the store itself uses; the app's id unless the catalogue gives another.
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
  // Shown to the player, for example "$0.99".
  std::string localizedPriceString;
  // The price as a decimal number in text form, for example "0.99" (never a binary float).
  std::string localizedPrice;
  std::string isoCurrencyCode;
  std::string localizedTitle;
  std::string localizedDescription;
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  // Of the purchase being delivered or the last one; empty before any.
  std::string transactionID;
  std::string receipt;
  bool hasReceipt() const { return !receipt.empty(); }
};

// The products of one controller, in the order they were added to the configuration.
class ProductCollection {
 public:
  // nullptr when the configuration did not name the id.
  Product* WithID(const std::string& id);
  const Product* WithID(const std::string& id) const;
  Product* WithStoreSpecificID(const std::string& id);
  std::vector<Product>& all() { return products_; }
  const std::vector<Product>& all() const { return products_; }

 private:
  std::vector<Product> products_;
};

struct PurchaseEventArgs {
  Product* purchasedProduct = nullptr;
};

}  // namespace store
