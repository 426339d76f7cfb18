// Scene button: opens the mail box when a purchase may start (else the buy check opened the
// log-in or registration dialog).
#pragma once

#include "platform/engine/MonoBehaviour.h"

namespace payments {

class OpenMail : public engine::MonoBehaviour {
 public:
  void Open();
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace payments
