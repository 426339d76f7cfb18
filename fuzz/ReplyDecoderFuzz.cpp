// The account server's reply decoder: any bytes give a reply record or the fallback (code -1),
// never a crash; a success whose data is present always carries its decoded payload. Inputs
// starting with 'E' carry their rest AES-encrypted as the data of a success, so the decrypting
// path is reached too.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzRuntime.h"
#include "account/AESHelper.h"
#include "account/AccountSettings.h"
#include "account/LoginNetRecords.h"
#include "account/NetClient.h"
#include "account/ReplyDecoder.h"

namespace {

template <class T>
void Check(const std::string& text) {
  const auto reply = account::ReplyDecoder::ByteToResponseData<T>(text);
  const bool hasData = !reply.data.is_null() && reply.data != "";
  if (reply.isSuccess() && hasData && !reply.dataObject) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bkfuzz::FuzzRuntime::Get();
  static const bool configured = [] {
    account::AccountSettings settings;
    settings.aesKey = "FuzzAesKey012345";
    settings.responseIv = "FuzzResponseIv01";
    settings.signKey = "FuzzSignKey0123";
    account::AccountSettings::Set(settings);
    return true;
  }();
  (void)configured;
  std::string text(reinterpret_cast<const char*>(data), size);
  if (!text.empty() && text[0] == 'E') {
    const auto sealed = account::AESHelper::Encrypt(text.substr(1), account::AccountSettings::Get().responseIv);
    text = nlohmann::json{{"code", 200}, {"data", sealed.value_or("")}}.dump();
  }
  Check<account::LoginNetBackLogin>(text);
  Check<account::LoginNetBackData>(text);
  Check<account::LoginNetBackRefreshToken>(text);
  Check<account::LoginEmpty>(text);
  Check<account::LoginUntyped>(text);
  Check<bool>(text);
  Check<std::string>(text);
  (void)account::NetClient::OpenReply("http://127.0.0.1:1/fuzz", text);
  (void)account::NetClient::Covert<account::LoginNetBackLogin>(text);
  return 0;
}
