// The account client: register, log-in (quiet at start), visitor log-in, password reset by
// security code, token refresh, coins, log-out and deletion over the account server's plain
// JSON protocol. Keeps the logged-in identity in memory and binds each account to a numbered
// local slot. One account request at a time: a second one is refused while one is in flight.
// Lives as a component of the persistent "WebPayObject" beside the web payment client.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "account/LoginNetRecords.h"
#include "account/LoginNetResponseData.h"
#include "account/LoginNetType.h"
#include "account/ReplyDecoder.h"
#include "core/base/SEventDispatch.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"

namespace account {

// The plain request wrapper around a record.
template <class T>
struct LoginNetRequestData {
  T requestData;
  std::string request_data;
  std::string sign;
  int64_t timestamp = 0;
};

class LoginNetManager : public engine::MonoBehaviour {
 public:
  static constexpr int32_t kProductId = 21028;
  static constexpr float kRequestTimeoutSeconds = 15;
  static constexpr float kRestartDelaySeconds = 1;
  static constexpr const char* kWebPayObjectName = "WebPayObject";
  static constexpr const char* kUserIndexKey = "user_index";
  static constexpr const char* kCurLoginIndexKey = "cur_login_index";
  static constexpr const char* kCurLoginIdKey = "cur_login_id";

  enum class EventType : int32_t { OnLogin = 0 };
  class Listener : public Master::SEventDispatch<EventType> {
   public:
    void OnLogin(const void* objKey, Action callback) { Add(objKey, EventType::OnLogin, std::move(callback)); }
  };

  // A request body and, for an enveloped one, its headers; account requests leave them empty.
  struct EncryptionData {
    std::string strData;
    std::string rsaEncKey;
    std::string sign;
    std::string strStamp;
  };
  struct AccountUserId {
    std::string account;
    std::string userId;
  };

  template <class T>
  using OnFinish = std::function<void(const LoginNetResponseData<T>&)>;
  // The response bytes of a finished request; none when the transfer failed.
  using OnResponse = std::function<void(const std::optional<std::string>&)>;

  // Made on first use, on the persistent "WebPayObject" (created when missing).
  static LoginNetManager& Instance();

  Listener listener;

  const std::string& loginId() const { return _loginId; }
  void loginId(std::string value) { _loginId = std::move(value); }
  const std::string& account() const { return _account; }
  void account(std::string value) { _account = std::move(value); }
  const std::string& phono() const { return _phono; }
  void phono(std::string value) { _phono = std::move(value); }
  const std::string& liveUserId() const { return _liveUserId; }
  int64_t errorResponseCode() const { return _errorResponseCode; }
  bool isRequesting() const { return _isRequesting; }
  bool isLogin() const { return !_loginId.empty(); }
  bool isSignUpOK() const { return !_account.empty(); }
  static int64_t localTimeStamp();
  static int64_t localTimeStampMill();
  const std::map<LoginNetType, std::string>& urls() const { return _urls; }

  // Each returns false, sending nothing, while another account request is in flight (and, for
  // deletion, log-out and token refresh, when nobody is logged in); true once the request started.
  bool SendRegisterAccount(const LoginNetSendRegister& data, OnFinish<LoginUntyped> onFinish);
  bool SendLogin(const LoginNetSendLogin& data, OnFinish<LoginNetBackLogin> onFinish, bool requestTips = true);
  bool SendDeleteAccount(OnFinish<LoginUntyped> onFinish);
  bool SendVisitorLogin(OnFinish<LoginNetBackVisitorLogin> onFinish);
  bool SendGetSecureCode(const LoginNetSendGetSecureCode& data, OnFinish<LoginEmpty> onFinish);
  bool SendResetPwd(const LoginNetSendResetPwd& data, OnFinish<LoginNetBackResetPwd> onFinish);
  bool SendRefreshToken(OnFinish<LoginNetBackRefreshToken> onFinish);
  void AddGoldHttp(int64_t gold);
  // Local: no request; code 200.
  bool SendLogout(OnFinish<LoginUntyped> onFinish);
  bool SendAccountDeletion(OnFinish<LoginUntyped> onFinish);

  // The quiet log-in of the last user, once at start.
  void QuiteLoginLastUser();
  void ResetAccount();
  void OnLoginError(const LoginNetSendLogin& sendData, const LoginNetResponseData<LoginNetBackLogin>& response);
  void OnLoginSuccessful();
  static std::string GetTimeZone();
  // The SDK facade's header document as a map; empty when it is no JSON object.
  static nlohmann::ordered_json GetBasicData();

  template <class T>
  static std::optional<T> DecryptData(const nlohmann::json& value) {
    return ReplyDecoder::DecryptData<T>(value);
  }
  template <class T>
  static LoginNetResponseData<T> ByteToResponseData(const std::optional<std::string>& bytes) {
    return ReplyDecoder::ByteToResponseData<T>(bytes);
  }
  // Stamps the record with the basic data and the user id, wraps and encodes it.
  template <class T>
  EncryptionData RequestDataToJson(T* record) const;
  // Starts the request routine; `onResponse` runs when it ends. No guard of its own.
  void DoSendRequest(LoginNetType type, EncryptionData body, OnResponse onResponse, bool tips);

  void Awake() override;
  void OnDestroy() override;

 private:
  template <class T>
  bool Send(LoginNetType type, const EncryptionData& body, bool tips, OnFinish<T> onReply);
  engine::Routine RequestRoutine(LoginNetType type, EncryptionData body, OnResponse onResponse, bool tips);
  engine::Routine RestartAfterDelay();
  // Slot binding of a log-in reply; true when the account owns another slot (restart follows).
  bool BindLoginSlot();
  void NewSlot();
  void ForgetSession();
  static void SetGems(int32_t gems);

  std::map<LoginNetType, std::string> _urls;
  std::string _loginId;
  std::string _account;
  std::string _phono;
  std::string _liveUserId;
  int64_t _errorResponseCode = 0;
  bool _isRequesting = false;
};

template <class T>
LoginNetManager::EncryptionData LoginNetManager::RequestDataToJson(T* record) const {
  LoginNetRequestData<OrderedJson> wrapper;
  if (record) {
    record->basic = OrderedJson{{"product_id", kProductId}};
    if (!_loginId.empty()) record->user_id = _loginId;
    wrapper.requestData = *record;
  }
  OrderedJson json = OrderedJson::object();
  json["requestData"] = wrapper.requestData;
  json["request_data"] = wrapper.request_data;
  json["sign"] = wrapper.sign;
  json["timestamp"] = wrapper.timestamp;
  return EncryptionData{json.dump(), {}, {}, {}};
}

template <class T>
bool LoginNetManager::Send(LoginNetType type, const EncryptionData& body, bool tips, OnFinish<T> onReply) {
  if (_isRequesting) return false;
  DoSendRequest(
      type, body,
      [onReply = std::move(onReply)](const std::optional<std::string>& bytes) {
        onReply(ByteToResponseData<T>(bytes));
      },
      tips);
  return true;
}

}  // namespace account
