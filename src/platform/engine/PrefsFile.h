// File-level care of the preferences store: its files beside it, their modes, the sign of
// an unclean close, and moving a corrupt store aside.
#pragma once

#include <filesystem>
#include <string>

namespace engine::PrefsFile {

// SQLite's journal files beside the store: "<file>-wal", "<file>-shm", "<file>-journal".
std::filesystem::path Beside(const std::filesystem::path& file, const char* suffix);

// True when a journal of the last session is still there: the last connection did not
// close cleanly (it crashed or was killed), so the file deserves a full check.
bool LastCloseUnclean(const std::filesystem::path& file);

// Creates an empty store file readable by its owner only, whatever the umask.
// Returns "" on success (or when the file already exists), else the reason.
std::string CreateOwnerOnly(const std::filesystem::path& file);

// Removes group and other access from the store and its journal files, where this user owns them.
void KeepOwnerOnly(const std::filesystem::path& file);

// Renames the store and its journals to "<file>.corrupt-<millis>...". Returns the new path of
// the store, or an empty path when it could not be moved (the reason is logged).
std::filesystem::path MoveAside(const std::filesystem::path& file);

}  // namespace engine::PrefsFile
