// Extra tracking data sent with ad calls: string pairs, each key added at most once.
// Ad operations put the position name under ExtKey1 into the event they are given,
// so one event object cannot be passed to two of them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk::ad {

class AdEvent {
 public:
  static constexpr const char* ExtKey1 = "ext_key1";
  static constexpr const char* ExtKey2 = "ext_key2";

  // Adds the pair unless the key is empty; a key already present throws std::invalid_argument.
  AdEvent& Put(const std::string& key, const std::string& value);
  // A null text adds nothing.
  AdEvent& Put(const std::string& key, const char* value);
  AdEvent& Put(const std::string& key, int32_t value);
  AdEvent& Put(const std::string& key, int64_t value);
  AdEvent& Put(const std::string& key, bool value);
  AdEvent& Put(const std::map<std::string, std::string>& values);

  AdEvent& Put1(int32_t value) { return Put(ExtKey1, value); }
  AdEvent& Put1(const std::string& value) { return Put(ExtKey1, value); }
  AdEvent& Put2(int32_t value) { return Put(ExtKey2, value); }
  AdEvent& Put2(const std::string& value) { return Put(ExtKey2, value); }

  // Any mix of int and text; a null text is skipped.
  template <class V1, class V2>
  AdEvent& Put12(const V1& value1, const V2& value2) {
    PutOptional(ExtKey1, value1);
    PutOptional(ExtKey2, value2);
    return *this;
  }

  bool Contains(const std::string& key) const;
  const std::vector<std::pair<std::string, std::string>>& pairs() const { return _dictionary; }

  // One string property per pair, in the order added. Text that is not UTF-8 comes out with
  // each bad byte sequence replaced by U+FFFD (nlohmann's error_handler_t::replace), so
  // neither call, nor a later dump() of the JSON, throws for it.
  nlohmann::ordered_json ToJson() const;
  std::string ToString() const;

 private:
  void PutOptional(const char* key, int32_t value) { Put(key, value); }
  void PutOptional(const char* key, const std::string& value) { Put(key, value); }
  void PutOptional(const char* key, const char* value) { Put(key, value); }

  // Few pairs per event: a vector keeps insertion order and is cheap to scan.
  std::vector<std::pair<std::string, std::string>> _dictionary;
};

}  // namespace sdk::ad
