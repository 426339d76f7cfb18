#include "core/assets/ContentPipelineSettings.h"

#include <nlohmann/json.hpp>

#include "core/DeploymentValues.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace Master {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<ContentPipelineSettings> ContentPipelineSettings::Parse(std::string_view json, std::string& error) {
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  const auto markers = doc.find("nameKeyMarkerChars");
  const auto key = doc.find("nameKeyDecryptionKey");
  const auto ext = doc.find("bundleExtension");
  if (markers == doc.end() || !markers->is_string() || markers->get_ref<const std::string&>().size() != 2) {
    error = "nameKeyMarkerChars must be two characters";
    return std::nullopt;
  }
  if (key == doc.end() || !key->is_string() || key->get_ref<const std::string&>().size() != 32) {
    error = "nameKeyDecryptionKey must be 32 hexadecimal digits";
    return std::nullopt;
  }
  if (ext == doc.end() || !ext->is_string()) {
    error = "bundleExtension must be a string";
    return std::nullopt;
  }
  ContentPipelineSettings settings;
  const auto& markerText = markers->get_ref<const std::string&>();
  settings.nameKeyMarkerChars = {markerText[0], markerText[1]};
  const auto& keyText = key->get_ref<const std::string&>();
  for (size_t i = 0; i < settings.nameKeyDecryptionKey.size(); ++i) {
    const int hi = HexValue(keyText[2 * i]);
    const int lo = HexValue(keyText[2 * i + 1]);
    if (hi < 0 || lo < 0) {
      error = "nameKeyDecryptionKey must be 32 hexadecimal digits";
      return std::nullopt;
    }
    settings.nameKeyDecryptionKey[i] = static_cast<uint8_t>(hi << 4 | lo);
  }
  settings.bundleExtension = ext->get<std::string>();
  return settings;
}

std::optional<ContentPipelineSettings> ContentPipelineSettings::Load() {
  const auto text = engine::Resources::LoadText(kPath);
  if (!text) {
    engine::Debug::LogError("ContentPipelineSettings->missing " + std::string(kPath));
    return std::nullopt;
  }
  // The shipped file holds development values; a deployment's own replace them here.
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_discarded()) DeploymentValues::Apply(doc, "content_pipeline");
  std::string error;
  auto settings = Parse(doc.is_discarded() ? *text : doc.dump(), error);
  if (!settings) engine::Debug::LogError("ContentPipelineSettings->" + std::string(kPath) + ": " + error);
  return settings;
}

}  // namespace Master
