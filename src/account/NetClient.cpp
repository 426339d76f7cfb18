#include "account/NetClient.h"

#include <cctype>

#include "account/AESHelper.h"
#include "account/AccountSession.h"
#include "account/AccountSettings.h"
#include "account/JsonFields.h"
#include "account/LogMask.h"
#include "account/MD5Helper.h"
#include "core/Util.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/RsaPublicKey.h"
#include "platform/crypto/Utf8.h"
#include "platform/engine/Debug.h"
#include "platform/engine/WebRequest.h"

namespace account {
namespace {

constexpr const char* kTag = "NetClient--- ";

void LogInfo(const std::string& line) {
  if (Master::Util::IsLog()) engine::Debug::Log(line);
}

std::string PercentEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

void from_json(const nlohmann::json& j, ApiResp& r) {
  JsonFields::RequireObject(j, "ApiResp");
  JsonFields::ReadText(j, "data", r.data);
  JsonFields::ReadInt(j, "code", r.code);
  JsonFields::ReadText(j, "message", r.message);
  JsonFields::ReadText(j, "description", r.description);
  JsonFields::ReadInt(j, "timestamp", r.timestamp);
}

int64_t NetClient::LocalTimeSpan() { return Master::Util::localTimeStampMill(); }

std::string NetClient::Sign(const std::string& body, const std::string& timestamp) {
  const std::string& key = AccountSettings::Get().signKey;
  return MD5Helper::CreateMD5(key + body + key + timestamp + key);
}

std::string NetClient::FormBody(const std::string& body) { return "request_data=" + PercentEncode(body); }

std::optional<NetClient::Envelope> NetClient::Seal(const std::string& json, std::string* why) {
  const auto fail = [why](std::string reason) -> std::optional<Envelope> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  const AccountSettings& settings = AccountSettings::Get();
  const std::string iv = AESHelper::GenerateIV(16);
  auto body = AESHelper::Encrypt(json, settings.aesKey, iv);
  if (!body) return fail("the built-in AES key is not 16 bytes");
  const auto key = crypto::RsaPublicKey::FromXml(settings.publicKeyXml);
  if (!key) return fail("the public key does not read: " + key.error());
  const auto sealedIv = key->Encrypt(crypto::Utf8::ToBytes(iv));
  if (!sealedIv) return fail("the IV does not encrypt: " + sealedIv.error());
  Envelope envelope;
  envelope.body = std::move(*body);
  envelope.rsaEncKey = crypto::Base64::Encode(*sealedIv);
  envelope.timestamp = std::to_string(LocalTimeSpan());
  envelope.sign = Sign(envelope.body, envelope.timestamp);
  return envelope;
}

std::optional<std::string> NetClient::OpenReply(const std::string& url, const std::string& text) {
  if (text.empty()) {
    LogInfo(std::string(kTag) + "收到接口:" + url + " \n 返回数据为空");
    return std::nullopt;
  }
  std::string why;
  const auto json = ReplyDecoder::Parse(text, &why);
  const auto reply = json ? ReplyDecoder::DecodeAs<ApiResp>(*json) : std::nullopt;
  if (!reply) {
    engine::Debug::LogError(std::string(kTag) + "收到接口:" + url + " \n reply is no ApiResp" +
                            (why.empty() ? "" : ": " + why));
    return std::nullopt;
  }
  if (reply->code != 200) {
    engine::Debug::LogError("NetClient--- 收到接口:" + url + " \n 错误码:" + std::to_string(reply->code) +
                            ", 错误信息:" + reply->description + ", " + reply->message);
    return std::nullopt;
  }
  auto plain = AESHelper::Decrypt(reply->data, AccountSettings::Get().responseIv);
  if (!plain) {
    engine::Debug::LogError(std::string(kTag) + "收到接口:" + url + " \n reply data does not decrypt");
    return std::nullopt;
  }
  LogInfo(std::string(kTag) + "收到接口:" + url + " \n 收到数据:" + LogMask::Json(*plain));
  return plain;
}

void NetClient::LogDecodeFailure(const std::string& url) {
  engine::Debug::LogError(std::string(kTag) + "收到接口:" + url + " \n reply data does not decode");
}

void NetClient::PostRaw(const std::string& url, const Parameters& parameters,
                        std::function<void(std::optional<std::string>)> onPlain) {
  const std::string json = parameters.dump();
  LogInfo(std::string(kTag) + "请求接口:" + url + " \n 请求参数:" + LogMask::Json(json));
  std::string why;
  const auto envelope = Seal(json, &why);
  if (!envelope) {
    engine::Debug::LogError(std::string(kTag) + "请求接口:" + url + " not sent: " + why);
    onPlain(std::nullopt);
    return;
  }
  auto request = engine::WebRequest::Post(url, FormBody(envelope->body), "application/x-www-form-urlencoded");
  request->timeout(kTimeoutSeconds);
  request->maxBodyBytes(ReplyDecoder::kMaxReplyBytes);
  request->SetRequestHeader(kVersionHeader, kVersionValue);
  request->SetRequestHeader(kRsaHeader, envelope->rsaEncKey);
  request->SetRequestHeader(kSignHeader, envelope->sign);
  request->SetRequestHeader(kTimestampHeader, envelope->timestamp);
  request->SetRequestHeader(kPostIdHeader, "0");
  if (const std::string& token = AccountSession::token(); !token.empty()) {
    request->SetRequestHeader(AccountSettings::Get().tokenHeader, token);
  }
  request->Send(
      [url, onPlain = std::move(onPlain)](engine::WebRequest& done) { onPlain(OpenReply(url, done.text())); });
}

}  // namespace account
