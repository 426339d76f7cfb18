/*
 * Builds the product list from JSON text, keeping the valid entries and collecting a readable
 * message for each rejected file or product. LoadFolder feeds files one by one to AddJson, which
 * checks each product and fills in defaults before storing it. Find guards both ways of adding, so
 * ids stay unique and the first entry wins. Bad catalogue data does not stop the remaining files
 * or products from loading.
 */
#include "platform/store/Catalogue.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace store {
namespace {

// A price is digits with at most one point: "0.99", "20".
bool IsDecimalText(std::string_view s) {
  // Requires a digit at both ends, so ".5", "5." and "" fail here. Signs and spaces fail in the
  // loop, and "1.2.3" fails on its two points.
  if (s.empty() || s.front() == '.' || s.back() == '.') return false;
  int points = 0;
  for (const char c : s) {
    if (c == '.') {
      ++points;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return points <= 1;
}

// A value of the wrong type counts as missing: a numeric price yields the empty fallback and is
// then rejected as not decimal text.
std::string Text(const nlohmann::json& object, const char* key, const std::string& fallback = {}) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

Catalogue Catalogue::LoadFolder(const std::filesystem::path& folder) {
  Catalogue catalogue;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    catalogue.problems_.push_back("no catalogue folder " + folder.string());
    return catalogue;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no fixed order, and the order decides which duplicate is kept, so
  // sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      catalogue.problems_.push_back(file.filename().string() + ": cannot be read");
      continue;
    }
    catalogue.AddJson(text.str(), file.filename().string());
  }
  return catalogue;
}

void Catalogue::AddJson(std::string_view text, const std::string& source) {
  // With exceptions turned off, malformed text gives a discarded value, which the next check
  // reports together with a wrong layout.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("products") || !doc["products"].is_array()) {
    problems_.push_back(source + ": not a catalogue (an object with a \"products\" array)");
    return;
  }
  const std::string currency = Text(doc, "currency", "USD");
  for (const auto& item : doc["products"]) {
    if (!item.is_object()) {
      problems_.push_back(source + ": a product that is not an object");
      continue;
    }
    CatalogueEntry entry;
    entry.definition.id = Text(item, "id");
    const std::string type = Text(item, "type", "Consumable");
    entry.metadata.localizedPrice = Text(item, "price");
    if (entry.definition.id.empty() || !ParseProductType(type, entry.definition.type) ||
        !IsDecimalText(entry.metadata.localizedPrice)) {
      problems_.push_back(source + ": product \"" + entry.definition.id +
                          "\" needs an id, a known type and a decimal price");
      continue;
    }
    // Checked against everything loaded so far, so it also catches an id repeated in another file.
    if (Find(entry.definition.id) != nullptr) {
      problems_.push_back(source + ": product \"" + entry.definition.id + "\" listed twice; the first is kept");
      continue;
    }
    entry.definition.storeSpecificId = Text(item, "storeSpecificId", entry.definition.id);
    // Set before the price text, whose default uses it: price "0.99" with currency "EUR" becomes
    // "0.99 EUR".
    entry.metadata.isoCurrencyCode = Text(item, "currency", currency);
    entry.metadata.localizedPriceString =
        Text(item, "priceText", entry.metadata.localizedPrice + " " + entry.metadata.isoCurrencyCode);
    entry.metadata.localizedTitle = Text(item, "title");
    entry.metadata.localizedDescription = Text(item, "description");
    const auto available = item.find("available");
    // Only an explicit boolean false makes a product unavailable; a missing or non-boolean value
    // leaves it on sale.
    entry.available = available == item.end() || !available->is_boolean() || available->get<bool>();
    entries_.push_back(std::move(entry));
  }
}

// A duplicate id is dropped without a problem entry, unlike in AddJson.
void Catalogue::Add(CatalogueEntry entry) {
  if (Find(entry.definition.id) == nullptr) entries_.push_back(std::move(entry));
}

// The pointer refers to an element of the vector, so adding another entry may invalidate it.
const CatalogueEntry* Catalogue::Find(std::string_view id) const {
  for (const CatalogueEntry& e : entries_) {
    if (e.definition.id == id) return &e;
  }
  return nullptr;
}

}  // namespace store
