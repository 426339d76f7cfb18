// Built-in text assets read by relative path under RuntimeOptions::assetsDir.
// Paths may come from data, so absolute paths and ".." are refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  // Tries the path as given, then with ".json", then ".txt".
  static std::optional<std::string> LoadText(std::string_view path);
  static bool Exists(std::string_view path);
  // Names (without extension) of the .json/.txt files directly in the folder; "" = the root.
  static std::vector<std::string> ListTextAssets(std::string_view folder);
};

}  // namespace engine
