// Scene buttons to the terms of use and the privacy centre.
#pragma once

#include "platform/engine/MonoBehaviour.h"

namespace payments {

class ToProtocol : public engine::MonoBehaviour {
 public:
  void ToTermsUse();
  void ToPrivacyCenter();
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace payments
