// The account client against the reference back end over loopback HTTP.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "account/AccountSession.h"
#include "account/LastUser.h"
#include "backend/storage/Storage.h"
#include "core/PlayerPrefsMgr.h"
#include "platform/engine/Runtime.h"

namespace accounttest {
namespace {

using account::LoginNetBackData;
using account::LoginNetBackLogin;
using account::LoginNetGetGetCoin;
using account::LoginNetType;
using account::LoginUntyped;
using Master::PlayerPrefsMgr;
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

using AccountServerTest = ServerFixture;

// The wallet goes up under "data" but comes back under "clientData" when loaded, so checks on a
// loaded save use the other key. The ordered JSON type keeps the keys in the order written here.
OrderedJson CloudSave(const std::string& userId, int32_t gem) {
  return OrderedJson{{"userId", userId}, {"data", {{"wallet", {{"gem", gem}}}}}, {"basic", {{"product_id", 21028}}}};
}
OrderedJson CloudLoad(const std::string& userId) {
  return OrderedJson{{"userId", userId}, {"basic", {{"product_id", 21028}}}};
}
// One record type serves both coin requests: GetCoin callers leave `gold` at 0, AddCoin callers
// pass the amount to add.
LoginNetGetGetCoin Coins(const std::string& userId, int64_t gold = 0) {
  LoginNetGetGetCoin record;
  record.userId = userId;
  record.goldCoin = gold;
  return record;
}

// Takes one account through registration, log-in, coins, cloud save, log-out, a second log-in and
// deletion. Each step uses the state the previous one left, so the order cannot be changed freely.
TEST_F(AccountServerTest, RoadFromRegistrationToDeletion) {
  ASSERT_TRUE(Register("road@example.com", "correct-horse").isSuccess());
  EXPECT_EQ(manager().account(), "road@example.com");
  EXPECT_FALSE(manager().isLogin());  // registration does not log in

  const auto login = Login("road@example.com", "correct-horse");
  ASSERT_TRUE(login.isSuccess());
  // Kept in a local because the id is needed after the log-out, when the test asks for the old
  // account's data without a token.
  const std::string id = manager().loginId();
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(manager().liveUserId(), id);
  EXPECT_FALSE(account::AccountSession::token().empty());
  // The first log-in on this device binds the account to the current "user_index".
  EXPECT_EQ(PlayerPrefsMgr::GetInt(id), 1);
  EXPECT_EQ(PlayerPrefsMgr::GetInt("cur_login_index"), 1);
  EXPECT_EQ(PlayerPrefsMgr::GetString("cur_login_id"), id);
  EXPECT_EQ(rechargeStarts, std::vector<bool>{true});

  // AddGoldHttp is given no callback, so the end of the transfer is seen by polling
  // isRequesting().
  manager().AddGoldHttp(25);
  ASSERT_TRUE(StepUntil([&] { return !manager().isRequesting(); }));
  const auto coins = Plain<LoginNetBackData>(LoginNetType::GetCoin, Coins(id));
  ASSERT_TRUE(coins.isSuccess());
  // The new total appears twice, in the data object and on the reply itself, and both have to say
  // 25.
  EXPECT_EQ(coins.dataObject->goldCoin, 25);
  EXPECT_EQ(coins.goldCoin, 25);

  EXPECT_TRUE(Envelope<Json>(LoginNetType::UpLoadData, CloudSave(id, 42)).first);
  const auto [loaded, save] = Envelope<Json>(LoginNetType::LoadData, CloudLoad(id));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(save["clientData"]["wallet"]["gem"], 42);
  EXPECT_TRUE(log.Contains("NetClient--- 请求接口:" + manager().urls().at(LoginNetType::LoadData) + " \n 请求参数:"));
  EXPECT_TRUE(log.Contains("\n 收到数据:{\"clientData\":{\"wallet\":{\"gem\":42}}}"));

  const auto out = Await<LoginUntyped>([&](auto done) { return manager().SendLogout(done); });
  EXPECT_EQ(out.code, 200);
  EXPECT_FALSE(manager().isLogin());
  EXPECT_EQ(account::AccountSession::token(), "");
  // Log-out moves the device from slot 1 to slot 2 while the account stays bound to slot 1. The
  // second log-in below depends on that mismatch.
  EXPECT_EQ(PlayerPrefsMgr::GetInt("cur_login_index"), 2);
  EXPECT_EQ(rechargeStops, 1);
  // Without the token the old id's data is out of reach.
  EXPECT_TRUE(Plain<LoginNetBackData>(LoginNetType::GetCoin, Coins(id)).isRejectLogin());
  EXPECT_FALSE(Envelope<Json>(LoginNetType::LoadData, CloudLoad(id)).first);

  // Logging in again from slot 2: the account owns slot 1, so the app restarts into it.
  int calls = 0;
  // Waits on isRequesting() instead of the callback: a log-in that switches slots does not call
  // back, so waiting for `calls` to change would use up all of StepUntil's frames and then fail.
  account::LoginNetSendLogin again;
  again.email = "road@example.com";
  again.password = "correct-horse";
  ASSERT_TRUE(manager().SendLogin(again, [&](const auto&) { ++calls; }));
  ASSERT_TRUE(StepUntil([&] { return !manager().isRequesting(); }));
  ASSERT_TRUE(manager().isLogin());
  EXPECT_EQ(PlayerPrefsMgr::GetInt("cur_login_index"), 1);

  const auto deleted = Await<LoginUntyped>([&](auto done) { return manager().SendDeleteAccount(done); });
  EXPECT_EQ(deleted.code, 200);
  EXPECT_EQ(deleted.message, "");
  EXPECT_FALSE(manager().isLogin());
  EXPECT_EQ(account::AccountSession::token(), "");
  const auto gone = Login("road@example.com", "correct-horse");
  // A deleted account answers with the same code as a wrong password, 1002102.
  EXPECT_EQ(gone.code, 1002102);
  // Checked last, so that the frames stepped for the deletion and the failed log-in also gave a
  // late callback its chance to run.
  EXPECT_EQ(calls, 0);
}

TEST_F(AccountServerTest, AnAccountBoundToAnotherSlotRestartsTheAppAndNeverCallsBack) {
  ASSERT_TRUE(Register("slots@example.com", "correct-horse").isSuccess());
  ASSERT_TRUE(Login("slots@example.com", "correct-horse").isSuccess());
  const std::string id = manager().loginId();
  // Sets up the mismatch by hand: the account is bound to slot 3 while the device stands on slot
  // 2. The next log-in must move the device to 3 and leave the binding as it is.
  PlayerPrefsMgr::SetInt(id, 3);
  PlayerPrefsMgr::SetInt("cur_login_index", 2);
  // The first log-in has already recorded a start. Clearing the list means an entry found at the
  // end can only come from the second log-in.
  rechargeStarts.clear();

  int calls = 0;
  account::LoginNetSendLogin data;
  data.email = "slots@example.com";
  data.password = "correct-horse";
  ASSERT_TRUE(manager().SendLogin(data, [&](const auto&) { ++calls; }));
  ASSERT_TRUE(StepUntil([&] { return !manager().isRequesting(); }));
  EXPECT_EQ(PlayerPrefsMgr::GetInt("cur_login_index"), 3);
  EXPECT_EQ(PlayerPrefsMgr::GetInt(id), 3);
  EXPECT_FALSE(runtime->restartRequested());
  // Each frame is 1 ms of simulated time, so 990 frames make 0.99 s and 20 more make 1.01 s. The
  // restart request has to fall between the two, however long the frames take in real time.
  StepFrames(990);  // just under a second
  EXPECT_FALSE(runtime->restartRequested());
  StepFrames(20);
  EXPECT_TRUE(runtime->restartRequested());
  // More frames after the restart request, so that a callback or recharge start that was merely
  // delayed would still be noticed.
  StepFrames(100);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(rechargeStarts.empty());
}

// Pairs each refusal code with the predicate that must recognise it: 1002102 with
// isEmailOrPwdError, 1002203 with isForceLogin, 1002503 with isRejectLogin. The negative checks
// make sure a forced or rejected log-in is not taken for a wrong password.
TEST_F(AccountServerTest, RefusalsGiveTheirCodes) {
  ASSERT_TRUE(Register("codes@example.com", "correct-horse").isSuccess());

  const auto wrong = Login("codes@example.com", "wrong-horse");
  EXPECT_EQ(wrong.code, 1002102);
  EXPECT_TRUE(wrong.isEmailOrPwdError());
  EXPECT_FALSE(manager().isLogin());

  // A visitor who registers keeps the id; a visitor log-in for it is then a forced log-in.
  const auto visitor =
      Await<account::LoginNetBackVisitorLogin>([&](auto done) { return manager().SendVisitorLogin(done); });
  ASSERT_TRUE(visitor.isSuccess());
  // Also used at the end of the test, as an id that the other account's token does not cover.
  const std::string visitorId = manager().loginId();
  EXPECT_EQ(account::LastUser::GetLastVistorUserId(), visitorId);
  account::LoginNetSendRegister credentials;
  credentials.email = "visitor@example.com";
  credentials.password = "correct-horse";
  ASSERT_TRUE(
      Await<LoginUntyped>([&](auto done) { return manager().SendRegisterAccount(credentials, done); }).isSuccess());
  const auto forced =
      Await<account::LoginNetBackVisitorLogin>([&](auto done) { return manager().SendVisitorLogin(done); });
  EXPECT_EQ(forced.code, 1002203);
  EXPECT_TRUE(forced.isForceLogin());
  EXPECT_FALSE(forced.isEmailOrPwdError());

  // A request for an id the token does not belong to is rejected.
  ASSERT_TRUE(Login("codes@example.com", "correct-horse").isSuccess());
  manager().loginId(visitorId);
  const auto rejected = Plain<LoginNetBackData>(LoginNetType::GetCoin, Coins(visitorId));
  EXPECT_EQ(rejected.code, 1002503);
  EXPECT_TRUE(rejected.isRejectLogin());
  EXPECT_FALSE(rejected.isEmailOrPwdError());
}

TEST_F(AccountServerTest, ASecondRequestWhileOneIsInFlightIsRefusedAndNotSent) {
  ASSERT_TRUE(Register("busy@example.com", "correct-horse").isSuccess());
  account::LoginNetSendLogin data;
  data.email = "busy@example.com";
  data.password = "correct-horse";
  int first = 0;
  int second = 0;
  // No frame is stepped between these three calls, so the last two find the first still in flight.
  // A refused call reports it through its return value alone; `second` counts the callbacks of
  // both and must stay 0.
  ASSERT_TRUE(manager().SendLogin(data, [&](const auto&) { ++first; }));
  EXPECT_FALSE(manager().SendLogin(data, [&](const auto&) { ++second; }));
  EXPECT_FALSE(manager().SendGetSecureCode({}, [&](const auto&) { ++second; }));
  ASSERT_TRUE(StepUntil([&] { return first == 1; }));
  // The server logs a request after answering it.
  ASSERT_TRUE(StepUntil([&] { return AccessCount("/hpay/sys/login") >= 1; }));
  // Gives a second request, had one been sent, time to reach the access log. Without these frames
  // the count of 1 could simply be early.
  StepFrames(50);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(AccessCount("/hpay/sys/login"), 1u);
  EXPECT_EQ(AccessCount("/hpay/sys/password/find"), 0u);
}

TEST_F(AccountServerTest, QuietLogInWithRememberedCredentialsTakesTheCloudGems) {
  ASSERT_TRUE(Register("quiet@example.com", "correct-horse").isSuccess());
  ASSERT_TRUE(Login("quiet@example.com", "correct-horse").isSuccess());
  const std::string id = manager().loginId();
  ASSERT_TRUE(Envelope<Json>(LoginNetType::UpLoadData, CloudSave(id, 17)).first);
  // What the web payment client's GetGemNum does, over the real envelope.
  account::AccountHooks::Of().getGemNum = [this](std::function<void(std::optional<int32_t>)> done) {
    // The id is read when the hook runs, not when it is installed. That matters because the test
    // clears the id below and the quiet log-in sets it again before the gems are fetched.
    account::NetClient::PostWithUrl<Json>(
        manager().urls().at(LoginNetType::LoadData), CloudLoad(manager().loginId()), [done](bool ok, Json save) {
          // A failed load leaves `done` uncalled, so `gems` stays empty and the wait below fails
          // instead of passing on a default value.
          if (!ok) return;
          // On a non-const value, nlohmann's operator[] with a pointer fills in missing steps as
          // null. A save without a wallet therefore yields null, fails is_number() and is passed
          // on as nullopt.
          const auto gem = save["/clientData/wallet/gem"_json_pointer];
          done(gem.is_number() ? std::optional<int32_t>(gem.get<int32_t>()) : std::nullopt);
        });
  };
  // With the id cleared, the later comparison with `id` shows that the quiet log-in itself
  // restored it.
  manager().loginId("");
  account::LastUser::SetLastUserAccount("quiet@example.com");
  account::LastUser::SetLastUserPwd("correct-horse");

  manager().QuiteLoginLastUser();
  EXPECT_TRUE(manager().isRequesting());
  ASSERT_TRUE(StepUntil([&] { return gems.has_value(); }));
  EXPECT_EQ(gems, 17);
  EXPECT_EQ(manager().loginId(), id);

  // A remembered password the server no longer accepts leaves the wallet at 0.
  gems.reset();
  account::LastUser::SetLastUserPwd("stale-horse");
  manager().QuiteLoginLastUser();
  // This wait relies on the reset above: with the earlier 17 still in `gems` it would end at once,
  // before the refused log-in had answered.
  ASSERT_TRUE(StepUntil([&] { return gems.has_value(); }));
  EXPECT_EQ(gems, 0);
  EXPECT_FALSE(manager().isLogin());
}

TEST_F(AccountServerTest, QuietLogInWithoutRememberedCredentialsSendsNothing) {
  manager().QuiteLoginLastUser();
  // Checked before any frame is stepped: with nothing remembered, the answer of 0 is given within
  // the call itself.
  EXPECT_EQ(gems, 0);
  EXPECT_FALSE(manager().isRequesting());
  StepFrames(20);
  EXPECT_EQ(AccessCount("/hpay/sys/login"), 0u);
}

TEST_F(AccountServerTest, TokenRefreshReplacesTheTokenAndRetiresTheOldOne) {
  ASSERT_TRUE(Register("fresh@example.com", "correct-horse").isSuccess());
  ASSERT_TRUE(Login("fresh@example.com", "correct-horse").isSuccess());
  const std::string id = manager().loginId();
  const std::string old = account::AccountSession::token();
  const auto refreshed =
      Await<account::LoginNetBackRefreshToken>([&](auto done) { return manager().SendRefreshToken(done); });
  ASSERT_TRUE(refreshed.isSuccess());
  EXPECT_NE(account::AccountSession::token(), old);
  EXPECT_EQ(account::AccountSession::token(), refreshed.dataObject->token);
  EXPECT_TRUE(Plain<LoginNetBackData>(LoginNetType::GetCoin, Coins(id)).isSuccess());
  // Puts the replaced token back by hand. The server answers 1002501 for it, whereas a current
  // token that names someone else's id gets 1002503.
  account::AccountSession::token(old);
  EXPECT_EQ(Plain<LoginNetBackData>(LoginNetType::GetCoin, Coins(id)).code, 1002501);
}

TEST_F(AccountServerTest, OneAccountCannotReadOrChangeAnothersData) {
  ASSERT_TRUE(Register("alice@example.com", "correct-horse").isSuccess());
  ASSERT_TRUE(Register("bob@example.com", "battery-staple").isSuccess());
  ASSERT_TRUE(Login("bob@example.com", "battery-staple").isSuccess());
  const std::string bob = manager().loginId();
  // Bob's 9 coins and 5 gems are the baseline that the storage checks at the end compare against.
  manager().AddGoldHttp(9);
  ASSERT_TRUE(StepUntil([&] { return !manager().isRequesting(); }));
  ASSERT_TRUE(Envelope<Json>(LoginNetType::UpLoadData, CloudSave(bob, 5)).first);

  ASSERT_TRUE(Login("alice@example.com", "correct-horse").isSuccess());
  const std::string alice = manager().loginId();
  // Plain requests with Alice's token: naming Bob beside Alice, and naming Bob alone.
  for (const std::string& named : {alice, bob}) {
    // The record names Bob in both rounds; only the id held by the client changes, first Alice and
    // then Bob. The token is Alice's throughout.
    manager().loginId(named);
    EXPECT_FALSE(Plain<LoginNetBackData>(LoginNetType::GetCoin, Coins(bob)).isSuccess()) << named;
    EXPECT_FALSE(Plain<LoginUntyped>(LoginNetType::AddCoin, Coins(bob, 1000)).isSuccess()) << named;
  }
  // The loop leaves the client's id at Bob, so this request names Bob alone. The exact code shows
  // that the refusal is about the id and not some other failure.
  EXPECT_EQ(Plain<LoginNetBackData>(LoginNetType::GetCoin, Coins(bob)).code, 1002503);
  // Enveloped requests.
  EXPECT_FALSE(Envelope<Json>(LoginNetType::LoadData, CloudLoad(bob)).first);
  EXPECT_FALSE(Envelope<Json>(LoginNetType::UpLoadData, CloudSave(bob, 999)).first);
  EXPECT_TRUE(log.Contains("错误码:1002503"));

  const int64_t bobId = std::stoll(bob);
  // Reads the storage directly, because a refused reply does not prove that nothing was written.
  // The attempts were to add 1000 coins and to save 999 gems; 9 and 5 must still be there.
  EXPECT_EQ(server->storage().GetCoins(bobId), 9);
  EXPECT_EQ(Json::parse(server->storage().GetCloudData(bobId).value())["wallet"]["gem"], 5);
}

TEST_F(AccountServerTest, APasswordIsResetWithTheMailedSecurityCode) {
  ASSERT_TRUE(Register("reset@example.com", "correct-horse").isSuccess());
  account::LoginNetSendGetSecureCode ask;
  ask.email = "reset@example.com";
  ASSERT_TRUE(
      Await<account::LoginEmpty>([&](auto done) { return manager().SendGetSecureCode(ask, done); }).isSuccess());
  const auto mail = server->Outbox("reset@example.com");
  ASSERT_EQ(mail.size(), 1u);

  account::LoginNetSendResetPwd reset;
  reset.email = "reset@example.com";
  reset.newPassword = "new-battery";
  // Always differs from the mailed code: "0000" normally, or "1111" when "0000" is the code that
  // was mailed.
  reset.captcha = mail.back().code == "0000" ? "1111" : "0000";
  const auto wrong =
      Await<account::LoginNetBackResetPwd>([&](auto done) { return manager().SendResetPwd(reset, done); });
  EXPECT_EQ(wrong.code, 1002201);
  EXPECT_FALSE(wrong.message.empty());
  // The mailed code still works after a wrong attempt, so one mistyped code does not force the
  // user to ask for another mail.
  reset.captcha = mail.back().code;
  EXPECT_TRUE(
      Await<account::LoginNetBackResetPwd>([&](auto done) { return manager().SendResetPwd(reset, done); }).isSuccess());
  // Both halves are needed: the old password must stop working and the new one must start.
  EXPECT_EQ(Login("reset@example.com", "correct-horse").code, 1002102);
  EXPECT_TRUE(Login("reset@example.com", "new-battery").isSuccess());
}

TEST_F(AccountServerTest, WaitingTipsShowForScreenRequestsOnly) {
  int shown = 0;
  int hidden = 0;
  std::vector<std::string> tips;
  auto& hooks = account::AccountHooks::Of();
  hooks.showRequestingTips = [&] { ++shown; };
  hooks.hideRequestingTips = [&] {
    ++hidden;
    // Compared at the moment of hiding, not only at the end: a hide that comes without its own
    // show makes `hidden` larger than `shown` here, even if later calls would even the totals out.
    EXPECT_EQ(hidden, shown);
  };
  hooks.showTips = [&](const std::string& text) { tips.push_back(text); };

  ASSERT_TRUE(Register("tips@example.com", "correct-horse").isSuccess());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);
  account::LastUser::SetLastUserAccount("tips@example.com");
  account::LastUser::SetLastUserPwd("correct-horse");
  manager().QuiteLoginLastUser();
  ASSERT_TRUE(StepUntil([&] { return !manager().isRequesting(); }));
  EXPECT_TRUE(manager().isLogin());
  ASSERT_TRUE(Await<account::LoginNetBackRefreshToken>([&](auto done) {
                return manager().SendRefreshToken(done);
              }).isSuccess());
  EXPECT_EQ(shown, 1);  // neither the quiet log-in nor the refresh shows them
  EXPECT_TRUE(tips.empty());

