// Password reset by security code: the code goes to the outbox (the mail a person reads), the
// reset checks it once, within its lifetime and a few tries.
#pragma once

#include "backend/Context.h"

namespace backend {

class PasswordReset {
 public:
  explicit PasswordReset(Context& context) : c_(context) {}

  Answer SendCode(const Call& call);  // "password/find"
  Answer Reset(const Call& call);     // "password/reset"

 private:
  Context& c_;
};

}  // namespace backend
