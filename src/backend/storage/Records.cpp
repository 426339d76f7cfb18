/*
 * Turns an order status into its stored text and back. FromText compares against ToText, so the
 * words live in one place; without a match, status stays unchanged.
 */
#include "backend/storage/Records.h"

namespace backend {

const char* ToText(OrderStatus status) {
  switch (status) {
    case OrderStatus::Pending: return "pending";
    case OrderStatus::Paid: return "paid";
    case OrderStatus::Claimed: return "claimed";
  }
  return "pending";
}

bool FromText(const std::string& text, OrderStatus& status) {
  for (OrderStatus s : {OrderStatus::Pending, OrderStatus::Paid, OrderStatus::Claimed}) {
    if (text == ToText(s)) {
      status = s;
      return true;
    }
  }
  return false;
}

}  // namespace backend