  ASSERT_TRUE(Await<account::LoginNetBackVisitorLogin>([&](auto done) {
                return manager().SendVisitorLogin(done);
              }).isSuccess());
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(hidden, 2);
  // `tips` was still empty before the visitor log-in, so this one text comes from that log-in
  // alone.
  EXPECT_EQ(tips, std::vector<std::string>{"Login Successful"});
}

TEST_F(AccountServerTest, AStoppedServerGivesMinusOneWithAnEmptyMessage) {
  server->Stop();
  const auto reply = Login("nobody@example.com", "correct-horse");
  // With no server to answer there is no code to pass on, so the client supplies -1 and leaves the
  // message empty.
  EXPECT_EQ(reply.code, -1);
  EXPECT_EQ(reply.message, "");
  EXPECT_TRUE(log.Contains("LoginNetManager->Failed:" + manager().urls().at(LoginNetType::Login)));
  // The envelope path has no reply record to carry a code: it reports the failure as false with a
  // null value and leaves the reason in the log. The id "1" is arbitrary, as nothing is there to
  // read it.
  const auto [ok, value] = Envelope<Json>(LoginNetType::LoadData, CloudLoad("1"));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(value.is_null());
  EXPECT_TRUE(log.Contains("返回数据为空"));
}

}  // namespace
}  // namespace accounttest
