/*
 * Keeps accounts, tokens, security codes, coins, cloud data and orders in PostgreSQL. Each public
 * method hands a lambda to Run, which borrows a pooled connection, opens a transaction, commits
 * and turns database failures into StorageError. The SQL sits in one table of statements that
 * Connect prepares on every new connection, and the methods call them by name. Rules that must
 * hold between processes, such as a balance that never drops below zero or an order claimed once,
 * are conditions inside single SQL statements, and the methods learn the outcome from the returned
 * or affected rows.
 */
#include "backend/storage/PgStorage.h"

#include <algorithm>
#include <map>

#include <pqxx/pqxx>

namespace backend {

// Wraps the libpqxx connection so that the header can name the type without including libpqxx.
struct PgConnection {
  explicit PgConnection(const std::string& conninfo) : connection(conninfo) {}
  pqxx::connection connection;
};

namespace {

// Run at every start, so each statement must be harmless when its object already exists. The
// advisory lock lasts until the transaction ends: of two processes starting together, the second
// waits and then finds the tables made. The email, phone and visitor columns are unique but may be
// NULL, and since NULLs don't collide, many accounts can lack an email. The primary key of claims
// allows one claim per order.
constexpr const char* kSchema = R"sql(
SELECT pg_advisory_xact_lock(7270011);
CREATE TABLE IF NOT EXISTS accounts (
  id BIGSERIAL PRIMARY KEY,
  email TEXT UNIQUE,
  phone TEXT UNIQUE,
  password_hash TEXT NOT NULL DEFAULT '',
  visitor_uuid TEXT UNIQUE,
  gold_coin BIGINT NOT NULL DEFAULT 0 CHECK (gold_coin >= 0),
  created_ms BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (
  token_hash TEXT PRIMARY KEY,
  account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  expires_ms BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens(account_id);
CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens(expires_ms);
CREATE TABLE IF NOT EXISTS security_codes (
  email TEXT PRIMARY KEY,
  code_hash TEXT NOT NULL,
  expires_ms BIGINT NOT NULL,
  sent_ms BIGINT NOT NULL,
  attempts INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS outbox (
  id BIGSERIAL PRIMARY KEY,
  email TEXT NOT NULL,
  code TEXT NOT NULL,
  created_ms BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS outbox_by_email ON outbox(email);
CREATE TABLE IF NOT EXISTS cloud_data (
  account_id BIGINT PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
  json TEXT NOT NULL,
  updated_ms BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS orders (
  id TEXT PRIMARY KEY,
  account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  product_id INTEGER NOT NULL,
  amount TEXT NOT NULL,
  currency TEXT NOT NULL,
  channel TEXT NOT NULL,
  item_type INTEGER NOT NULL,
  item_count INTEGER NOT NULL,
  status TEXT NOT NULL CHECK (status IN ('pending', 'paid', 'claimed')),
  created_ms BIGINT NOT NULL,
  paid_ms BIGINT NOT NULL DEFAULT 0,
  claimed_ms BIGINT NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS orders_by_account ON orders(account_id, status);
CREATE TABLE IF NOT EXISTS claims (
  order_id TEXT PRIMARY KEY REFERENCES orders(id) ON DELETE CASCADE,
  account_id BIGINT NOT NULL,
  claimed_ms BIGINT NOT NULL);
ALTER TABLE claims ADD COLUMN IF NOT EXISTS claimer TEXT NOT NULL DEFAULT '';
)sql";

// COALESCE turns the NULL of an absent email, phone or visitor id back into empty text, since
// ReadAccount reads these columns as plain strings. The column order must match its indexes.
#define BK_ACCOUNT_COLUMNS                                                                                      \
  "SELECT id, COALESCE(email, ''), COALESCE(phone, ''), password_hash, COALESCE(visitor_uuid, ''), gold_coin, " \
  "created_ms FROM accounts "
// One list serves the insert, the selects and the claim's RETURNING. Its order is fixed by the
// indexes in ReadOrder and by the arguments in CreateOrder, so a new column has to be added in all
// three places.
#define BK_ORDER_FIELDS                                                                                         \
  "id, account_id, product_id, amount, currency, channel, item_type, item_count, status, created_ms, paid_ms, " \
  "claimed_ms"

struct Named {
  const char* name;
  const char* sql;
};

// Parameters are bound by position, so a changed $n must be matched in the method that runs the
// statement. Where a change has a condition, it stands in the WHERE clause of the same statement
// and not in an earlier read, so another process can't slip in between check and change. NULLIF
// stores empty text as NULL, which keeps the unique columns from treating two missing emails as
// duplicates.
constexpr Named kStatements[] = {
    {"create_account",
     "INSERT INTO accounts (email, phone, password_hash, visitor_uuid, created_ms) "
     "VALUES (NULLIF($1, ''), NULLIF($2, ''), $3, NULLIF($4, ''), $5) RETURNING id"},
    {"account_by_id", BK_ACCOUNT_COLUMNS "WHERE id = $1"},
    {"account_by_email", BK_ACCOUNT_COLUMNS "WHERE email = $1"},
    {"account_by_phone", BK_ACCOUNT_COLUMNS "WHERE phone = $1"},
    {"account_by_visitor", BK_ACCOUNT_COLUMNS "WHERE visitor_uuid = $1"},
    {"set_password", "UPDATE accounts SET password_hash = $1 WHERE id = $2"},
    {"attach_credentials",
     "UPDATE accounts SET email = NULLIF($1, ''), phone = NULLIF($2, ''), password_hash = $3 "
     "WHERE id = $4 AND password_hash = ''"},
    {"delete_account", "DELETE FROM accounts WHERE id = $1"},
    {"put_token", "INSERT INTO tokens (token_hash, account_id, expires_ms) VALUES ($1, $2, $3)"},
    {"find_token", "SELECT token_hash, account_id, expires_ms FROM tokens WHERE token_hash = $1"},
    {"revoke_token", "DELETE FROM tokens WHERE token_hash = $1"},
    {"revoke_tokens_of", "DELETE FROM tokens WHERE account_id = $1"},
    {"purge_tokens", "DELETE FROM tokens WHERE expires_ms <= $1"},
    {"put_code",
     "INSERT INTO security_codes (email, code_hash, expires_ms, sent_ms, attempts) VALUES ($1, $2, $3, $4, 0) "
     "ON CONFLICT (email) DO UPDATE SET code_hash = excluded.code_hash, expires_ms = excluded.expires_ms, "
     "sent_ms = excluded.sent_ms, attempts = 0"},
    {"put_outbox", "INSERT INTO outbox (email, code, created_ms) VALUES ($1, $2, $3)"},
    {"find_code", "SELECT email, code_hash, expires_ms, sent_ms, attempts FROM security_codes WHERE email = $1"},
    {"wrong_code", "UPDATE security_codes SET attempts = attempts + 1 WHERE email = $1 RETURNING attempts"},
    {"consume_code", "DELETE FROM security_codes WHERE email = $1 AND code_hash = $2"},
    {"read_outbox", "SELECT id, email, code, created_ms FROM outbox WHERE $1 = '' OR email = $1 ORDER BY id"},
    {"get_coins", "SELECT gold_coin FROM accounts WHERE id = $1"},
    {"add_coins",
     "UPDATE accounts SET gold_coin = gold_coin + $1 WHERE id = $2 AND gold_coin + $1 >= 0 RETURNING gold_coin"},
    {"put_cloud",
     "INSERT INTO cloud_data (account_id, json, updated_ms) SELECT id, $1, $2 FROM accounts WHERE id = $3 "
     "ON CONFLICT (account_id) DO UPDATE SET json = excluded.json, updated_ms = excluded.updated_ms"},
    {"get_cloud", "SELECT json FROM cloud_data WHERE account_id = $1"},
    {"create_order",
     "INSERT INTO orders (" BK_ORDER_FIELDS ") VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12)"},
    {"find_order", "SELECT " BK_ORDER_FIELDS " FROM orders WHERE id = $1"},
    {"pay_order", "UPDATE orders SET status = 'paid', paid_ms = $1 WHERE id = $2 AND status = 'pending'"},
    {"list_orders",
     "SELECT " BK_ORDER_FIELDS " FROM orders WHERE account_id = $1 AND status = $2 ORDER BY created_ms, id"},
    {"claim_order",
     "UPDATE orders SET status = 'claimed', claimed_ms = $1 WHERE id = $2 AND account_id = $3 AND status = 'paid' "
     "RETURNING " BK_ORDER_FIELDS},
    {"put_claim", "INSERT INTO claims (order_id, account_id, claimed_ms, claimer) VALUES ($1, $2, $3, $4)"},
    {"claimer_of", "SELECT claimer FROM claims WHERE order_id = $1"},
};

#undef BK_ACCOUNT_COLUMNS
#undef BK_ORDER_FIELDS

// Fills the account by position, so the order here follows both the select list and the fields of
// Account.
Account ReadAccount(const pqxx::row& row) {
  return Account{row[0].as<int64_t>(),     row[1].as<std::string>(), row[2].as<std::string>(), row[3].as<std::string>(),
                 row[4].as<std::string>(), row[5].as<int64_t>(),     row[6].as<int64_t>()};
}

Order ReadOrder(const pqxx::row& row) {
  Order order;
  order.id = row[0].as<std::string>();
  order.accountId = row[1].as<int64_t>();
  order.productId = row[2].as<int32_t>();
  order.amount = row[3].as<std::string>();
  order.currency = row[4].as<std::string>();
  order.channel = row[5].as<std::string>();
  order.itemType = row[6].as<int32_t>();
  order.itemCount = row[7].as<int32_t>();
  // The status is stored as text. A word that FromText doesn't know stops the read with an error,
  // so no order goes out with a made-up status.
  if (!FromText(row[8].as<std::string>(), order.status))
    throw StorageError("postgres: order " + order.id + " has an unknown status");
  order.createdMs = row[9].as<int64_t>();
  order.paidMs = row[10].as<int64_t>();
  order.claimedMs = row[11].as<int64_t>();
  return order;
}

// The lookups are by primary key or unique column, so there is at most one row.
std::optional<Account> FirstAccount(const pqxx::result& result) {
  if (result.empty()) return std::nullopt;
  return ReadAccount(result[0]);
}

std::unique_ptr<PgConnection> Connect(const std::string& conninfo) {
  try {
    auto connection = std::make_unique<PgConnection>(conninfo);
    // Prepared statements belong to one database session, so every new connection needs the whole
    // set before it is lent out.
    for (const auto& statement : kStatements) connection->connection.prepare(statement.name, statement.sql);
    return connection;
  } catch (const std::exception& error) {
    throw StorageError(std::string("postgres: connect: ") + error.what());
  }
}

}  // namespace

// The return type is deduced from the body, so this definition has to stay above the methods that
// call it. An exception from work skips the commit, and a pqxx::work then rolls back as it is
// destroyed.
template <class Transaction, class Work>
auto PgStorage::Run(Work&& work) {
  // Declared before the transaction, so it is destroyed after it: the connection goes back to the
  // pool only once its transaction has ended.
  auto lease = pool_.Acquire();
  try {
    Transaction transaction(lease->connection);
    // A void result can't be held in a variable across the commit, hence the two branches.
    if constexpr (std::is_void_v<decltype(work(transaction))>) {
      work(transaction);
      transaction.commit();
    } else {
      auto value = work(transaction);
      transaction.commit();
      return value;
    }
  } catch (const pqxx::broken_connection& error) {
    // The transaction is already gone when the handler runs, so the connection can be destroyed
    // here. Discard also lowers the pool's count, which lets a fresh connection be made in its
    // place.
    lease.Discard();
    throw StorageError(std::string("postgres: connection lost: ") + error.what());
  } catch (const pqxx::unique_violation&) {
    // Passed on unchanged because CreateAccount and AttachCredentials read it as "already taken".
    // It has to be caught before pqxx::failure, its base class, which would turn it into a
    // StorageError. The connection still works and returns to the pool.
    throw;
  } catch (const pqxx::failure& error) {
    throw StorageError(std::string("postgres: ") + error.what());
  }
}

// The pool calls the lambda only when it needs a connection, and the lambda reads conninfo_
// through this, so the member must live as long as the pool does.
PgStorage::PgStorage(std::string conninfo, size_t connections)
    : conninfo_(std::move(conninfo)), pool_(connections, [this] { return Connect(conninfo_); }) {
  // A pqxx::work is needed here: under autocommit the schema's advisory lock would not be tied to
  // a transaction spanning the whole setup.
  Run<pqxx::work>([](pqxx::transaction_base& t) { t.exec(kSchema); });
}

// Defined here because destroying the pool needs the complete PgConnection, which the header only
// declares.
PgStorage::~PgStorage() = default;

// Returns the new id, or nothing when the email, phone or visitor id belongs to another account.
// The unique columns decide this, so two simultaneous sign-ups with one email can't both succeed.
std::optional<int64_t> PgStorage::CreateAccount(const NewAccount& account, int64_t nowMs) {
  try {
    return Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) -> std::optional<int64_t> {
      auto r = t.exec_prepared("create_account", account.email, account.phone, account.passwordHash,
                               account.visitorUuid, nowMs);
      return r[0][0].as<int64_t>();
    });
  } catch (const pqxx::unique_violation&) {
    return std::nullopt;
  }
}

std::optional<Account> PgStorage::FindAccount(int64_t id) {
  return Run<pqxx::nontransaction>(
      [&](pqxx::transaction_base& t) { return FirstAccount(t.exec_prepared("account_by_id", id)); });
}

std::optional<Account> PgStorage::FindAccountByEmail(const std::string& email) {
  // Accounts without an email hold NULL, which no comparison matches, so empty text could find
  // nothing; the phone and visitor lookups below do the same.
  if (email.empty()) return std::nullopt;
  return Run<pqxx::nontransaction>(
      [&](pqxx::transaction_base& t) { return FirstAccount(t.exec_prepared("account_by_email", email)); });
}

std::optional<Account> PgStorage::FindAccountByPhone(const std::string& phone) {
  if (phone.empty()) return std::nullopt;
  return Run<pqxx::nontransaction>(
      [&](pqxx::transaction_base& t) { return FirstAccount(t.exec_prepared("account_by_phone", phone)); });
}

std::optional<Account> PgStorage::FindVisitor(const std::string& uuid) {
  if (uuid.empty()) return std::nullopt;
  return Run<pqxx::nontransaction>(
      [&](pqxx::transaction_base& t) { return FirstAccount(t.exec_prepared("account_by_visitor", uuid)); });
}

// False means there is no such account. Setting the same hash again still counts as one affected
// row.
bool PgStorage::SetPasswordHash(int64_t id, const std::string& hash) {
  return Run<pqxx::nontransaction>(
      [&](pqxx::transaction_base& t) { return t.exec_prepared("set_password", hash, id).affected_rows() == 1; });
}

// Gives an email, phone and password to an account whose password hash is still empty. The result
// is false when the id is unknown, when a password is already set, or when the email or phone is
// taken. An empty email or phone is written as NULL, replacing what the account had.
bool PgStorage::AttachCredentials(int64_t id, const std::string& email, const std::string& phone,
                                  const std::string& hash) {
  try {
    return Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) {
      return t.exec_prepared("attach_credentials", email, phone, hash, id).affected_rows() == 1;
    });
  } catch (const pqxx::unique_violation&) {
    return false;
  }
}

// The foreign keys cascade: tokens, cloud data and orders go with the account, and claims go with
// their orders. Security codes and outbox rows are keyed by email and stay.
bool PgStorage::DeleteAccount(int64_t id) {
  return Run<pqxx::nontransaction>(
      [&](pqxx::transaction_base& t) { return t.exec_prepared("delete_account", id).affected_rows() == 1; });
}

void PgStorage::PutToken(const Token& token) {
  Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) {
    t.exec_prepared("put_token", token.tokenHash, token.accountId, token.expiresMs);
  });
}

