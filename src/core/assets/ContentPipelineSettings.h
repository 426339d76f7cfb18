// The content pipeline's bundle-naming material (name-key markers, key-decryption key,
// bundle extension), read from settings/content_pipeline.json in the built-in resources
// so that no secret is compiled in. The repo's values are development values, marked in the
// file; a deployment replaces them (DeploymentValues).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Master {

struct ContentPipelineSettings {
  static constexpr std::string_view kPath = "settings/content_pipeline";

  // Expected at positions 28 and 31 of the name-key asset's name.
  std::array<char, 2> nameKeyMarkerChars{};
  std::array<uint8_t, 16> nameKeyDecryptionKey{};
  std::string bundleExtension;

  // nullopt (and an error line) when the file is missing or malformed. Deployment values
  // (DeploymentValues) replace the file's development values before it is checked.
  static std::optional<ContentPipelineSettings> Load();
  static std::optional<ContentPipelineSettings> Parse(std::string_view json, std::string& error);
};

}  // namespace Master
