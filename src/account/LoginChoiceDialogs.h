// Small dialogs that close and answer their opener once: the e-mail confirmation before a
// registration, the account deletion question and the no-network notice.
#pragma once

#include <functional>
#include <string>

#include "account/LoadingDialog.h"

namespace account {

using ChoiceCallback = std::function<void(bool)>;
using CloseCallback = std::function<void()>;

// Arguments: [e-mail, ChoiceCallback]. "confirm" answers true, "modify" false.
class RegisterEmailConfirmDialog : public LoadingDialog<RegisterEmailConfirmDialog> {
 public:
  void InitData(const Args& args) override;
  void OnInit() override;
  void InitTouchListener() override;
  void OnClose() override;

 private:
  std::string _email;
  ChoiceCallback _callback;
  bool _answer = false;
};

// Argument: [ChoiceCallback]. "DELETE" answers true; "Cancel" and "closeButton" false.
class AccountDeletionDialog : public LoadingDialog<AccountDeletionDialog> {
 public:
  void InitData(const Args& args) override;
  void OnInit() override;
  void InitTouchListener() override;
  void OnClose() override;

 private:
  ChoiceCallback _callback;
  bool _answer = false;
};

// Optional argument: [CloseCallback], called once after "ok" or "closeButton" closed it.
class NoNetWorkDialog : public LoadingDialog<NoNetWorkDialog> {
 public:
  void InitData(const Args& args) override;
  void OnInit() override;
  void InitTouchListener() override;
  void OnClose() override;

 private:
  CloseCallback _callback;
};

}  // namespace account