// Returns the token even when its time has passed; the caller has to compare expiresMs with its
// own clock.
std::optional<Token> PgStorage::FindToken(const std::string& tokenHash) {
  return Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) -> std::optional<Token> {
    auto r = t.exec_prepared("find_token", tokenHash);
    if (r.empty()) return std::nullopt;
    return Token{r[0][0].as<std::string>(), r[0][1].as<int64_t>(), r[0][2].as<int64_t>()};
  });
}

void PgStorage::RevokeToken(const std::string& tokenHash) {
  Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) { t.exec_prepared("revoke_token", tokenHash); });
}

void PgStorage::RevokeTokensOf(int64_t accountId) {
  Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) { t.exec_prepared("revoke_tokens_of", accountId); });
}

// A token whose expiry equals nowMs is removed too. Returns how many were deleted.
int64_t PgStorage::PurgeExpiredTokens(int64_t nowMs) {
  return Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) {
    return static_cast<int64_t>(t.exec_prepared("purge_tokens", nowMs).affected_rows());
  });
}

// Stores the hash for checking and the clear code in the outbox, in one transaction, so neither
// exists without the other. An email has one current code: a newer one replaces the hash and times
// and sets the wrong attempts back to 0, while the outbox gains a row each time.
void PgStorage::PutSecurityCode(const SecurityCode& code, const std::string& clearCode) {
  Run<pqxx::work>([&](pqxx::transaction_base& t) {
    t.exec_prepared("put_code", code.email, code.codeHash, code.expiresMs, code.sentMs);
    t.exec_prepared("put_outbox", code.email, clearCode, code.sentMs);
  });
}

