/*
 * Answers the coin and cloud-save requests of one account. Each handler takes the account from the
 * Call, validates the fields it needs, makes one storage call and turns an empty or false result
 * into a refusal. Both coin handlers finish through Coins, so their replies have the same shape.
 */
#include "backend/WalletHandlers.h"

#include <limits>

#include "backend/Fields.h"

namespace backend {

namespace {

constexpr size_t kMaxCloudData = 64 * 1024;

// Saturates instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would give a
// negative number.
int32_t Clamp32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

Answer WalletHandlers::Coins(int64_t accountId, int64_t coins) {
  Json data = Json::object();
  data["goldCoin"] = Clamp32(coins);
  data["userId"] = Clamp32(accountId);
  Answer answer = Answer::Ok(std::move(data));
  // The JSON carries the clamped balance, while this field keeps the full 64-bit value.
  answer.goldCoin = coins;
  return answer;
}

Answer WalletHandlers::GetCoin(const Call& call) {
  auto coins = c_.storage.GetCoins(call.accountId);
  if (!coins) return Answer::Refuse(ResultCode::TokenMissing, "account gone");
  return Coins(call.accountId, *coins);
}

Answer WalletHandlers::AddCoin(const Call& call) {
  auto delta = IntegerField(call.record, "goldCoin");
  if (!delta) return Answer::Refuse(ResultCode::BadRequest, "goldCoin missing");
  // The amount is signed, so a negative one spends coins. Both limits, plus and minus
  // 1099511627776, are themselves accepted.
  if (*delta < -(int64_t{1} << 40) || *delta > (int64_t{1} << 40))
    return Answer::Refuse(ResultCode::BadRequest, "goldCoin out of range");
  auto coins = c_.storage.AddCoins(call.accountId, *delta);
  if (!coins) return Answer::Refuse(ResultCode::BadRequest, "Not enough coins");
  return Coins(call.accountId, *coins);
}

Answer WalletHandlers::Upload(const Call& call) {
  auto found = call.record.find("data");
  if (found == call.record.end() || !found->is_object())
    return Answer::Refuse(ResultCode::BadRequest, "data missing or not an object");
  // The limit applies to the re-serialized text that gets stored, so whitespace in the request
  // does not count.
  std::string text = found->dump();
  if (text.size() > kMaxCloudData) return Answer::Refuse(ResultCode::BadRequest, "data too large");
  if (!c_.storage.PutCloudData(call.accountId, text, call.nowMs))
    return Answer::Refuse(ResultCode::TokenMissing, "account gone");
  return Answer::Ok();
}

Answer WalletHandlers::Load(const Call& call) {
  Json data = Json::object();
  if (auto stored = c_.storage.GetCloudData(call.accountId)) {
    // The false argument turns off exceptions: unreadable text gives a discarded value, which is
    // not an object. The reply is then Ok without "clientData", just as for an account with no
    // save.
    Json parsed = Json::parse(*stored, nullptr, false);
    if (parsed.is_object()) data["clientData"] = std::move(parsed);
  }
  return Answer::Ok(std::move(data));
}

}  // namespace backend
