// The account client's envelope settings: the built-in AES key, the fixed response IV, the
// sign key, the server's public key (settings/account_keys.json, shared with the back end) and
// the name of the session-token header (settings/account.json). The keys shipped are development
// values; a deployment replaces them through the secrets overlay (DeploymentValues, settings
// name "account_keys": BRINDLEKEEP_SECRET_aes_key, ..._response_iv, ..._sign_key,
// ..._public_key_xml), never through a rebuild.
#pragma once

#include <string>

namespace account {

struct AccountSettings {
  static constexpr const char* kPath = "settings/account.json";
  static constexpr const char* kKeysPath = "settings/account_keys.json";
  static constexpr const char* kDefaultTokenHeader = "X-Token";

  std::string aesKey;        // 16 characters, AES-128 key of every envelope body and reply
  std::string responseIv;    // 16 characters, IV of every reply's data
  std::string signKey;       // 15 characters in the shipped form
  std::string publicKeyXml;  // <RSAKeyValue> of the server's key
  std::string tokenHeader = kDefaultTokenHeader;

  // Loaded once per system state; problems are logged once and leave the value empty.
  static const AccountSettings& Get();
  // Replaces the loaded values for the rest of this system state.
  static void Set(AccountSettings settings);
};

}  // namespace account