std::optional<SecurityCode> PgStorage::FindSecurityCode(const std::string& email) {
  return Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) -> std::optional<SecurityCode> {
    auto r = t.exec_prepared("find_code", email);
    if (r.empty()) return std::nullopt;
    return SecurityCode{r[0][0].as<std::string>(), r[0][1].as<std::string>(), r[0][2].as<int64_t>(),
                        r[0][3].as<int64_t>(), r[0][4].as<int32_t>()};
  });
}

// The database adds one and returns the new count in a single statement, so two wrong guesses at
// the same moment yield 1 and 2, not 1 twice. Returns 0 when the email has no code.
int32_t PgStorage::CountWrongCode(const std::string& email) {
  return Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) {
    auto r = t.exec_prepared("wrong_code", email);
    return r.empty() ? 0 : r[0][0].as<int32_t>();
  });
}

// Deletes the code only if the hash still matches. Of two requests with the same code, one sees
// the deleted row and gets true. Expiry and attempts are not looked at here, so the caller checks
// them first.
bool PgStorage::ConsumeSecurityCode(const std::string& email, const std::string& codeHash) {
  return Run<pqxx::nontransaction>(
      [&](pqxx::transaction_base& t) { return t.exec_prepared("consume_code", email, codeHash).affected_rows() == 1; });
}

