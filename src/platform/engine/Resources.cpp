/*
 * Turns a relative name into a file under the current Runtime's assets folder, then reads, tests
 * or lists it. Each request goes through Resolve first, so a refused path looks to the caller like
 * a missing file: nullopt, false or an empty list. LoadText and Exists share FindText and
 * therefore agree on which file a name means.
 */
#include "platform/engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTextExtensions[] = {".json", ".txt"};

// Resolves a data-supplied relative path under the assets root; nullopt (logged) if it could
// reach outside it.
std::optional<fs::path> Resolve(std::string_view path) {
  const fs::path relative(path);
  bool escapes = relative.is_absolute() || relative.has_root_name() || relative.has_root_directory();
  // Compares whole path components: "a/../b" is refused, while a file called "a..b" passes.
  for (const auto& part : relative) escapes = escapes || part == "..";
  if (escapes) {
    Debug::LogError("Resources: refused path \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  return Runtime::Current().assetsDir() / relative;
}

std::optional<fs::path> FindText(std::string_view path) {
  auto base = Resolve(path);
  if (!base) return std::nullopt;
  std::error_code ec;
  if (!path.empty() && fs::is_regular_file(*base, ec)) return base;
  for (const char* ext : kTextExtensions) {
    fs::path candidate = *base;
    // += appends to the name without a separator and replaces nothing, so "units/orc" becomes
    // "units/orc.json" and "map.v2" becomes "map.v2.json".
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto file = FindText(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    Debug::LogError("Resources: cannot read " + file->string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

bool Resources::Exists(std::string_view path) { return FindText(path).has_value(); }

std::vector<std::string> Resources::ListTextAssets(std::string_view folder) {
  std::vector<std::string> names;
  const auto dir = Resolve(folder);
  std::error_code ec;
  if (!dir || !fs::is_directory(*dir, ec)) return names;
  for (const auto& entry : fs::directory_iterator(*dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const auto ext = entry.path().extension();
    if (std::find(std::begin(kTextExtensions), std::end(kTextExtensions), ext.string()) == std::end(kTextExtensions))
      continue;
    names.push_back(entry.path().stem().string());
  }
  // Directory iteration has no specified order, so sorting keeps the result repeatable. A folder
  // with both a.json and a.txt yields "a" twice.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
