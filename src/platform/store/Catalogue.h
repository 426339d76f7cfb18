// What the in-process store sells: products read from the JSON files of one folder
// (assets/store/*.json). Each file is an object:
//   {"currency": "USD", "products": [{"id": "...", "type": "Consumable", "price": "0.99",
//     "priceText": "$0.99", "title": "...", "description": "...", "storeSpecificId": "...",
//     "available": true}]}
// "currency" may be set per product too; "priceText" defaults to the price with the
// currency code; "storeSpecificId" to the id; "available" to true. Prices are decimal text
// so that no binary rounding reaches a price shown or reported.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/Product.h"

namespace store {

struct CatalogueEntry {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool available = true;
};

class Catalogue {
 public:
  // Files in name order; a file that is not valid catalogue JSON is skipped and named in
  // problems(). A missing folder gives an empty catalogue with a problem.
  static Catalogue LoadFolder(const std::filesystem::path& folder);
  // One file's text; `source` names it in problems.
  void AddJson(std::string_view text, const std::string& source);
  void Add(CatalogueEntry entry);

  const CatalogueEntry* Find(std::string_view id) const;
  const std::vector<CatalogueEntry>& entries() const { return entries_; }
  const std::vector<std::string>& problems() const { return problems_; }
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<CatalogueEntry> entries_;
  std::vector<std::string> problems_;
};

}  // namespace store
