// Storage in one SQLite file in WAL mode: readers never wait for the writer, writers queue on
// the file's lock (busy wait), each thread uses a connection of its own from a small pool.
#pragma once

#include <string>

#include "backend/storage/Pool.h"
#include "backend/storage/SqliteConnection.h"
#include "backend/storage/Storage.h"

namespace backend {

// Holds no data besides the path and the pool; what callers share lives in the database file.
// Methods acquire a connection for the length of one call, so no transaction spans two calls, and
// a rule that needs several writes has to be kept inside a single method.
class SqliteStorage final : public Storage {
 public:
  // Creates or upgrades the schema before returning and throws StorageError if the file can't be
  // opened.
  explicit SqliteStorage(std::string path, size_t connections = 16);

  std::optional<int64_t> CreateAccount(const NewAccount& account, int64_t nowMs) override;
  std::optional<Account> FindAccount(int64_t id) override;
  std::optional<Account> FindAccountByEmail(const std::string& email) override;
  std::optional<Account> FindAccountByPhone(const std::string& phone) override;
  std::optional<Account> FindVisitor(const std::string& uuid) override;
  bool SetPasswordHash(int64_t id, const std::string& hash) override;
  bool AttachCredentials(int64_t id, const std::string& email, const std::string& phone,
                         const std::string& hash) override;
  bool DeleteAccount(int64_t id) override;

  void PutToken(const Token& token) override;
  std::optional<Token> FindToken(const std::string& tokenHash) override;
  void RevokeToken(const std::string& tokenHash) override;
  void RevokeTokensOf(int64_t accountId) override;
  int64_t PurgeExpiredTokens(int64_t nowMs) override;

  void PutSecurityCode(const SecurityCode& code, const std::string& clearCode) override;
  std::optional<SecurityCode> FindSecurityCode(const std::string& email) override;
  int32_t CountWrongCode(const std::string& email) override;
  bool ConsumeSecurityCode(const std::string& email, const std::string& codeHash) override;
  std::vector<OutboxEntry> ReadOutbox(const std::string& email) override;

  std::optional<int64_t> GetCoins(int64_t accountId) override;
  std::optional<int64_t> AddCoins(int64_t accountId, int64_t delta) override;

  bool PutCloudData(int64_t accountId, const std::string& json, int64_t nowMs) override;
  std::optional<std::string> GetCloudData(int64_t accountId) override;

  void CreateOrder(const Order& order) override;
  std::optional<Order> FindOrder(const std::string& id) override;
  bool MarkOrderPaid(const std::string& id, int64_t nowMs) override;
  std::vector<Order> ListOrders(int64_t accountId, OrderStatus status) override;
  using Storage::ClaimOrders;
  // An override alone would hide the base class's three-argument overload; the using line keeps it
  // callable, and it arrives here with an empty claimer.
  std::vector<Order> ClaimOrders(int64_t accountId, const std::vector<std::string>& ids, int64_t nowMs,
                                 const std::string& claimer) override;
  std::optional<std::string> ClaimerOf(const std::string& orderId) override;

 private:
  // Acquires its own connection, so callers shouldn't already hold one. The sql text must come
  // from code, with outside data passed only as value.
  std::optional<Account> FindOneAccount(const std::string& sql, const std::string& value);

  // Must be declared before pool_, whose factory reads it when opening connections.
  std::string path_;
  // The factory captures this, so the storage object has to stay at one address while the pool is
  // in use.
  Pool<SqliteConnection> pool_;
};

}  // namespace backend
