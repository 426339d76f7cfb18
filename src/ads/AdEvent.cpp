/*
 * Collects string pairs in the order added and writes them as one JSON object. The typed Put
 * overloads turn their value into text and end in the string overload, which holds the rules on
 * empty and repeated keys. Put1(7) therefore comes out as {"ext_key1":"7"}, with a quoted number.
 */
#include "ads/AdEvent.h"

#include <algorithm>
#include <stdexcept>

#include "platform/crypto/Utf8.h"

namespace sdk::ad {
namespace {

constexpr auto kReplace = nlohmann::ordered_json::error_handler_t::replace;

// The text with every byte sequence that is not UTF-8 replaced by U+FFFD, as dump() replaces it.
std::string ValidUtf8(const std::string& text) {
  if (crypto::Utf8::IsValid(crypto::Utf8::ToBytes(text))) return text;
  // The round trip does the repair: dump() replaces the bad bytes and parse() undoes the quoting
  // and escapes.
  return nlohmann::ordered_json::parse(nlohmann::ordered_json(text).dump(-1, ' ', false, kReplace)).get<std::string>();
}

}  // namespace

AdEvent& AdEvent::Put(const std::string& key, const std::string& value) {
  if (key.empty()) return *this;
  if (Contains(key)) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
  _dictionary.emplace_back(key, value);
  return *this;
}

// Besides skipping null, this overload catches string literals, which C++ would otherwise convert
// to bool rather than to std::string.
AdEvent& AdEvent::Put(const std::string& key, const char* value) {
  if (value == nullptr) return *this;
  return Put(key, std::string(value));
}

AdEvent& AdEvent::Put(const std::string& key, int32_t value) { return Put(key, std::to_string(value)); }

AdEvent& AdEvent::Put(const std::string& key, int64_t value) { return Put(key, std::to_string(value)); }

AdEvent& AdEvent::Put(const std::string& key, bool value) { return Put(key, std::string(value ? "True" : "False")); }

AdEvent& AdEvent::Put(const std::map<std::string, std::string>& values) {
  // Pairs go in by sorted key. A key already present throws midway, and the pairs before it stay
  // added.
  for (const auto& [key, value] : values) Put(key, value);
  return *this;
}

bool AdEvent::Contains(const std::string& key) const {
  return std::any_of(_dictionary.begin(), _dictionary.end(), [&](const auto& pair) { return pair.first == key; });
}

nlohmann::ordered_json AdEvent::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, value] : _dictionary) json[ValidUtf8(key)] = ValidUtf8(value);
  return json;
}

std::string AdEvent::ToString() const { return ToJson().dump(-1, ' ', false, kReplace); }

}  // namespace sdk::ad
