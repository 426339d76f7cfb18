/*
 * Picks the assets folder and checks it before the start. The choice does not look at the disk: a
 * given flag or variable wins even if its folder is bad, and CheckAssets then refuses it instead
 * of trying the next source.
 */
#include "app/AssetsLocation.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

std::string Refusal(const AssetsChoice& choice, const std::string& problem) {
  return fmt::format(
      "assets folder {} (from {}) {}; pass --assets DIR or set BRINDLEKEEP_ASSETS to the "
      "folder that holds settings/ and ShopItem.json",
      choice.dir.string(), choice.source, problem);
}

}  // namespace

AssetsChoice ChooseAssetsDir(const std::string& flag, const std::string& variable, const fs::path& program) {
  if (!flag.empty()) return {flag, "--assets"};
  if (!variable.empty()) return {variable, "BRINDLEKEEP_ASSETS"};
  // A program at /opt/game/bin/app gives /opt/game/share/brindlekeep. An empty program path gives
  // ../share/brindlekeep, relative to the working directory.
  return {(program.parent_path() / ".." / "share" / "brindlekeep").lexically_normal(), "beside the program"};
}

fs::path ProgramFile() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // An unreadable link gives an empty path, not an exception.
  return ec ? fs::path() : self;
}

std::optional<std::string> CheckAssets(const AssetsChoice& choice) {
  std::error_code ec;
  // With ec given, these checks return false on an error instead of throwing, so the caller gets a
  // message.
  if (!fs::exists(choice.dir, ec)) return Refusal(choice, "does not exist");
  if (!fs::is_directory(choice.dir, ec)) return Refusal(choice, "is not a folder");
  for (const char* relative : kRequiredAssets) {
    const fs::path file = choice.dir / relative;
    if (!fs::is_regular_file(file, ec)) return Refusal(choice, fmt::format("has no file {}", relative));
    std::ifstream in(file, std::ios::binary);
    if (!in) return Refusal(choice, fmt::format("has {}, which cannot be read: {}", relative, std::strerror(errno)));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return Refusal(choice, fmt::format("has {}, which cannot be read", relative));
    // Only the syntax is checked, not the contents; an empty file fails.
    if (!nlohmann::json::accept(text)) return Refusal(choice, fmt::format("has {}, which is not valid JSON", relative));
  }
  return std::nullopt;
}

}  // namespace app
