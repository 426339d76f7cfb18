// The envelope's shared values and the private half of the client's public key.
#pragma once

#include <string>

namespace backend {

struct EnvelopeKeys {
  std::string aesKey;         // 16 characters, the body cipher's key
  std::string responseIv;     // 16 characters, the fixed IV of encrypted replies
  std::string signKey;        // 15 characters, mixed into the MD5 sign
  std::string publicKeyXml;   // <RSAKeyValue> the client encrypts the request IV with
  std::string privateKeyPem;  // PEM (PKCS#1 or PKCS#8) matching publicKeyXml
};

// Reads {"aes_key","response_iv","sign_key","public_key_xml"} from a JSON file (the client's
// assets/settings/account_keys.json) and the PEM from another file. Throws std::runtime_error
// with the file name on a missing file, a missing key or a malformed value.
EnvelopeKeys LoadEnvelopeKeys(const std::string& keysJsonPath, const std::string& privateKeyPemPath);

// The development pair shipped in the repository: <assetsDir>/settings/account_keys.json and,
// unless BK_BACKEND_PRIVATE_KEY names another file, <assetsDir>/settings/backend_dev_private_key.pem.
EnvelopeKeys LoadDevelopmentKeys(const std::string& assetsDir);

}  // namespace backend
