// Where a run keeps its saved data, and whether this user may keep it there.
#pragma once

#include <filesystem>
#include <string>

namespace engine::DataFolder {

// $XDG_DATA_HOME/brindlekeep, else $HOME/.local/share/brindlekeep (absolute paths only);
// empty when neither is set: there is no private place to fall back to.
std::filesystem::path Default();

// Creates the folder readable by this user only (0700, whatever the umask) when it is missing.
// Returns "" when it can hold this user's saved data, else why not (missing, not a folder,
// owned by another user).
std::string Prepare(const std::filesystem::path& dir);

}  // namespace engine::DataFolder
