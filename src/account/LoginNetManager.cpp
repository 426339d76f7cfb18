/*
 * Runs the account requests and keeps the state of the logged-in user. A request starts from a
 * record that is turned into a body and sent with a reply handler; the transfer itself runs in the
 * coroutine RequestRoutine, with one flag for a request under way. Successful replies update the
 * user id, the token and the stored preferences, and a log-in then picks the slot index bound to
 * its user id. Tips and gem counts go out through AccountHooks, where a hook that is not set is
 * skipped.
 */
#include "account/LoginNetManager.h"

#include <utility>

#include "account/AccountHooks.h"
#include "account/AccountSession.h"
#include "account/AccountSettings.h"
#include "account/BackendAddress.h"
#include "account/LastUser.h"
#include "account/NetClient.h"
#include "core/PlayerPrefsMgr.h"
#include "core/Util.h"
#include "core/base/SystemState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/WebRequest.h"
#include "sdk/Sdk.h"

namespace account {
namespace {

using Master::PlayerPrefsMgr;
using Master::Util;

struct InstanceSlot {
  LoginNetManager* instance = nullptr;
};

constexpr const char* kTag = "LoginNetManager";

void LogFailure(const std::string& url, int64_t status, const std::string& error) {
  // The format of the failure line: address, HTTP status, error text.
  Util::LogError(kTag, "Failed:" + url + ", code:" + std::to_string(status) + ", error:" + error);
}

}  // namespace

// Answers with the registered instance, else with the one on the host object, creating object and
// component as needed. DontDestroyOnLoad keeps the host, and so the session, across scene changes.
LoginNetManager& LoginNetManager::Instance() {
  auto& slot = Master::SystemState::Of<InstanceSlot>();
  if (slot.instance) return *slot.instance;
  engine::GameObject* host = engine::GameObject::Find(kWebPayObjectName);
  if (!host) {
    host = engine::GameObject::Create(kWebPayObjectName);
    engine::Object::DontDestroyOnLoad(host);
  }
  if (auto* existing = host->GetComponent<LoginNetManager>()) return *existing;
  return *host->AddComponent<LoginNetManager>();
}

void LoginNetManager::Awake() {
  Master::SystemState::Of<InstanceSlot>().instance = this;
  _urls = BuildLoginNetUrls(BackendAddress::Base());
}

void LoginNetManager::OnDestroy() {
  if (!Master::SystemState::Has<InstanceSlot>()) return;
  auto& slot = Master::SystemState::Of<InstanceSlot>();
  // A newer instance may hold the slot by now and must keep it.
  if (slot.instance == this) slot.instance = nullptr;
}

int64_t LoginNetManager::localTimeStamp() { return Util::localTimeStamp(); }
int64_t LoginNetManager::localTimeStampMill() { return Util::localTimeStampMill(); }

std::string LoginNetManager::GetTimeZone() {
  // Whole hours with a sign: 19800 s gives "+5", since the division drops the half hour, 0 gives
  // "0" and -18000 gives "-5".
  const int32_t hours = Util::UtcOffsetSeconds() / 3600;
  return hours > 0 ? "+" + std::to_string(hours) : std::to_string(hours);
}

nlohmann::ordered_json LoginNetManager::GetBasicData() {
  // The non-throwing parse yields a discarded value on bad text; callers then get an empty object
  // they can add to.
  auto header = nlohmann::ordered_json::parse(sdk::Sdk::GetHeader(), nullptr, false);
  if (header.is_discarded() || !header.is_object()) return nlohmann::ordered_json::object();
  return header;
}

void LoginNetManager::DoSendRequest(LoginNetType type, EncryptionData body, OnResponse onResponse, bool tips) {
  StartCoroutine(RequestRoutine(type, std::move(body), std::move(onResponse), tips));
}

engine::Routine LoginNetManager::RequestRoutine(LoginNetType type, EncryptionData body, OnResponse onResponse,
                                                bool tips) {
  // Set when the routine starts and cleared before the callback; SendLogin and several others
  // refuse to start while it is set.
  _isRequesting = true;
  auto& hooks = AccountHooks::Of();
  if (tips && hooks.showRequestingTips) hooks.showRequestingTips();
  const auto found = _urls.find(type);
  const std::string url = found == _urls.end() ? std::string() : found->second;
  // Stays empty on failure, which tells the callback that there is no reply; an empty reply body
  // is still a value.
  std::optional<std::string> bytes;
  if (url.empty()) {
    co_await engine::NextFrame{};  // the caller hears back later, as from a transfer
    _errorResponseCode = 0;
    LogFailure(url, 0, "no usable back-end address");
  } else {
    auto request = engine::WebRequest::Post(url, body.strData, "application/json");
    request->timeout(kRequestTimeoutSeconds);
    request->maxBodyBytes(ReplyDecoder::kMaxReplyBytes);
    if (const std::string& token = AccountSession::token(); !token.empty()) {
      request->SetRequestHeader(AccountSettings::Get().tokenHeader, token);
    }
    // The four headers go out together or, when the body carries no rsaEncKey, not at all.
    if (!body.rsaEncKey.empty()) {
      request->SetRequestHeader(NetClient::kVersionHeader, NetClient::kVersionValue);
      request->SetRequestHeader(NetClient::kRsaHeader, body.rsaEncKey);
      request->SetRequestHeader(NetClient::kSignHeader, body.sign);
      request->SetRequestHeader(NetClient::kTimestampHeader, body.strStamp);
    }
    request->Send();
    co_await request;
    if (request->result() == engine::WebResult::Success) {
      Util::LogDebug(kTag, "OK:" + url);
      bytes = request->text();
    } else {
      _errorResponseCode = request->responseCode();
      LogFailure(url, request->responseCode(), request->error());
    }
  }
  if (tips && hooks.hideRequestingTips) hooks.hideRequestingTips();
  // Cleared before the callback, so the callback may start the next request, as with a log-in
  // straight after a registration.
  _isRequesting = false;
  if (onResponse) onResponse(bytes);
}

bool LoginNetManager::SendRegisterAccount(const LoginNetSendRegister& data, OnFinish<LoginUntyped> onFinish) {
  LoginNetSendRegister record = data;
  return Send<LoginUntyped>(LoginNetType::Register, RequestDataToJson(&record), true,
                            [this, data, onFinish = std::move(onFinish)](const LoginNetResponseData<LoginUntyped>& r) {
                              if (r.isSuccess()) {
                                _account = data.email;
                                _phono = data.phone;
                                PlayerPrefsMgr::SignInSuccessUpdateKey();
                              }
                              if (onFinish) onFinish(r);
                            });
}

bool LoginNetManager::SendLogin(const LoginNetSendLogin& data, OnFinish<LoginNetBackLogin> onFinish, bool requestTips) {
  // A refused start returns false without calling onFinish, and the current user stays as is.
  if (_isRequesting) return false;
  _account = data.email;
  _phono = data.phone;
  // The former user id is dropped before sending, so after a failed log-in no id is left.
  _loginId.clear();
  ForgetSession();
  LoginNetSendLogin record = data;
  return Send<LoginNetBackLogin>(
      LoginNetType::Login, RequestDataToJson(&record), requestTips,
      [this, onFinish = std::move(onFinish)](const LoginNetResponseData<LoginNetBackLogin>& reply) {
        if (!reply.isSuccess()) {
          if (onFinish) onFinish(reply);
          return;
        }
        // The id is the key of the slot binding, so a success without one is handed on as the
        // Fallback reply instead.
        if (!reply.dataObject || reply.dataObject->id.empty()) {
          engine::Debug::LogError("LoginNetManager->log-in reply without a user id");
          if (onFinish) onFinish(LoginNetResponseData<LoginNetBackLogin>::Fallback());
          return;
        }
        _loginId = reply.dataObject->id;
        _liveUserId = reply.dataObject->liveUserId;
        AccountSession::token(reply.dataObject->token);
        // True means that a restart is scheduled: onFinish is not called then, and the recharge
        // check does not start.
        if (BindLoginSlot()) return;
        if (auto& start = AccountHooks::Of().startCheckWebRecharge) start(true);
        if (onFinish) onFinish(reply);
      });
}

// Binds the user id to a slot index. Example: an id stored with 3 while 1 is current makes 3
// current, schedules the restart and returns true. An unknown id with a user index of 2 is bound
// to 2, which becomes current, and the log-in goes on with false. An id already on the current
// slot changes no index.
bool LoginNetManager::BindLoginSlot() {
  const int32_t u = PlayerPrefsMgr::GetInt(kUserIndexKey, 1);
  // The user id itself is the preference key; 0 stands for an id without a binding.
  const int32_t a = PlayerPrefsMgr::GetInt(_loginId, 0);
  const int32_t c = PlayerPrefsMgr::GetInt(kCurLoginIndexKey, 0);
  PlayerPrefsMgr::SetString(kCurLoginIdKey, _loginId);
  if (a > 0 && a != c) {
    PlayerPrefsMgr::SetInt(_loginId, a);
    PlayerPrefsMgr::SetInt(kCurLoginIndexKey, a);
    // Saved before the restart is scheduled, so the new index is there for the next run.
    PlayerPrefsMgr::Save();
    StartCoroutine(RestartAfterDelay());
    return true;
  }
  if (a <= 0) {
    PlayerPrefsMgr::SetInt(_loginId, u);
    PlayerPrefsMgr::SetInt(kCurLoginIndexKey, u);
  }
  PlayerPrefsMgr::Save();
  return false;
}

engine::Routine LoginNetManager::RestartAfterDelay() {
  // Counts real time, so a paused or slowed game clock does not hold it up.
  co_await engine::WaitForSecondsRealtime{kRestartDelaySeconds};
  if (auto& reset = AccountHooks::Of().resetApp) {
    reset();
  } else {
    engine::Application::Restart();
  }
}

bool LoginNetManager::SendDeleteAccount(OnFinish<LoginUntyped> onFinish) {
  if (_isRequesting || !isLogin()) return false;
  DeleteAccount record;
  return Send<LoginUntyped>(LoginNetType::DeleteAccount, RequestDataToJson(&record), true,
                            [this, onFinish = std::move(onFinish)](const LoginNetResponseData<LoginUntyped>& r) {
                              if (r.isSuccess()) {
                                // A confirmed deletion also ends the local session and moves on to
                                // a fresh slot, as SendLogout does.
                                _loginId.clear();
                                ResetAccount();
                                NewSlot();
                              }
                              if (onFinish) onFinish(LoginNetResponseData<LoginUntyped>::CodeOnly(r.code));
                            });
}

bool LoginNetManager::SendVisitorLogin(OnFinish<LoginNetBackVisitorLogin> onFinish) {
  if (_isRequesting) return false;
  LoginNetSendVistorLogin record;
  record.uuid = sdk::Sdk::GetGaId();
  record.timeZone = GetTimeZone();
  // The last visitor id goes along with the request; a successful reply stores the id it brings
  // for the next time.
  record.userId = LastUser::GetLastVistorUserId();
  return Send<LoginNetBackVisitorLogin>(
      LoginNetType::VistorLogin, RequestDataToJson(&record), true,
      [this, onFinish = std::move(onFinish)](const LoginNetResponseData<LoginNetBackVisitorLogin>& reply) {
        if (reply.isSuccess()) {
          if (!reply.dataObject || reply.dataObject->id.empty()) {
            engine::Debug::LogError("LoginNetManager->visitor log-in reply without a user id");
            if (onFinish) onFinish(LoginNetResponseData<LoginNetBackVisitorLogin>::Fallback());
            return;
          }
          // A visitor gets no slot binding: BindLoginSlot is not called here and the current slot
          // stays.
          _loginId = reply.dataObject->id;
          AccountSession::token(reply.dataObject->token);
          LastUser::SetLastVistorUserId(_loginId);
          PlayerPrefsMgr::Save();
          OnLoginSuccessful();
        }
        if (onFinish) onFinish(reply);
      });
}

bool LoginNetManager::SendGetSecureCode(const LoginNetSendGetSecureCode& data, OnFinish<LoginEmpty> onFinish) {
  LoginNetSendGetSecureCode record = data;
  return Send<LoginEmpty>(LoginNetType::GetSecureCode, RequestDataToJson(&record), true, std::move(onFinish));
}

bool LoginNetManager::SendResetPwd(const LoginNetSendResetPwd& data, OnFinish<LoginNetBackResetPwd> onFinish) {
  LoginNetSendResetPwd record = data;
  return Send<LoginNetBackResetPwd>(LoginNetType::ResetPwd, RequestDataToJson(&record), true, std::move(onFinish));
}

bool LoginNetManager::SendRefreshToken(OnFinish<LoginNetBackRefreshToken> onFinish) {
  if (_isRequesting || !isLogin()) return false;
  LoginNetRequestDataBase record;
  return Send<LoginNetBackRefreshToken>(
      LoginNetType::RefreshToken, RequestDataToJson(&record), false,
      [onFinish = std::move(onFinish)](const LoginNetResponseData<LoginNetBackRefreshToken>& reply) {
        // A success without a token keeps the current one; the reply still goes to onFinish.
        if (reply.isSuccess() && reply.dataObject && !reply.dataObject->token.empty()) {
          AccountSession::token(reply.dataObject->token);
        }
        if (onFinish) onFinish(reply);
      });
}

void LoginNetManager::AddGoldHttp(int64_t gold) {
  if (!isLogin()) return;
  LoginNetGetGetCoin record;
  record.goldCoin = gold;
  record.userId = _loginId;
  Send<LoginUntyped>(LoginNetType::AddCoin, RequestDataToJson(&record), true,
                     [](const LoginNetResponseData<LoginUntyped>&) {});
}

bool LoginNetManager::SendLogout(OnFinish<LoginUntyped> onFinish) {
  if (_isRequesting || !isLogin()) return false;
  // Logs out locally, without a request, so onFinish runs before this method returns, with a fixed
  // 200.
  ResetAccount();
  NewSlot();
  if (onFinish) onFinish(LoginNetResponseData<LoginUntyped>::CodeOnly(200));
  return true;
}

// Does the local log-out and sends nothing; the delete request belongs to SendDeleteAccount.
bool LoginNetManager::SendAccountDeletion(OnFinish<LoginUntyped> onFinish) { return SendLogout(std::move(onFinish)); }

void LoginNetManager::QuiteLoginLastUser() {
  LoginNetSendLogin data;
  data.email = LastUser::GetLastUserAccount();
  data.phone = LastUser::GetLastUserPhone();
  data.password = LastUser::GetLastUserPwd();
  // Needs an e-mail or a phone number, and a password; otherwise there is nobody to log in and the
  // wallet is set to 0.
  if ((data.email.empty() && data.phone.empty()) || data.password.empty()) {
    SetGems(0);
    return;
  }
  const bool sent = SendLogin(
      data,
      [](const LoginNetResponseData<LoginNetBackLogin>& reply) {
        if (!reply.isSuccess()) {
          SetGems(0);
          return;
        }
        if (auto& getGemNum = AccountHooks::Of().getGemNum) {
          // A missing cloud count becomes 0 here, whereas LoginFlows::ApplyCloudGems leaves the
          // wallet alone.
          getGemNum([](std::optional<int32_t> gem) { SetGems(gem.value_or(0)); });
        }
      },
      false);
  if (!sent) Util::LogWarning(kTag, "QuiteLoginLastUser: another account request is in flight");
}

// Clears the user in memory and in the preferences, then the wallet and the recharge check.
// LoginQuit comes first and LoginQuitAfter last, after the save; a new step belongs between them.
void LoginNetManager::ResetAccount() {
  PlayerPrefsMgr::LoginQuit();
  _loginId.clear();
  _account.clear();
  _phono.clear();
  ForgetSession();
  for (const char* key : {kCurLoginIdKey, LastUser::kAccountKey, LastUser::kPasswordKey, LastUser::kPhoneKey}) {
    PlayerPrefsMgr::DeleteKey(key);
  }
  LastUser::SetLastUserAccount("");
  LastUser::SetLastUserPhone("");
  LastUser::SetLastUserPwd("");
  PlayerPrefsMgr::Save();
  SetGems(0);
  if (auto& stop = AccountHooks::Of().stopCheckWebRecharge) stop();
  PlayerPrefsMgr::LoginQuitAfter();
}

void LoginNetManager::NewSlot() {
  // With a user index of 1, both indexes become 2, so the next unknown id is bound to slot 2 in
  // BindLoginSlot.
  const int32_t u = PlayerPrefsMgr::GetInt(kUserIndexKey, 1);
  PlayerPrefsMgr::SetInt(kUserIndexKey, u + 1);
  PlayerPrefsMgr::SetInt(kCurLoginIndexKey, u + 1);
  PlayerPrefsMgr::Save();
}

void LoginNetManager::ForgetSession() { AccountSession::Forget(); }

void LoginNetManager::OnLoginError(const LoginNetSendLogin& sendData,
                                   const LoginNetResponseData<LoginNetBackLogin>& response) {
  // Other failures are left to the caller's own reply handler.
  if (!response.isEmailOrPwdError()) return;
  if (auto& open = AccountHooks::Of().openLoginError) open(sendData);
}

void LoginNetManager::OnLoginSuccessful() {
  if (auto& tips = AccountHooks::Of().showTips) tips("Login Successful");
}

void LoginNetManager::SetGems(int32_t gems) {
  if (auto& set = AccountHooks::Of().setGems2) set(gems);
}

}  // namespace account
