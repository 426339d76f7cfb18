// One analytics event: a source (512 or 513), a name and string parameters in
// the order added, sent to the native side as a "track" call on Commit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace sdk {

class SdkTrack {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* EbKey1 = "eb_key1";
  static constexpr const char* EbKey2 = "eb_key2";
  static constexpr const char* EVENT_NAME = "eventName";

  SdkTrack(int32_t src, std::string name) : _src(src), _name(std::move(name)) {}

  // Adds the key; a key already present throws std::invalid_argument. Empty keys are ignored.
  SdkTrack& Put(const std::string& key, const std::string& value);
  // A null value removes the key.
  SdkTrack& Put(const std::string& key, const char* value);
  SdkTrack& Put(const std::string& key, std::nullptr_t);
  SdkTrack& Put(const std::string& key, int32_t value);
  SdkTrack& Put(const std::string& key, int64_t value);
  SdkTrack& Put(const std::string& key, bool value);
  SdkTrack& Put(const Params& params);

  template <class V>
  SdkTrack& Put1(const V& value) {
    return PutValue(EbKey1, value);
  }
  template <class V>
  SdkTrack& Put2(const V& value) {
    return PutValue(EbKey2, value);
  }
  template <class V1, class V2>
  SdkTrack& Put12(const V1& value1, const V2& value2) {
    Put1(value1);
    return Put2(value2);
  }

  void Commit() const;
  // The JSON text Commit sends: "eventName" first, then the parameters in order.
  std::string ToJson() const;

  int32_t src() const { return _src; }
  const std::string& name() const { return _name; }
  const Params& parameters() const { return _dictionary; }

  template <class V1, class V2>
  static SdkTrack Track512(const std::string& name, const V1& value1, const V2& value2, const Params& params = {}) {
    return Make(512, name, value1, value2, params);
  }
  template <class V1, class V2>
  static SdkTrack Track513(const std::string& name, const V1& value1, const V2& value2, const Params& params = {}) {
    return Make(513, name, value1, value2, params);
  }
  template <class V1, class V2>
  static void Track512Commit(const std::string& name, const V1& value1, const V2& value2, const Params& params = {}) {
    Make(512, name, value1, value2, params).Commit();
  }
  template <class V1, class V2>
  static void Track513Commit(const std::string& name, const V1& value1, const V2& value2, const Params& params = {}) {
    Make(513, name, value1, value2, params).Commit();
  }

 private:
  // The value mixes of eb_key1 / eb_key2 are integers and texts; a null text is skipped.
  template <class V>
  SdkTrack& PutValue(const char* key, const V& value) {
    using U = std::decay_t<V>;
    static_assert(std::is_same_v<U, int32_t> || std::is_convertible_v<const U&, std::string> ||
                      std::is_same_v<U, const char*> || std::is_same_v<U, char*>,
                  "eb values are integers or texts");
    if constexpr (std::is_array_v<V>) {
      return Put(key, std::string(value));
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
      if (value == nullptr) return *this;
      return Put(key, std::string(value));
    } else if constexpr (std::is_same_v<U, int32_t>) {
      return Put(key, value);
    } else {
      return Put(key, std::string(value));
    }
  }

  template <class V1, class V2>
  static SdkTrack Make(int32_t src, const std::string& name, const V1& value1, const V2& value2, const Params& params) {
    SdkTrack track(src, name);
    track.Put12(value1, value2);
    track.Put(params);
    return track;
  }

  void Remove(const std::string& key);

  int32_t _src;
  std::string _name;
  Params _dictionary;
};

}  // namespace sdk
