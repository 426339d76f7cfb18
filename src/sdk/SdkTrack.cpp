/*
 * Collects an event's parameters as text in insertion order and sends them as one JSON object
 * through bridge::Mgr.
 */
#include "sdk/SdkTrack.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "sdk/SdkConst.h"
#include "sdk/SdkText.h"
#include "sdk/bridge/Mgr.h"

namespace sdk {

SdkTrack& SdkTrack::Put(const std::string& key, const std::string& value) {
  if (key.empty()) return *this;
  const bool present =
      std::any_of(_dictionary.begin(), _dictionary.end(), [&key](const auto& entry) { return entry.first == key; });
  if (present) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
  _dictionary.emplace_back(key, value);
  return *this;
}

SdkTrack& SdkTrack::Put(const std::string& key, const char* value) {
  // A literal nullptr selects the nullptr_t overload, which removes the key; passing value on
  // would call this method again.
  if (value == nullptr) return Put(key, nullptr);
  return Put(key, std::string(value));
}

SdkTrack& SdkTrack::Put(const std::string& key, std::nullptr_t) {
  if (!key.empty()) Remove(key);
  return *this;
}

// Numbers are stored as text, so 5 appears in the JSON as "5" in quotes.
SdkTrack& SdkTrack::Put(const std::string& key, int32_t value) { return Put(key, std::to_string(value)); }
SdkTrack& SdkTrack::Put(const std::string& key, int64_t value) { return Put(key, std::to_string(value)); }
SdkTrack& SdkTrack::Put(const std::string& key, bool value) { return Put(key, SdkText::Of(value)); }

// Stops at the first duplicate key with an exception; the entries before it stay added.
SdkTrack& SdkTrack::Put(const Params& params) {
  for (const auto& [key, value] : params) Put(key, value);
  return *this;
}

void SdkTrack::Remove(const std::string& key) {
  auto it =
      std::find_if(_dictionary.begin(), _dictionary.end(), [&key](const auto& entry) { return entry.first == key; });
  if (it != _dictionary.end()) _dictionary.erase(it);
}

std::string SdkTrack::ToJson() const {
  nlohmann::ordered_json event;
  event[EVENT_NAME] = _name;
  // ordered_json keeps insertion order, where plain nlohmann::json would sort the keys.
  for (const auto& [key, value] : _dictionary) event[key] = value;
  return event.dump();
}

// Leaves the event unchanged, so a second Commit sends it again.
void SdkTrack::Commit() const { bridge::Mgr::Do(SdkConst::TRACK, _src, false, ToJson()); }

}  // namespace sdk
