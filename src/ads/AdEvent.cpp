#include "ads/AdEvent.h"

#include <algorithm>
#include <stdexcept>

namespace sdk::ad {

AdEvent& AdEvent::Put(const std::string& key, const std::string& value) {
  if (key.empty()) return *this;
  if (Contains(key)) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
  _dictionary.emplace_back(key, value);
  return *this;
}

AdEvent& AdEvent::Put(const std::string& key, const char* value) {
  if (value == nullptr) return *this;
  return Put(key, std::string(value));
}

AdEvent& AdEvent::Put(const std::string& key, int32_t value) { return Put(key, std::to_string(value)); }

AdEvent& AdEvent::Put(const std::string& key, int64_t value) { return Put(key, std::to_string(value)); }

AdEvent& AdEvent::Put(const std::string& key, bool value) { return Put(key, std::string(value ? "True" : "False")); }

AdEvent& AdEvent::Put(const std::map<std::string, std::string>& values) {
  for (const auto& [key, value] : values) Put(key, value);
  return *this;
}

bool AdEvent::Contains(const std::string& key) const {
  return std::any_of(_dictionary.begin(), _dictionary.end(), [&](const auto& pair) { return pair.first == key; });
}

nlohmann::ordered_json AdEvent::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, value] : _dictionary) json[key] = value;
  return json;
}

std::string AdEvent::ToString() const { return ToJson().dump(); }

}  // namespace sdk::ad
