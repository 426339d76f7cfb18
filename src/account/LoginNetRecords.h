// Request records sent to the account server and the payload records of its replies.
// Request JSON keys are the field names, in declaration order (base fields first).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace account {

using OrderedJson = nlohmann::ordered_json;

struct LoginNetRequestDataBase {
  OrderedJson basic = OrderedJson::object();
  std::optional<std::string> user_id;  // null until a user is logged in
};

struct LoginNetSendLogin : LoginNetRequestDataBase {
  std::string email;
  std::string password;
  std::string phone;
};

struct LoginNetSendRegister : LoginNetRequestDataBase {
  std::string email;
  std::string phone;
  std::string password;
};

struct LoginNetSendResetPwd : LoginNetRequestDataBase {
  std::string captcha;
  std::string email;
  std::string newPassword;
};

struct LoginNetSendGetSecureCode : LoginNetRequestDataBase {
  std::string email;
};

struct LoginNetSendVistorLogin : LoginNetRequestDataBase {
  std::string uuid;
  std::string userId;
  std::string timeZone;
};

struct LoginNetGetGetCoin : LoginNetRequestDataBase {
  int64_t goldCoin = 0;
  std::string userId;
};

struct DeleteAccount : LoginNetRequestDataBase {};

void to_json(OrderedJson& j, const LoginNetRequestDataBase& r);
void to_json(OrderedJson& j, const LoginNetSendLogin& r);
void to_json(OrderedJson& j, const LoginNetSendRegister& r);
void to_json(OrderedJson& j, const LoginNetSendResetPwd& r);
void to_json(OrderedJson& j, const LoginNetSendGetSecureCode& r);
void to_json(OrderedJson& j, const LoginNetSendVistorLogin& r);
void to_json(OrderedJson& j, const LoginNetGetGetCoin& r);
void to_json(OrderedJson& j, const DeleteAccount& r);

// The log-in reply also carries the session token the client sends back on later requests.
struct LoginNetBackLogin {
  std::string id;
  std::string liveUserId;
  std::string token;
};

struct LoginNetBackVisitorLogin {
  std::string id;
  std::string token;
};

struct LoginNetBackRefreshToken : LoginNetRequestDataBase {
  int32_t expireTime = 0;
  std::string token;
};

struct LoginNetBackData {
  int32_t goldCoin = 0;
  int32_t userId = 0;
};

struct LoginNetBackRegister {};
struct LoginNetBackResetPwd {};
struct LoginEmpty {};

// Decoders throw ReplyFormatError on a value of the wrong kind.
void from_json(const nlohmann::json& j, LoginNetBackLogin& r);
void from_json(const nlohmann::json& j, LoginNetBackVisitorLogin& r);
void from_json(const nlohmann::json& j, LoginNetBackRefreshToken& r);
void from_json(const nlohmann::json& j, LoginNetBackData& r);
void from_json(const nlohmann::json& j, LoginNetBackRegister& r);
void from_json(const nlohmann::json& j, LoginNetBackResetPwd& r);
void from_json(const nlohmann::json& j, LoginEmpty& r);

}  // namespace account
