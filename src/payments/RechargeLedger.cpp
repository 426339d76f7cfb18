/*
 * Keeps an account's web orders in two PlayerPrefs texts of comma-separated ids. The constructor
 * reads both; BeginClaim, TakeForCredit and Drop change the lists in memory, and nothing is
 * written until Store. An order enters the claiming list, then either moves to the credited list
 * or is dropped.
 */
#include "payments/RechargeLedger.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/engine/PlayerPrefs.h"

namespace payments {
namespace {

// Written to the store directly, like the wallet's gems it goes with: the sign-in key move of
// PlayerPrefsMgr rewrites every key set through it.
using engine::PlayerPrefs;

// Empty and malformed pieces are skipped: "a,,b!,c" gives a and c. A valid id cannot hold a comma,
// so joined ids split back unchanged.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string id = text.substr(start, end - start);
    if (RechargeLedger::IsOrderId(id)) out.push_back(std::move(id));
    start = end + 1;
  }
  return out;
}

std::string Join(const std::vector<std::string>& ids) {
  std::string out;
  for (const auto& id : ids) {
    if (!out.empty()) out += ',';
    out += id;
  }
  return out;
}

bool Has(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// The keys use _accountId, which is declared first and therefore initialised before the two lists.
RechargeLedger::RechargeLedger(std::string accountId)
    : _accountId(std::move(accountId)),
      _claiming(Split(PlayerPrefs::GetString(kClaimingKey + _accountId))),
      _credited(Split(PlayerPrefs::GetString(kCreditedKey + _accountId))) {}

bool RechargeLedger::IsOrderId(const std::string& text) {
  if (text.empty() || text.size() > 64) return false;
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

bool RechargeLedger::IsCredited(const std::string& orderId) const { return Has(_credited, orderId); }

// With claiming {A, B}, credited {C} and listed {B, C, D, D}, the result is {B, D, A} and claiming
// becomes {A, B, D}.
std::vector<std::string> RechargeLedger::BeginClaim(const std::vector<std::string>& listed) {
  std::vector<std::string> now;
  for (const auto& id : listed) {
    if (!IsOrderId(id) || IsCredited(id) || Has(now, id)) continue;
    now.push_back(id);
  }
  for (const auto& id : _claiming) {
    if (!Has(now, id)) now.push_back(id);
  }
  for (const auto& id : now) {
    if (!Has(_claiming, id)) _claiming.push_back(id);
  }
  return now;
}

bool RechargeLedger::TakeForCredit(const std::string& orderId) {
  const auto it = std::find(_claiming.begin(), _claiming.end(), orderId);
  if (it == _claiming.end() || IsCredited(orderId)) return false;
  _claiming.erase(it);
  _credited.push_back(orderId);
  // Ids are appended, so the front is the oldest; the 513th credit pushes it out.
  if (_credited.size() > kCreditedKept) _credited.erase(_credited.begin());
  return true;
}

void RechargeLedger::Drop(const std::string& orderId) {
  _claiming.erase(std::remove(_claiming.begin(), _claiming.end(), orderId), _claiming.end());
}

void RechargeLedger::Store() const {
  PlayerPrefs::SetString(kClaimingKey + _accountId, Join(_claiming));
  PlayerPrefs::SetString(kCreditedKey + _accountId, Join(_credited));
}

}  // namespace payments
