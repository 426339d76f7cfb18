/*
 * Turns the store's enums into their names, and a product type's name back into its enum value.
 * Parsing compares against ToString itself, so the two directions cannot drift apart.
 */
#include "platform/store/Reasons.h"

namespace store {

std::string_view ToString(ProductType type) {
  switch (type) {
    case ProductType::Consumable: return "Consumable";
    case ProductType::NonConsumable: return "NonConsumable";
    case ProductType::Subscription: return "Subscription";
  }
  // Reached only by a value outside the enum, such as a cast integer. The switch has no default,
  // so compilers can warn when a new enumerator lacks a case.
  return "Consumable";
}

std::string_view ToString(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "PurchasingUnavailable";
}

std::string_view ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

// The match is exact, so "consumable" gives false. out is written only on a match. A new
// ProductType must be added to this list as well as to ToString.
bool ParseProductType(std::string_view text, ProductType& out) {
  for (const ProductType t : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription}) {
    if (text == ToString(t)) {
      out = t;
      return true;
    }
  }
  return false;
}

}  // namespace store