// An empty email reads the entries of all addresses; either way they come in id order.
std::vector<OutboxEntry> PgStorage::ReadOutbox(const std::string& email) {
  return Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) {
    std::vector<OutboxEntry> entries;
    for (const auto& row : t.exec_prepared("read_outbox", email))
      entries.push_back(
          {row[0].as<int64_t>(), row[1].as<std::string>(), row[2].as<std::string>(), row[3].as<int64_t>()});
    return entries;
  });
}

// Nothing means no such account, which differs from a balance of 0.
std::optional<int64_t> PgStorage::GetCoins(int64_t accountId) {
  return Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) -> std::optional<int64_t> {
    auto r = t.exec_prepared("get_coins", accountId);
    if (r.empty()) return std::nullopt;
    return r[0][0].as<int64_t>();
  });
}

std::optional<int64_t> PgStorage::AddCoins(int64_t accountId, int64_t delta) {
  return Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) -> std::optional<int64_t> {
    // The sum is checked and stored in one statement. With 30 coins and a delta of -50, 30 - 50 is
    // below 0, so no row changes and the result is empty; with -30 it becomes 0. An unknown
    // account gives the same empty result.
    auto r = t.exec_prepared("add_coins", delta, accountId);
    if (r.empty()) return std::nullopt;
    return r[0][0].as<int64_t>();
  });
}

