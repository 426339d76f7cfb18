// What one connection asks the store for: the module (which store) and the products.
#pragma once

#include <string>
#include <vector>

#include "platform/store/Product.h"

namespace store {

class StoreService;

// The store the app runs against; handed out by StoreService::StandardModule().
class StandardPurchasingModule {
 public:
  StoreService& service() const { return *service_; }
  const std::string& storeName() const { return storeName_; }

 private:
  friend class StoreService;
  StandardPurchasingModule(StoreService& service, std::string storeName)
      : service_(&service), storeName_(std::move(storeName)) {}
  StoreService* service_;
  std::string storeName_;
};

class ConfigurationBuilder {
 public:
  static ConfigurationBuilder Instance(const StandardPurchasingModule& module) { return ConfigurationBuilder(module); }

  // A product named twice is kept once, with the first type.
  ConfigurationBuilder& AddProduct(const std::string& id, ProductType type);
  const StandardPurchasingModule& module() const { return *module_; }
  const std::vector<ProductDefinition>& products() const { return products_; }

 private:
  explicit ConfigurationBuilder(const StandardPurchasingModule& module) : module_(&module) {}
  const StandardPurchasingModule* module_;
  std::vector<ProductDefinition> products_;
};

inline ConfigurationBuilder& ConfigurationBuilder::AddProduct(const std::string& id, ProductType type) {
  for (const ProductDefinition& p : products_) {
    if (p.id == id) return *this;
  }
  products_.push_back({id, id, type});
  return *this;
}

}  // namespace store
