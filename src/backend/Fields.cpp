/*
 * Reads typed values out of a JSON record for the request handlers. One lookup treats a record
 * that is not an object, an absent key and a null alike, so the readers return their empty default
 * for these and throw only for a value of the wrong kind.
 */
#include "backend/Fields.h"

#include <charconv>

namespace backend {

namespace {

std::optional<int64_t> ParseInteger(const std::string& text) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12x" stops at the x and " 12" fails at the space, so both
  // give nullopt, as does a number beyond 64 bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

const Json* Find(const Json& record, const char* key) {
  if (!record.is_object()) return nullptr;
  auto found = record.find(key);
  if (found == record.end() || found->is_null()) return nullptr;
  return &*found;
}

}  // namespace

std::string TextField(const Json& record, const char* key) {
  const Json* value = Find(record, key);
  if (value == nullptr) return {};
  if (!value->is_string()) throw BadField(std::string("\"") + key + "\" is not a text");
  return value->get<std::string>();
}

std::optional<int64_t> IntegerField(const Json& record, const char* key) {
  const Json* value = Find(record, key);
  if (value == nullptr) return std::nullopt;
  if (value->is_number_integer()) return value->get<int64_t>();
  if (value->is_string()) {
    // An empty text counts as not given, while "abc" falls through to the throw below.
    if (value->get<std::string>().empty()) return std::nullopt;
    if (auto parsed = ParseInteger(value->get<std::string>())) return parsed;
  }
  throw BadField(std::string("\"") + key + "\" is not an integer");
}

std::vector<std::string> TextListField(const Json& record, const char* key) {
  const Json* value = Find(record, key);
  if (value == nullptr) return {};
  if (!value->is_array()) throw BadField(std::string("\"") + key + "\" is not a list");
  std::vector<std::string> items;
  for (const auto& item : *value) {
    if (!item.is_string()) throw BadField(std::string("\"") + key + "\" holds a value that is not a text");
    items.push_back(item.get<std::string>());
  }
  return items;
}

std::optional<int64_t> NamedAccountId(const Json& record) {
  std::optional<int64_t> named;
  auto take = [&](std::optional<int64_t> id) {
    if (!id) return;
    // The same id may repeat: user_id "7" with userId 7 passes, since both are compared as
    // integers, but 7 with 8 throws.
    if (named && *named != *id) throw BadField("the request names two different accounts");
    named = id;
  };
  take(IntegerField(record, "user_id"));
  take(IntegerField(record, "userId"));
  if (const Json* info = Find(record, "account_info")) take(IntegerField(*info, "user_id"));
  return named;
}

}  // namespace backend
