/*
 * Three dialogs share one pattern: InitData stores the opener's callback, the buttons call Close,
 * and OnClose calls back through CallOnce. The callback is thus called from one place, whichever
 * way the dialog closes. Where there is an answer, it starts as false, so a close without the
 * agreeing button counts as a refusal.
 */
#include "account/LoginChoiceDialogs.h"

#include "platform/uitk/GObject.h"

namespace account {
namespace {

// Takes the callback out before calling it, so it runs once.
template <class F, class... A>
void CallOnce(F& callback, A... args) {
  F taken = std::move(callback);
  // A moved-from std::function has an unspecified state, so the member is emptied explicitly; a
  // second OnClose then finds nothing to call.
  callback = nullptr;
  if (taken) taken(args...);
}

}  // namespace

void RegisterEmailConfirmDialog::InitData(const Args& args) {
  _email = TryGetArgs<std::string>(args, 0, "");
  if (args.size() > 1) _callback = TryGetArgs<ChoiceCallback>(args, 1, nullptr);
}

void RegisterEmailConfirmDialog::OnInit() {
  SetContentWith("UserLogin", "邮箱确认弹窗");
  // Relies on InitData having stored the address before.
  if (uitk::GObject* email = contentPane() ? contentPane()->GetChild("email") : nullptr) email->text(_email);
}

void RegisterEmailConfirmDialog::InitTouchListener() {
  AddButtonClick(
      "confirm",
      [this] {
        _answer = true;
        Close();
      },
      1);
  AddButtonClick(
      "modify",
      [this] {
        _answer = false;
        Close();
      },
      1);
}

void RegisterEmailConfirmDialog::OnClose() { CallOnce(_callback, _answer); }

void AccountDeletionDialog::InitData(const Args& args) { _callback = TryGetArgs<ChoiceCallback>(args, 0, nullptr); }

void AccountDeletionDialog::OnInit() { SetContentWith("UserLogin", "ErTips"); }

void AccountDeletionDialog::InitTouchListener() {
  AddButtonClick("Cancel", [this] { Close(); });
  AddButtonClick("DELETE", [this] {
    _answer = true;
    Close();
  });
}

void AccountDeletionDialog::OnClose() { CallOnce(_callback, _answer); }

void NoNetWorkDialog::InitData(const Args& args) { _callback = TryGetArgs<CloseCallback>(args, 0, nullptr); }

void NoNetWorkDialog::OnInit() { SetContentWith("UserLogin", "无网络界面"); }

void NoNetWorkDialog::InitTouchListener() {
  AddButtonClick("ok", [this] { Close(); });
}

// After the close steps of the base, so the callback comes after the dialog closed.
void NoNetWorkDialog::OnClose() { CallOnce(_callback); }

}  // namespace account
