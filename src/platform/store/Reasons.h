// Product kinds and the outcomes the store reports, with their names for log lines.
#pragma once

#include <cstdint>
#include <string_view>

namespace store {

enum class ProductType : uint8_t { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason : uint8_t { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason : uint8_t {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};

// What the listener did with a purchase: Complete consumes it, Pending keeps it open until
// the controller's ConfirmPendingPurchase.
enum class PurchaseProcessingResult : uint8_t { Complete, Pending };

std::string_view ToString(ProductType type);
std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);
// "Consumable", "NonConsumable", "Subscription"; false when the text is none of them.
bool ParseProductType(std::string_view text, ProductType& out);

}  // namespace store
