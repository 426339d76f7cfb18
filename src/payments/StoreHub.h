// The store the game's purchase components talk to, one per system state. Made on first use
// over <assets>/store and pumped once a frame by the current Runtime, so every store answer
// arrives on the main thread at the end of a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/store/StoreService.h"

namespace payments {

class StoreHub {
 public:
  static store::StoreService& Service();
  // Runs the store's answers posted so far (the frame pump does this too).
  static size_t Pump();
  ~StoreHub();

 private:
  std::unique_ptr<store::StoreService> service_;
  int presenterKey_ = -1;
};

// Calls out of the store components to subsystems that bind them later. An empty hook is
// skipped.
struct PurchaseHooks {
  // The analytics purchase event: product id, ISO currency code, decimal price, type.
  std::function<void(const std::string& id, const std::string& currency, const std::string& price,
                     const std::string& type)>
      iap;
  static PurchaseHooks& Get();
};

}  // namespace payments
