/*
 * Looks after the store's file from outside SQLite: creating it private, tightening modes,
 * spotting leftover journals and renaming a corrupt store. The functions share no state; each
 * takes the path of the main file and derives the journal paths through Beside. File system errors
 * are returned as text, logged, or read as "not there".
 */
#include "platform/engine/PrefsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "platform/engine/Debug.h"

namespace engine::PrefsFile {

std::filesystem::path Beside(const std::filesystem::path& file, const char* suffix) { return file.string() + suffix; }

bool LastCloseUnclean(const std::filesystem::path& file) {
  std::error_code ec;
  // The last connection to close deletes the write-ahead log; one left behind means a crash.
  return std::filesystem::exists(Beside(file, "-wal"), ec) || std::filesystem::exists(Beside(file, "-journal"), ec);
}

std::string CreateOwnerOnly(const std::filesystem::path& file) {
  // O_EXCL makes an existing file fail with EEXIST, which counts as success and leaves its content
  // and mode alone.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? std::string() : std::strerror(errno);
  // The umask can strip bits from the mode given to open: 0200 would turn 0600 into 0400.
  const bool modeSet = ::fchmod(fd, 0600) == 0;
  // Saved first, because close may overwrite errno.
  const int error = errno;
  ::close(fd);
  return modeSet ? std::string() : std::strerror(error);
}

void KeepOwnerOnly(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const auto path = Beside(file, suffix);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 077) == 0) continue;
    // Keeps the owner's bits only, so 0644 becomes 0600.
    if (::chmod(path.c_str(), st.st_mode & 0700) != 0) {
      Debug::LogWarning("PrefsStore: cannot restrict " + path.string() + " to its owner: " + std::strerror(errno));
    }
  }
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
  using namespace std::chrono;
  const auto millis = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  std::filesystem::path aside = file.string() + ".corrupt-" + std::to_string(millis);
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    Debug::LogError("PrefsStore: cannot move " + file.string() + " aside: " + ec.message());
    return {};
  }
  Debug::LogError("PrefsStore: moved the unreadable file to " + aside.string());
  // The journals belong to the bad file; a fresh store must not replay them.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const auto side = Beside(file, suffix);
    if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, Beside(aside, suffix), ec);
  }
  return aside;
}

}  // namespace engine::PrefsFile
