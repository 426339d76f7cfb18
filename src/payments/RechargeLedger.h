// The durable record of one account's web orders on their way into the wallet: the orders a
// claim was sent for and not yet credited ("web_pay_claiming_" + id), and the most recent
// credited orders ("web_pay_credited_" + id). Both are written in the same store flush as the
// gems they stand for, so a claim answered twice, a lost claim reply or a kill before the save
// never credits an order twice or drops it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace payments {

class RechargeLedger {
 public:
  static constexpr const char* kClaimingKey = "web_pay_claiming_";
  static constexpr const char* kCreditedKey = "web_pay_credited_";
  // Credited ids kept: far more than a claim reply can still name once credited.
  static constexpr size_t kCreditedKept = 512;

  // Reads the account's stored sets.
  explicit RechargeLedger(std::string accountId);

  // Adds the listed orders that were not credited yet to the claiming set; gives every order to
  // claim now: those and the ones an earlier claim left unfinished, in that order.
  std::vector<std::string> BeginClaim(const std::vector<std::string>& listed);
  // True once for an order in the claiming set and not credited: it moves to the credited set.
  bool TakeForCredit(const std::string& orderId);
  // Forgets an order the back end refused.
  void Drop(const std::string& orderId);
  // Writes both sets to the store (the caller saves).
  void Store() const;

  const std::vector<std::string>& claiming() const { return _claiming; }
  const std::vector<std::string>& credited() const { return _credited; }
  // Order ids are short texts of letters, digits, "-" and "_"; anything else is never stored.
  static bool IsOrderId(const std::string& text);

 private:
  bool IsCredited(const std::string& orderId) const;

  std::string _accountId;
  std::vector<std::string> _claiming;
  std::vector<std::string> _credited;
};

}  // namespace payments
