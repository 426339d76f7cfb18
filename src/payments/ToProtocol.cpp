/*
 * Forwards the two scene button handlers to the matching SDK jumps; it holds no state.
 */
#include "payments/ToProtocol.h"

#include "sdk/Sdk.h"

namespace payments {

void ToProtocol::ToTermsUse() { sdk::Sdk::Jump2TermsUse(""); }

void ToProtocol::ToPrivacyCenter() { sdk::Sdk::Jump2PrivacyCenter(""); }

}  // namespace payments
