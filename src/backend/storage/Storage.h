// The one narrow interface every service stores through. Two implementations: SQLite in WAL
// mode (one process) and PostgreSQL (several processes). Every method is safe to call from
// many threads at once; rules that must hold across processes (an order claimed once, a code
// used once) are kept by the database, not by a lock here. Failures of the database itself
// throw StorageError.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/storage/Records.h"

namespace backend {

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Storage {
 public:
  virtual ~Storage() = default;

  // Accounts. CreateAccount gives nullopt when the e-mail or phone is taken.
  virtual std::optional<int64_t> CreateAccount(const NewAccount& account, int64_t nowMs) = 0;
  virtual std::optional<Account> FindAccount(int64_t id) = 0;
  virtual std::optional<Account> FindAccountByEmail(const std::string& email) = 0;
  virtual std::optional<Account> FindAccountByPhone(const std::string& phone) = 0;
  virtual std::optional<Account> FindVisitor(const std::string& uuid) = 0;
  virtual bool SetPasswordHash(int64_t id, const std::string& hash) = 0;
  // Gives a visitor account credentials; false when the e-mail/phone is taken or the id is gone.
  virtual bool AttachCredentials(int64_t id, const std::string& email, const std::string& phone,
                                 const std::string& hash) = 0;
  // Removes the account with its tokens, coins, cloud data and orders.
  virtual bool DeleteAccount(int64_t id) = 0;

  // Tokens.
  virtual void PutToken(const Token& token) = 0;
  virtual std::optional<Token> FindToken(const std::string& tokenHash) = 0;
  virtual void RevokeToken(const std::string& tokenHash) = 0;
  virtual void RevokeTokensOf(int64_t accountId) = 0;
  // Deletes every token that expired at or before nowMs; gives how many.
  virtual int64_t PurgeExpiredTokens(int64_t nowMs) = 0;

  // Security codes and the outbox. PutSecurityCode replaces an earlier code of the e-mail (its
  // wrong tries start again at 0) and puts the mail with the clear code in the outbox.
  virtual void PutSecurityCode(const SecurityCode& code, const std::string& clearCode) = 0;
  virtual std::optional<SecurityCode> FindSecurityCode(const std::string& email) = 0;
  // Counts one wrong try; gives the new count.
  virtual int32_t CountWrongCode(const std::string& email) = 0;
  // Deletes the code only if it is still the one with this hash: true once, false to a racer.
  virtual bool ConsumeSecurityCode(const std::string& email, const std::string& codeHash) = 0;
  // Mail sent to the e-mail, oldest first ("" = every e-mail).
  virtual std::vector<OutboxEntry> ReadOutbox(const std::string& email) = 0;

  // Coins. AddCoins adds in the database (no read-modify-write) and gives the new balance;
  // nullopt when the account is gone or the balance would drop below 0 (nothing changes).
  virtual std::optional<int64_t> GetCoins(int64_t accountId) = 0;
  virtual std::optional<int64_t> AddCoins(int64_t accountId, int64_t delta) = 0;

  // Cloud data: one JSON text per account.
  virtual bool PutCloudData(int64_t accountId, const std::string& json, int64_t nowMs) = 0;
  virtual std::optional<std::string> GetCloudData(int64_t accountId) = 0;

  // Orders and claims.
  virtual void CreateOrder(const Order& order) = 0;
  virtual std::optional<Order> FindOrder(const std::string& id) = 0;
  // pending -> paid; false when the order is missing or not pending.
  virtual bool MarkOrderPaid(const std::string& id, int64_t nowMs) = 0;
  virtual std::vector<Order> ListOrders(int64_t accountId, OrderStatus status) = 0;
  // paid -> claimed for each id that belongs to the account, in one conditional update per
  // order (plus a unique claim row); gives only the orders this call moved, in the asked order.
  // Two callers racing for one order: exactly one gets it. `claimer` (the client installation that
  // asked, "" when unnamed) is kept with the claim row.
  virtual std::vector<Order> ClaimOrders(int64_t accountId, const std::vector<std::string>& ids, int64_t nowMs,
                                         const std::string& claimer) = 0;
  std::vector<Order> ClaimOrders(int64_t accountId, const std::vector<std::string>& ids, int64_t nowMs) {
    return ClaimOrders(accountId, ids, nowMs, std::string());
  }
  // The claimer kept with an order's claim row; nullopt when the order has none.
  virtual std::optional<std::string> ClaimerOf(const std::string& orderId) = 0;
};

enum class StorageKind { Sqlite, Postgres };

// "sqlite" file path (created with its schema, WAL mode) or PostgreSQL conninfo
// ("postgresql://..." or "host=... dbname=..."); the schema is created when missing.
std::unique_ptr<Storage> OpenStorage(StorageKind kind, const std::string& target);
// Picks the kind from the text: a postgres URI or key=value conninfo, else a SQLite path.
StorageKind GuessStorageKind(const std::string& target);

}  // namespace backend
