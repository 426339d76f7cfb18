// The mail box: the reward history of the web payment client, one entry per reward, unread
// ones marked until opened (stored as "mail_" + order id = 1).
#pragma once

#include <string>
#include <vector>

#include "payments/PayNetRecords.h"
#include "ui/SDialogX.h"

namespace uitk {
class Controller;
class GList;
class GObject;
}  // namespace uitk

namespace payments {

class MailDialog : public Master::SDialogX<MailDialog> {
 public:
  static constexpr const char* kReadKeyPrefix = "mail_";
  // Pages of the controller "type".
  enum TypePage : int { Loading = 0, Empty = 1, List = 2 };

  void OnInit() override;
  void OnEnter() override;
  void OnExit() override {}
  void InitTouchListener() override;

  // The history's callback; a null list leaves the box loading.
  void ListInit(const std::vector<account::PayNetReward>* rewards);

  static std::string ReadKey(const account::PayNetReward& reward) { return kReadKeyPrefix + reward.orderId; }
  static bool IsRead(const account::PayNetReward& reward);

  uitk::GList* list() const { return _list; }
  uitk::Controller* typeColl() const { return _typeColl; }
  const std::vector<account::PayNetReward>& payNetRewards() const { return _payNetRewards; }

 private:
  void RenderEntry(int index, uitk::GObject* item);
  void OpenEntry(int index, uitk::GObject* item);

  uitk::GList* _list = nullptr;
  uitk::Controller* _typeColl = nullptr;
  std::vector<account::PayNetReward> _payNetRewards;
};

}  // namespace payments
