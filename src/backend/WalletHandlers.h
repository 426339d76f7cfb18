// Coins and the cloud save of an account (all account-bound).
#pragma once

#include "backend/Context.h"

namespace backend {

class WalletHandlers {
 public:
  explicit WalletHandlers(Context& context) : c_(context) {}

  Answer GetCoin(const Call& call);
  Answer AddCoin(const Call& call);
  Answer Upload(const Call& call);
  Answer Load(const Call& call);

 private:
  Answer Coins(int64_t accountId, int64_t coins);

  Context& c_;
};

}  // namespace backend
