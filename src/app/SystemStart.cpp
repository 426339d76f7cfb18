#include "app/SystemStart.h"

#include "account/UserLoginObj.h"
#include "app/EmbeddedBackend.h"
#include "payments/Currency.h"
#include "payments/PayScreens.h"
#include "payments/WebPayManager.h"
#include "platform/engine/GameObject.h"

namespace app {

void StartSystem(EmbeddedBackend& embedded) {
  currency::Currency::InstallMoneyText();
  // With no back-end address configured, the account client starts this one on first use.
  embedded.Install();
  payments::WebPayManager::InstallHooks();
  payments::PayScreens::Install();
  engine::GameObject::Create("UserLoginObj")->AddComponent<account::UserLoginObj>();
}

}  // namespace app
