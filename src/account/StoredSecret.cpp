/*
 * Seals a short text under a key that belongs to this install and opens it again. Both directions
 * get the key from InstallKey, which starts libsodium, then reads the key file or creates it on
 * first use and keeps the key in a KeyState shared through SystemState. A text sealed under one
 * key file cannot be opened under another, so losing or replacing the file makes earlier stored
 * texts unreadable.
 */
#include "account/StoredSecret.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "core/base/SystemState.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace account {
namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// Holds the loaded key with the path it came from. The destructor wipes it with sodium_memzero,
// because a plain memset just before the end of an object's life may be optimised away.
struct KeyState {
  std::filesystem::path file;
  std::optional<Key> key;
  ~KeyState() {
    if (key) sodium_memzero(key->data(), key->size());
  }
};

void LogError(const std::string& what) { engine::Debug::LogError("StoredSecret->" + what); }

std::optional<Key> ReadKey(const std::filesystem::path& file) {
  // O_NOFOLLOW makes the open fail when the key file itself is a symbolic link.
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    LogError("cannot read " + file.string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  Key key{};
  unsigned char extra = 0;
  const ssize_t got = read(fd, key.data(), key.size());
  // The extra read must meet the end of the file. A 33-byte file gives got = 32 and more = 1, so
  // it is refused rather than cut down to a key.
  const ssize_t more = read(fd, &extra, 1);
  close(fd);
  if (got != static_cast<ssize_t>(key.size()) || more != 0) {
    LogError(file.string() + " is not a key of " + std::to_string(key.size()) + " bytes");
    return std::nullopt;
  }
  return key;
}

// Writes a fresh key beside the target and renames it into place, so a crash never leaves half a key.
std::optional<Key> CreateKey(const std::filesystem::path& file) {
  Key key{};
  randombytes_buf(key.data(), key.size());
  std::string temp = file.string() + ".tmp-XXXXXX";
  // The temporary file sits in the target's folder because link() works only within one file
  // system.
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    LogError("cannot create a key file beside " + file.string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  // The steps run in order and stop at the first failure: owner-only mode before any key byte is
  // written, then the bytes, then fsync, so the final name never points at content that has not
  // been flushed.
  const bool written =
      fchmod(fd, 0600) == 0 && write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && fsync(fd) == 0;
  close(fd);
  // link() refuses to replace a key another start wrote meanwhile; that key then wins.
  if (!written || link(temp.c_str(), file.c_str()) != 0) {
    // errno is copied before unlink() can overwrite it. EEXIST counts only after a complete write,
    // since only then does it come from link().
    const int error = errno;
    unlink(temp.c_str());
    if (written && error == EEXIST) return ReadKey(file);
    LogError("cannot write " + file.string() + ": " + std::strerror(error));
    return std::nullopt;
  }
  unlink(temp.c_str());
  // Flushing the folder makes the new name itself durable. A failure here is ignored, as the key
  // is already in place.
  if (const int dir = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return key;
}

// The cached key serves only while the data folder stays the same; another path loads or creates
// that folder's key. A failed load leaves the key empty, so the next call tries again. An existing
// but unusable file is never replaced, because CreateKey is for a file that is not found.
const std::optional<Key>& InstallKey() {
  auto& state = Master::SystemState::Of<KeyState>();
  const auto file = StoredSecret::KeyFile();
  if (state.key && state.file == file) return state.key;
  if (sodium_init() < 0) {
    LogError("libsodium does not start");
    state.key.reset();
    return state.key;
  }
  state.file = file;
  std::error_code ec;
  state.key = std::filesystem::exists(file, ec) ? ReadKey(file) : CreateKey(file);
  return state.key;
}

}  // namespace

std::filesystem::path StoredSecret::KeyFile() {
  return std::filesystem::path(engine::Application::persistentDataPath()) / kKeyFileName;
}

std::string StoredSecret::EncryptToBase64(std::string_view plain) {
  if (plain.empty()) return {};
  const auto& key = InstallKey();
  if (!key) return {};
  // Layout: 24 bytes of nonce, 16 of MAC, then the ciphertext, as long as the plain text. A
  // 10-byte password gives 50 bytes before Base64.
  std::vector<unsigned char> out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
  // Each call draws a new nonce, so the same text sealed twice gives different results; a nonce
  // must not repeat under one key.
  randombytes_buf(out.data(), crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(out.data() + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                        plain.size(), out.data(), key->data());
  return crypto::Base64::Encode(crypto::ByteView(out.data(), out.size()));
}

std::optional<std::string> StoredSecret::DecryptFromBase64(std::string_view stored) {
  if (stored.empty()) return std::string();
  const auto box = crypto::Base64::Decode(stored);
  // The minimum is 24 + 16 = 40 bytes. Without this test the unsigned subtractions below would
  // wrap around on a short box. For 50 bytes they give cipherSize 26 and a plain text of 10.
  if (!box || box->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
    LogError("the stored secret is not a sealed box");
    return std::nullopt;
  }
  const auto& key = InstallKey();
  if (!key) return std::nullopt;
  const size_t cipherSize = box->size() - crypto_secretbox_NONCEBYTES;
  std::string plain(cipherSize - crypto_secretbox_MACBYTES, '\0');
  // The MAC is verified before decryption, so a changed box or a different key ends here with no
  // value.
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                 box->data() + crypto_secretbox_NONCEBYTES, cipherSize, box->data(),
                                 key->data()) != 0) {
    LogError("the stored secret does not open under this install's key");
    return std::nullopt;
  }
  return plain;
}

}  // namespace account
