/*
 * Supplies the platform name for log lines and the restore step for a component's store
 * connection.
 */
#include "payments/StoreConnection.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace payments {

std::string PlatformName() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android: return "Android";
    case engine::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    // Leaves the switch for the shared return below, which also covers a value outside the listed
    // platforms.
    case engine::RuntimePlatform::LinuxPlayer: break;
  }
  return "LinuxPlayer";
}

void RestoreWith(const StoreConnection& connection) {
  using engine::Debug;
  // Must come first: the extension provider is dereferenced below, and IsInitialized is what
  // proves it is not null.
  if (!connection.IsInitialized()) {
    Debug::Log("RestorePurchases FAIL. Not initialized.");
    return;
  }
  if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) {
    Debug::Log("RestorePurchases FAIL. Not supported on this platform. Current = " + PlatformName());
    return;
  }
  Debug::Log("RestorePurchases started ...");
  connection.m_StoreExtensionProvider->GetExtension<store::IAppleExtensions>()->RestoreTransactions([](bool result) {
    Debug::Log(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
               ". If no further messages, no purchases available to restore.");
  });
}

}  // namespace payments