bool PgStorage::PutCloudData(int64_t accountId, const std::string& json, int64_t nowMs) {
  return Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) {
    // The insert selects its id from accounts, so an unknown account yields zero rows and false
    // where a plain insert would break the foreign key. Existing data is overwritten.
    return t.exec_prepared("put_cloud", json, nowMs, accountId).affected_rows() == 1;
  });
}

std::optional<std::string> PgStorage::GetCloudData(int64_t accountId) {
  return Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) -> std::optional<std::string> {
    auto r = t.exec_prepared("get_cloud", accountId);
    if (r.empty()) return std::nullopt;
    return r[0][0].as<std::string>();
  });
}

// Writes the order as given, its status and times included. The arguments follow BK_ORDER_FIELDS.
void PgStorage::CreateOrder(const Order& order) {
  Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) {
    t.exec_prepared("create_order", order.id, order.accountId, order.productId, order.amount, order.currency,
                    order.channel, order.itemType, order.itemCount, std::string(ToText(order.status)), order.createdMs,
                    order.paidMs, order.claimedMs);
  });
}

std::optional<Order> PgStorage::FindOrder(const std::string& id) {
  return Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) -> std::optional<Order> {
    auto r = t.exec_prepared("find_order", id);
    if (r.empty()) return std::nullopt;
    return ReadOrder(r[0]);
  });
}

