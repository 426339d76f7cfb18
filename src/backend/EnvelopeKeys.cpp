/*
 * Loads the envelope's key set from two files: a JSON object with four texts, and a PEM file whose
 * text is kept as read. The development loader only chooses the two paths and hands them to the
 * general loader. A failure is thrown, so a caller gets a fully filled set or none.
 */
#include "backend/EnvelopeKeys.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace backend {

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Key(const nlohmann::json& document, const char* name, const std::string& path) {
  auto found = document.find(name);
  if (found == document.end() || !found->is_string() || found->get<std::string>().empty())
    throw std::runtime_error(path + ": \"" + name + "\" missing or not a text");
  return found->get<std::string>();
}

}  // namespace

EnvelopeKeys LoadEnvelopeKeys(const std::string& keysJsonPath, const std::string& privateKeyPemPath) {
  // With exceptions turned off, malformed JSON gives a discarded value, which is not an object, so
  // the next check covers syntax errors too.
  nlohmann::json document = nlohmann::json::parse(ReadFile(keysJsonPath), nullptr, false);
  if (!document.is_object()) throw std::runtime_error(keysJsonPath + ": not a JSON object");
  EnvelopeKeys keys;
  keys.aesKey = Key(document, "aes_key", keysJsonPath);
  keys.responseIv = Key(document, "response_iv", keysJsonPath);
  keys.signKey = Key(document, "sign_key", keysJsonPath);
  keys.publicKeyXml = Key(document, "public_key_xml", keysJsonPath);
  keys.privateKeyPem = ReadFile(privateKeyPemPath);
  return keys;
}

EnvelopeKeys LoadDevelopmentKeys(const std::string& assetsDir) {
  std::string pem = assetsDir + "/settings/backend_dev_private_key.pem";
  // A variable that is set but empty counts as unset and leaves the default path.
  if (const char* chosen = std::getenv("BK_BACKEND_PRIVATE_KEY"); chosen != nullptr && *chosen != '\0') pem = chosen;
  return LoadEnvelopeKeys(assetsDir + "/settings/account_keys.json", pem);
}

}  // namespace backend
