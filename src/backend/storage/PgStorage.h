// Storage in PostgreSQL (libpqxx), for several back-end processes over one database. Each
// thread takes a connection of its own from a pool; statements are prepared per connection.
#pragma once

#include <memory>
#include <string>

#include "backend/storage/Pool.h"
#include "backend/storage/Storage.h"

namespace backend {

struct PgConnection;  // a libpqxx connection with the statements prepared on it

class PgStorage final : public Storage {
 public:
  explicit PgStorage(std::string conninfo, size_t connections = 16);
  ~PgStorage() override;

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
  std::vector<Order> ClaimOrders(int64_t accountId, const std::vector<std::string>& ids, int64_t nowMs,
                                 const std::string& claimer) override;
  std::optional<std::string> ClaimerOf(const std::string& orderId) override;

 private:
  // Runs work(transaction) on a pooled connection and commits. Transaction is pqxx::work where
  // several statements must hold together, pqxx::nontransaction (autocommit) for one statement.
  // A broken connection is dropped and reported as StorageError.
  template <class Transaction, class Work>
  auto Run(Work&& work);

  std::string conninfo_;
  Pool<PgConnection> pool_;
};

}  // namespace backend