// True only for the call that moves the order from pending to paid. A repeat, or an unknown id,
// changes nothing and gives false, so the first payment time stands.
bool PgStorage::MarkOrderPaid(const std::string& id, int64_t nowMs) {
  return Run<pqxx::nontransaction>(
      [&](pqxx::transaction_base& t) { return t.exec_prepared("pay_order", nowMs, id).affected_rows() == 1; });
}

// Oldest first; orders created in the same millisecond are sorted by id, which keeps the list
// stable.
std::vector<Order> PgStorage::ListOrders(int64_t accountId, OrderStatus status) {
  return Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) {
    std::vector<Order> orders;
    for (const auto& row : t.exec_prepared("list_orders", accountId, std::string(ToText(status))))
      orders.push_back(ReadOrder(row));
    return orders;
  });
}

// Moves the account's paid orders to claimed and returns the ones this call moved, in the order
// asked. Ids that are unknown, unpaid, already claimed or owned by another account are left out
// without an error. One transaction covers the list, so a failure midway leaves no order claimed.
std::vector<Order> PgStorage::ClaimOrders(int64_t accountId, const std::vector<std::string>& ids, int64_t nowMs,
                                          const std::string& claimer) {
  // Rows are locked in one order (sorted ids) so two claimers of overlapping lists never deadlock.
  std::vector<std::string> sorted(ids);
  std::sort(sorted.begin(), sorted.end());
  // std::unique only drops neighbours, so it relies on the sort above. For the ids b, a, b the
  // list becomes a, b.
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  auto moved = Run<pqxx::work>([&](pqxx::transaction_base& t) {
    std::map<std::string, Order> claimed;
    for (const auto& id : sorted) {
      // A racer's update waits on the row lock, then sees status 'claimed' and moves nothing.
      auto r = t.exec_prepared("claim_order", nowMs, id, accountId);
      if (r.empty()) continue;
      // Same transaction as the status change, so an order claimed here has its claim row with the
      // claimer.
      t.exec_prepared("put_claim", id, accountId, nowMs, claimer);
      claimed.emplace(id, ReadOrder(r[0]));
    }
    return claimed;
  });
  std::vector<Order> inAskedOrder;
  for (const auto& id : ids) {
    auto found = moved.find(id);
    if (found == moved.end()) continue;
    inAskedOrder.push_back(std::move(found->second));
    // The order was moved out, so its entry must go, or a repeated id would return an emptied
    // copy. For b, a, b the result is b, a.
    moved.erase(found);
  }
  return inAskedOrder;
}

// Nothing means the order has no claim; empty text means a claim recorded without a claimer.
std::optional<std::string> PgStorage::ClaimerOf(const std::string& orderId) {
  return Run<pqxx::nontransaction>([&](pqxx::transaction_base& t) -> std::optional<std::string> {
    auto r = t.exec_prepared("claimer_of", orderId);
    if (r.empty()) return std::nullopt;
    return r[0][0].as<std::string>();
  });
}

}  // namespace backend
