// Field readers for reply records: absent or null fields keep their defaults, numbers and
// numeric texts convert to the field's type, and a value of the wrong kind (an object where a
// text belongs, a text that is no number) throws ReplyFormatError, which the decoder turns
// into its fallback record.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "sdk/JsonConvert.h"

namespace account {

struct ReplyFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class JsonFields {
 public:
  static void RequireObject(const nlohmann::json& value, const char* record) {
    if (!value.is_object()) throw ReplyFormatError(std::string(record) + " is not a JSON object");
  }

  static void ReadText(const nlohmann::json& object, const char* key, std::string& out) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    if (it->is_string()) {
      out = it->get<std::string>();
    } else if (it->is_number() || it->is_boolean()) {
      out = *sdk::JsonConvert::To<std::string>(*it);
    } else {
      throw ReplyFormatError(std::string(key) + " is not text");
    }
  }

  template <class I>
  static void ReadInt(const nlohmann::json& object, const char* key, I& out) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    if (it->is_object() || it->is_array()) throw ReplyFormatError(std::string(key) + " is not a number");
    const auto value = sdk::JsonConvert::To<I>(*it);
    if (!value) throw ReplyFormatError(std::string(key) + " is not a number of its range");
    out = *value;
  }
};

}  // namespace account
