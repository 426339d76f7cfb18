// Obfuscated asset-bundle file names: MD5 of the XXTEA-encrypted logical name under the
// name key. The name key is recovered at run time from a specially named root text asset,
// so neither it nor the material to find it is part of the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/crypto/Bytes.h"

namespace Master {

class AbNameConfig {
 public:
  static constexpr std::string_view kMainTeaKeyShareKey = "main_tea_key";
  static constexpr size_t kKeyAssetNameLength = 42;
  static constexpr size_t kFirstMarkerPos = 28;
  static constexpr size_t kSecondMarkerPos = 31;

  // 32 lower-case hex digits, cached per name; nullopt while there is no name key.
  [[nodiscard]] static std::optional<std::string> GetName(const std::string& abName);
  // GetName plus the bundle extension from the content pipeline settings.
  [[nodiscard]] static std::optional<std::string> NameWithExt(const std::string& abName);
  static std::string BytesToHexString(crypto::ByteView bytes);
  // Built once and kept in ShareObject under "main_tea_key"; nullopt when no asset matches.
  [[nodiscard]] static std::optional<crypto::Bytes> mainTeaKey();

 private:
  static std::optional<crypto::Bytes> FindMainTeaKey();

  struct FinalNames {
    std::unordered_map<std::string, std::string> names;
  };
  // Logical name -> final name, kept in the system state.
  static std::unordered_map<std::string, std::string>& _finalNames();
};

}  // namespace Master
