#include "core/assets/AbNameConfig.h"

#include <any>

#include "core/ShareObject.h"
#include "core/assets/ContentPipelineSettings.h"
#include "core/assets/MainTea.h"
#include "core/base/SystemState.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Utf8.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace Master {
namespace {

int LowerHexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The 20 encrypted key bytes hidden in a candidate name, or nullopt when it does not match.
std::optional<crypto::Bytes> KeyBytesFromName(std::string_view name, const std::array<char, 2>& markers) {
  if (name.size() != AbNameConfig::kKeyAssetNameLength || name[AbNameConfig::kFirstMarkerPos] != markers[0] ||
      name[AbNameConfig::kSecondMarkerPos] != markers[1])
    return std::nullopt;
  std::string hex;
  hex.reserve(40);
  for (size_t i = 0; i < name.size(); ++i) {
    if (i != AbNameConfig::kFirstMarkerPos && i != AbNameConfig::kSecondMarkerPos) hex.push_back(name[i]);
  }
  crypto::Bytes bytes(hex.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const int hi = LowerHexValue(hex[2 * i]);
    const int lo = LowerHexValue(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = static_cast<uint8_t>(hi << 4 | lo);
  }
  return bytes;
}

}  // namespace

std::unordered_map<std::string, std::string>& AbNameConfig::_finalNames() {
  return SystemState::Of<FinalNames>().names;
}

std::optional<crypto::Bytes> AbNameConfig::FindMainTeaKey() {
  const auto settings = ContentPipelineSettings::Load();
  if (!settings) return std::nullopt;
  for (const std::string& name : engine::Resources::ListTextAssets("")) {
    const auto encrypted = KeyBytesFromName(name, settings->nameKeyMarkerChars);
    if (!encrypted) continue;
    auto key = XXTEA::Decrypt(*encrypted, settings->nameKeyDecryptionKey);
    if (!key) engine::Debug::LogError("AbNameConfig->name key asset does not decrypt with the configured key");
    return key;
  }
  return std::nullopt;
}

std::optional<crypto::Bytes> AbNameConfig::mainTeaKey() {
  const std::string shareKey(kMainTeaKeyShareKey);
  const std::any stored = ShareObject::Get(shareKey);
  if (const auto* key = std::any_cast<crypto::Bytes>(&stored)) return *key;
  auto key = FindMainTeaKey();
  // A miss is not kept, so a later call can still find the key.
  if (key) ShareObject::Add(shareKey, *key);
  return key;
}

std::optional<std::string> AbNameConfig::GetName(const std::string& abName) {
  auto& finalNames = _finalNames();
  if (const auto it = finalNames.find(abName); it != finalNames.end()) return it->second;
  const auto key = mainTeaKey();
  if (!key) {
    engine::Debug::LogError("AbNameConfig->no name key, cannot name bundle " + abName);
    return std::nullopt;
  }
  const auto encrypted = XXTEA::Encrypt(crypto::Utf8::ToBytes(abName), *key);
  std::string name = BytesToHexString(crypto::Md5::Hash(encrypted));
  finalNames.emplace(abName, name);
  return name;
}

std::optional<std::string> AbNameConfig::NameWithExt(const std::string& abName) {
  auto name = GetName(abName);
  if (!name) return std::nullopt;
  const auto settings = ContentPipelineSettings::Load();
  if (!settings) return std::nullopt;
  return *name + settings->bundleExtension;
}

std::string AbNameConfig::BytesToHexString(crypto::ByteView bytes) { return crypto::Hex::Lower(bytes); }

}  // namespace Master
