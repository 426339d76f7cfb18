/*
 * Opens the mail box only if the checkValidBuy hook is set and returns true.
 */
#include "payments/OpenMail.h"

#include "payments/MailDialog.h"
#include "payments/WebPayHooks.h"

namespace payments {

void OpenMail::Open() {
  auto& check = WebPayHooks::Of().checkValidBuy;
  if (!check || !check()) return;
  MailDialog::OpenDialog();
}

}  // namespace payments
