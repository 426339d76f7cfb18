/*
 * Chains UTF-8 conversion, AES-CBC and Base64 in one direction or the other, and stops with no
 * value at the first step that fails. The forms without a key take it from AccountSettings and
 * call the forms with one. The IV is not part of the output, so the caller must keep it and pass
 * the same one to Decrypt.
 */
#include "account/AESHelper.h"

#include <sodium.h>

#include <cstdlib>

#include "account/AccountSettings.h"
#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Utf8.h"

namespace account {
namespace {

constexpr std::string_view kIvAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

std::optional<std::string> AESHelper::Encrypt(std::string_view text, std::string_view iv) {
  return Encrypt(text, AccountSettings::Get().aesKey, iv);
}

std::optional<std::string> AESHelper::Decrypt(std::string_view text, std::string_view iv) {
  return Decrypt(text, AccountSettings::Get().aesKey, iv);
}

std::optional<std::string> AESHelper::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
  const auto cipher =
      crypto::Aes128Cbc::Encrypt(crypto::Utf8::ToBytes(text), crypto::Utf8::ToBytes(key), crypto::Utf8::ToBytes(iv));
  if (!cipher) return std::nullopt;
  return crypto::Base64::Encode(*cipher);
}

std::optional<std::string> AESHelper::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
  const auto cipher = crypto::Base64::Decode(text);
  if (!cipher) return std::nullopt;
  const auto plain = crypto::Aes128Cbc::Decrypt(*cipher, crypto::Utf8::ToBytes(key), crypto::Utf8::ToBytes(iv));
  if (!plain) return std::nullopt;
  return crypto::Utf8::ToString(*plain);
}

std::string AESHelper::GenerateIV(size_t length) {
  // sodium_init may be called repeatedly: it returns 1 when already initialised and a negative
  // value only on failure.
  if (sodium_init() < 0) std::abort();
  std::string iv(length, 'A');
  // The bound is exclusive, so the 62 characters give indexes 0 to 61.
  for (char& c : iv) c = kIvAlphabet[randombytes_uniform(static_cast<uint32_t>(kIvAlphabet.size()))];
  return iv;
}

}  // namespace account
