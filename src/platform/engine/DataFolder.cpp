/*
 * Picks the per-user folder for saved data from the environment and makes sure it is a folder
 * owned by the effective user. Default only builds a path and does not touch the disk; Prepare
 * does the disk work and reports each failure as text, an empty string meaning success.
 */
#include "platform/engine/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine::DataFolder {

std::filesystem::path Default() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "brindlekeep";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    return std::filesystem::path(home) / ".local" / "share" / "brindlekeep";
  }
  return {};
}

std::string Prepare(const std::filesystem::path& dir) {
  if (dir.empty()) return "no data folder: neither XDG_DATA_HOME nor HOME is set; set one or name a folder";
  const std::string name = dir.string();
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) {
    if (errno != ENOENT) return "cannot read data folder " + name + ": " + std::strerror(errno);
    std::error_code ec;
    // ec is left unread: if a parent could not be made, the mkdir below fails and its errno gives
    // the reason.
    if (dir.has_parent_path()) std::filesystem::create_directories(dir.parent_path(), ec);
    // EEXIST is accepted because another process may create the folder between the stat and the
    // mkdir. The second stat then describes what is there, and the type and owner checks below
    // still apply to it.
    if (::mkdir(name.c_str(), 0700) != 0 && errno != EEXIST) {
      return "cannot create data folder " + name + ": " + std::strerror(errno);
    }
    if (::stat(name.c_str(), &st) != 0) return "cannot read data folder " + name + ": " + std::strerror(errno);
    // The umask may have taken bits off; the folder is the owner's alone either way.
    if (st.st_uid == ::geteuid() && ::chmod(name.c_str(), 0700) != 0) {
      return "cannot restrict data folder " + name + " to its owner: " + std::strerror(errno);
    }
  }
  if (!S_ISDIR(st.st_mode)) return "data folder " + name + " is not a folder";
  if (st.st_uid != ::geteuid()) {
    return "data folder " + name + " belongs to another user (uid " + std::to_string(st.st_uid) + ")";
  }
  return {};
}

}  // namespace engine::DataFolder
