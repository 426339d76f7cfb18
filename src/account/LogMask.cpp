/*
 * Makes a loggable copy of a JSON text: ReplyDecoder::Parse vets the text first, then a second
 * parse into ordered_json keeps the keys in their sent order while MaskInPlace rewrites the secret
 * values before the dump.
 */
#include "account/LogMask.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "account/ReplyDecoder.h"

namespace account {
namespace {

void MaskInPlace(nlohmann::ordered_json& value) {
  if (value.is_object()) {
    for (auto& [key, child] : value.items()) {
      // A match replaces the whole value, even an object or array, so nothing under it is walked;
      // null stays null.
      if (LogMask::IsSecretKey(key) && !child.is_null()) {
        child = LogMask::kMasked;
      } else {
        MaskInPlace(child);
      }
    }
  } else if (value.is_array()) {
    for (auto& child : value) MaskInPlace(child);
  }
}

}  // namespace

bool LogMask::IsSecretKey(std::string_view key) {
  std::string lower(key);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* word : {"password", "pwd", "captcha", "token", "secure", "secret"}) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

std::string LogMask::Json(std::string_view text) {
  std::string why;
  // Parse bounds size and nesting before nlohmann sees the text.
  if (!ReplyDecoder::Parse(text, &why)) return "<" + std::to_string(text.size()) + " bytes, not JSON>";
  auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  MaskInPlace(json);
  return json.dump();
}

}  // namespace account
