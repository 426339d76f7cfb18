// The e-mail / phone switch the log-in and register forms share: the form's "type" controller
// and the two tab buttons' own "type" controllers, page 0 e-mail and page 1 phone.
#pragma once

namespace uitk {
class GComponent;
}

namespace account {

bool IsPhoneMode(const uitk::GComponent* content);
void SelectEmailPhoneTab(uitk::GComponent* content, int type);

}  // namespace account
