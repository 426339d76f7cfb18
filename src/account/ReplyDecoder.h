// Decoding of the account server's replies: the reply record of LoginNetManager
// (ByteToResponseData) and its payload (DecryptData: JSON text, AES-encrypted JSON text or a
// JSON object). Bad input of any kind gives the fallback record (code -1) and an error line,
// never a crash: replies are bounded in size and nesting before they are parsed.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "account/JsonFields.h"
#include "account/LoginNetResponseData.h"

namespace account {

class ReplyDecoder {
 public:
  static constexpr size_t kMaxReplyBytes = size_t{1} << 20;
  static constexpr int kMaxNesting = 64;

  // The JSON of a reply text; no value (and the reason in `why`) when it is too large, not
  // UTF-8, nested too deep or not JSON.
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string* why);
  // `value` read as T; no value when it does not fit.
  template <class T>
  static std::optional<T> DecodeAs(const nlohmann::json& value);
  // The payload of a reply: null and "" give none; a text is JSON of T, else AES-encrypted JSON
  // of T (built-in key, response IV), else itself when T is text; an object is read as T.
  // Throws ReplyFormatError for any other kind of value.
  template <class T>
  static std::optional<T> DecryptData(const nlohmann::json& value);
  // The reply record of `bytes` (no value = no reply).
  template <class T>
  static LoginNetResponseData<T> ByteToResponseData(const std::optional<std::string>& bytes);

 private:
  static void LogError(const std::string& what);
  static void LogDebug(const std::string& what);
  static std::optional<std::string> DecryptText(const std::string& text);
  template <class T>
  static std::optional<T> DecodeText(const std::string& text);
};

template <class T>
std::optional<T> ReplyDecoder::DecodeAs(const nlohmann::json& value) {
  try {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
      return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!value.is_string()) return std::nullopt;
      return value.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!value.is_boolean()) return std::nullopt;
      return value.get<bool>();
    } else {
      return value.get<T>();
    }
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

template <class T>
std::optional<T> ReplyDecoder::DecodeText(const std::string& text) {
  std::string why;
  const auto parsed = Parse(text, &why);
  if (!parsed) return std::nullopt;
  return DecodeAs<T>(*parsed);
}

template <class T>
std::optional<T> ReplyDecoder::DecryptData(const nlohmann::json& value) {
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text.empty()) return std::nullopt;
    if (auto plain = DecodeText<T>(text)) return plain;
    LogDebug("DecryptData: data is no JSON of its record, decrypting it");
    if (const auto decrypted = DecryptText(text)) {
      if (auto decoded = DecodeText<T>(*decrypted)) return decoded;
    }
    LogDebug("DecryptData: decrypted data does not decode");
    if constexpr (std::is_same_v<T, std::string>) return text;
    return std::nullopt;
  }
  if (value.is_object()) {
    auto decoded = DecodeAs<T>(value);
    if (!decoded) LogDebug("DecryptData: data object does not decode");
    return decoded;
  }
  throw ReplyFormatError("data is neither text nor an object");
}

template <class T>
LoginNetResponseData<T> ReplyDecoder::ByteToResponseData(const std::optional<std::string>& bytes) {
  using Record = LoginNetResponseData<T>;
  if (!bytes) return Record::Fallback();
  std::string why;
  const auto json = Parse(*bytes, &why);
  if (!json) {
    LogError("ByteToResponseData: " + why);
    return Record::Fallback();
  }
  try {
    JsonFields::RequireObject(*json, "reply");
    Record record;
    JsonFields::ReadInt(*json, "code", record.code);
    JsonFields::ReadText(*json, "description", record.description);
    JsonFields::ReadText(*json, "message", record.message);
    JsonFields::ReadInt(*json, "timestamp", record.timestamp);
    JsonFields::ReadInt(*json, "goldCoin", record.goldCoin);
    if (const auto it = json->find("data"); it != json->end()) record.data = *it;
    if (record.data.is_boolean()) {
      if constexpr (!std::is_same_v<T, bool>) throw ReplyFormatError("data is a boolean");
      record.dataObject = DecodeAs<T>(record.data);
    } else {
      record.dataObject = DecryptData<T>(record.data);
    }
    const bool hasData = !record.data.is_null() && record.data != "";
    if (record.isSuccess() && hasData && !record.dataObject) {
      throw ReplyFormatError("a success reply whose data does not decode");
    }
    return record;
  } catch (const std::exception& e) {
    LogError(std::string("ByteToResponseData: ") + e.what());
    return Record::Fallback();
  }
}

}  // namespace account
