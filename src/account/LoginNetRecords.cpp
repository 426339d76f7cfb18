#include "account/LoginNetRecords.h"

#include "account/JsonFields.h"

namespace account {
namespace {

OrderedJson Base(const LoginNetRequestDataBase& r) {
  OrderedJson j = OrderedJson::object();
  j["basic"] = r.basic;
  j["user_id"] = r.user_id ? OrderedJson(*r.user_id) : OrderedJson(nullptr);
  return j;
}

}  // namespace

void to_json(OrderedJson& j, const LoginNetRequestDataBase& r) { j = Base(r); }

void to_json(OrderedJson& j, const LoginNetSendLogin& r) {
  j = Base(r);
  j["email"] = r.email;
  j["password"] = r.password;
  j["phone"] = r.phone;
}

void to_json(OrderedJson& j, const LoginNetSendRegister& r) {
  j = Base(r);
  j["email"] = r.email;
  j["phone"] = r.phone;
  j["password"] = r.password;
}

void to_json(OrderedJson& j, const LoginNetSendResetPwd& r) {
  j = Base(r);
  j["captcha"] = r.captcha;
  j["email"] = r.email;
  j["newPassword"] = r.newPassword;
}

void to_json(OrderedJson& j, const LoginNetSendGetSecureCode& r) {
  j = Base(r);
  j["email"] = r.email;
}

void to_json(OrderedJson& j, const LoginNetSendVistorLogin& r) {
  j = Base(r);
  j["uuid"] = r.uuid;
  j["userId"] = r.userId;
  j["timeZone"] = r.timeZone;
}

void to_json(OrderedJson& j, const LoginNetGetGetCoin& r) {
  j = Base(r);
  j["goldCoin"] = r.goldCoin;
  j["userId"] = r.userId;
}

void to_json(OrderedJson& j, const DeleteAccount& r) { j = Base(r); }

void from_json(const nlohmann::json& j, LoginNetBackLogin& r) {
  JsonFields::RequireObject(j, "LoginNetBackLogin");
  JsonFields::ReadText(j, "id", r.id);
  JsonFields::ReadText(j, "liveUserId", r.liveUserId);
  JsonFields::ReadText(j, "token", r.token);
}

void from_json(const nlohmann::json& j, LoginNetBackVisitorLogin& r) {
  JsonFields::RequireObject(j, "LoginNetBackVisitorLogin");
  JsonFields::ReadText(j, "id", r.id);
  JsonFields::ReadText(j, "token", r.token);
}

void from_json(const nlohmann::json& j, LoginNetBackRefreshToken& r) {
  JsonFields::RequireObject(j, "LoginNetBackRefreshToken");
  JsonFields::ReadInt(j, "expireTime", r.expireTime);
  JsonFields::ReadText(j, "token", r.token);
}

void from_json(const nlohmann::json& j, LoginNetBackData& r) {
  JsonFields::RequireObject(j, "LoginNetBackData");
  JsonFields::ReadInt(j, "goldCoin", r.goldCoin);
  JsonFields::ReadInt(j, "userId", r.userId);
}

void from_json(const nlohmann::json& j, LoginNetBackRegister&) { JsonFields::RequireObject(j, "LoginNetBackRegister"); }
void from_json(const nlohmann::json& j, LoginNetBackResetPwd&) { JsonFields::RequireObject(j, "LoginNetBackResetPwd"); }
void from_json(const nlohmann::json& j, LoginEmpty&) { JsonFields::RequireObject(j, "LoginEmpty"); }

}  // namespace account
