// Rows the storage hands back. Ids of accounts are decimal integers; order ids are text.
#pragma once

#include <cstdint>
#include <string>

namespace backend {

struct Account {
  int64_t id = 0;
  std::string email;         // "" when none
  std::string phone;         // "" when none
  std::string passwordHash;  // argon2id string; "" for a visitor without credentials
  std::string visitorUuid;   // device id of a visitor account; "" otherwise
  int64_t goldCoin = 0;
  int64_t createdMs = 0;
};

struct NewAccount {
  std::string email;
  std::string phone;
  std::string passwordHash;
  std::string visitorUuid;
};

struct Token {
  std::string tokenHash;  // hash of the token text; the text itself is never stored
  int64_t accountId = 0;
  int64_t expiresMs = 0;
};

// One security code sent for a password reset. The code is kept as a hash.
struct SecurityCode {
  std::string email;
  std::string codeHash;
  int64_t expiresMs = 0;
  int64_t sentMs = 0;
  int32_t attempts = 0;  // wrong tries so far
};

// What the outbox "delivered": the mail a person would read.
struct OutboxEntry {
  int64_t id = 0;
  std::string email;
  std::string code;
  int64_t createdMs = 0;
};

enum class OrderStatus { Pending, Paid, Claimed };

const char* ToText(OrderStatus status);  // "pending", "paid", "claimed"
bool FromText(const std::string& text, OrderStatus& status);

struct Order {
  std::string id;
  int64_t accountId = 0;
  int32_t productId = 0;
  std::string amount;    // the price text as sent ("0.99")
  std::string currency;  // "USD"
  std::string channel;   // channel_code chosen by the player
  int32_t itemType = 0;  // 1 = gems
  int32_t itemCount = 0;
  OrderStatus status = OrderStatus::Pending;
  int64_t createdMs = 0;
  int64_t paidMs = 0;     // 0 while pending
  int64_t claimedMs = 0;  // 0 until claimed
};

}  // namespace backend
