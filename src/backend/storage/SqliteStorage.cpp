/*
 * Carries out the storage operations as parameterised SQL. An operation acquires a pooled
 * connection, takes a cached statement from it, binds the values and steps it; rows become records
 * through ReadAccount, ReadOrder or a small lambda. The rules that racing callers depend on sit in
 * the SQL, as WHERE conditions, unique keys and RETURNING, so the changed row count or the
 * returned row tells whether the call succeeded. PutSecurityCode and ClaimOrders wrap their
 * several writes in a transaction. The constructor brings the schema up to date before the other
 * methods can use it.
 */
#include "backend/storage/SqliteStorage.h"

#include <sqlite3.h>

namespace backend {

namespace {

// Runs at every start, so each statement has IF NOT EXISTS; a table that already exists keeps its
// old columns and checks, and a change here needs its own migration step. Deleting an account
// cascades to tokens, cloud data and orders, and from orders on to claims. The status words in the
// CHECK must match those of ToText.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  email TEXT UNIQUE,
  phone TEXT UNIQUE,
  password_hash TEXT NOT NULL DEFAULT '',
  visitor_uuid TEXT UNIQUE,
  gold_coin INTEGER NOT NULL DEFAULT 0 CHECK (gold_coin >= 0),
  created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (
  token_hash TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  expires_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens(account_id);
CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens(expires_ms);
CREATE TABLE IF NOT EXISTS security_codes (
  email TEXT PRIMARY KEY,
  code_hash TEXT NOT NULL,
  expires_ms INTEGER NOT NULL,
  sent_ms INTEGER NOT NULL,
  attempts INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS outbox (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  email TEXT NOT NULL,
  code TEXT NOT NULL,
  created_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS outbox_by_email ON outbox(email);
CREATE TABLE IF NOT EXISTS cloud_data (
  account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
  json TEXT NOT NULL,
  updated_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS orders (
  id TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  product_id INTEGER NOT NULL,
  amount TEXT NOT NULL,
  currency TEXT NOT NULL,
  channel TEXT NOT NULL,
  item_type INTEGER NOT NULL,
  item_count INTEGER NOT NULL,
  status TEXT NOT NULL CHECK (status IN ('pending', 'paid', 'claimed')),
  created_ms INTEGER NOT NULL,
  paid_ms INTEGER NOT NULL DEFAULT 0,
  claimed_ms INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS orders_by_account ON orders(account_id, status);
CREATE TABLE IF NOT EXISTS claims (
  order_id TEXT PRIMARY KEY REFERENCES orders(id) ON DELETE CASCADE,
  account_id INTEGER NOT NULL,
  claimed_ms INTEGER NOT NULL,
  claimer TEXT NOT NULL DEFAULT '');
)sql";

// The column order is a contract with ReadAccount, which reads by position. COALESCE turns an
// absent e-mail, phone or uuid, stored as NULL, back into the empty text that Account uses. The
// trailing space lets callers append a WHERE clause.
constexpr const char* kAccountColumns =
    "SELECT id, COALESCE(email, ''), COALESCE(phone, ''), password_hash, COALESCE(visitor_uuid, ''), gold_coin, "
    "created_ms FROM accounts ";

// ReadOrder reads these columns by position; the RETURNING list in ClaimOrders repeats the same
// order and must change along with this one.
constexpr const char* kOrderColumns =
    "SELECT id, account_id, product_id, amount, currency, channel, item_type, item_count, status, created_ms, "
    "paid_ms, claimed_ms FROM orders ";

Account ReadAccount(const SqliteStatement& row) {
  // Filled by position: the fields of Account have to stay in the order of kAccountColumns.
  return Account{row.Int(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Int(5), row.Int(6)};
}

Order ReadOrder(const SqliteStatement& row) {
  Order order;
  order.id = row.Text(0);
  order.accountId = row.Int(1);
  order.productId = static_cast<int32_t>(row.Int(2));
  order.amount = row.Text(3);
  order.currency = row.Text(4);
  order.channel = row.Text(5);
  order.itemType = static_cast<int32_t>(row.Int(6));
  order.itemCount = static_cast<int32_t>(row.Int(7));
  // Stops at a status word that FromText doesn't know instead of handing back the default,
  // Pending.
  if (!FromText(row.Text(8), order.status)) throw StorageError("sqlite: order " + order.id + " has an unknown status");
  order.createdMs = row.Int(9);
  order.paidMs = row.Int(10);
  order.claimedMs = row.Int(11);
  return order;
}

// Recognises a duplicate by SQLite's message, which Step copies into the exception, as in "sqlite:
// step: UNIQUE constraint failed: accounts.email". Rewording Step's prefix is harmless, but
// dropping SQLite's own text would turn duplicates into plain errors for CreateAccount and
// AttachCredentials.
bool IsUniqueViolation(const StorageError& error) {
  return std::string_view(error.what()).find("UNIQUE constraint failed") != std::string_view::npos;
}

}  // namespace

// The pool gets a factory that opens a connection to path_. One connection is then used to create
// the tables, and the column check after that serves files whose claims table existed before.
SqliteStorage::SqliteStorage(std::string path, size_t connections)
    : path_(std::move(path)), pool_(connections, [this] { return std::make_unique<SqliteConnection>(path_); }) {
  auto connection = pool_.Acquire();
  connection->Execute(kSchema);
  // Stores made before claims named their claimer get the column.
  bool hasClaimer = false;
  // The loop reads to the end even after a match, so the SELECT is finished before ALTER TABLE
  // touches the table it describes.
  auto& columns = connection->Prepare("SELECT name FROM pragma_table_info('claims')");
  while (columns.Step()) hasClaimer = hasClaimer || columns.Text(0) == "claimer";
  if (!hasClaimer) connection->Execute("ALTER TABLE claims ADD COLUMN claimer TEXT NOT NULL DEFAULT ''");
}

// NULLIF stores empty fields as NULL because a UNIQUE column accepts many NULLs but only one empty
// text; without it, a second account with no phone would be refused. A taken visitor uuid gives
// nullopt as well, just like a taken e-mail or phone. Other database errors are passed on.
std::optional<int64_t> SqliteStorage::CreateAccount(const NewAccount& account, int64_t nowMs) {
  auto c = pool_.Acquire();
  auto& insert = c->Prepare(
      "INSERT INTO accounts (email, phone, password_hash, visitor_uuid, created_ms) "
      "VALUES (NULLIF(?, ''), NULLIF(?, ''), ?, NULLIF(?, ''), ?) RETURNING id");
  insert.Bind(account.email, account.phone, account.passwordHash, account.visitorUuid, nowMs);
  try {
    std::optional<int64_t> id;
    // The insert happens in the single step that One makes; RETURNING delivers the new id as its
    // row.
    insert.One([&](const SqliteStatement& row) { id = row.Int(0); });
    return id;
  } catch (const StorageError& error) {
    if (IsUniqueViolation(error)) return std::nullopt;
    throw;
  }
}

// Shared by the three text lookups. The value is bound as the only parameter, and sql should
// select kAccountColumns, since ReadAccount decodes the row. At most one row is read, which
// suffices because the searched columns are unique.
std::optional<Account> SqliteStorage::FindOneAccount(const std::string& sql, const std::string& value) {
  auto c = pool_.Acquire();
  std::optional<Account> found;
  c->Prepare(sql).Bind(value).One([&](const SqliteStatement& row) { found = ReadAccount(row); });
  return found;
}

std::optional<Account> SqliteStorage::FindAccount(int64_t id) {
  auto c = pool_.Acquire();
  std::optional<Account> found;
  c->Prepare(std::string(kAccountColumns) + "WHERE id = ?").Bind(id).One([&](const SqliteStatement& row) {
    found = ReadAccount(row);
  });
  return found;
}

std::optional<Account> SqliteStorage::FindAccountByEmail(const std::string& email) {
  // Empty means "no e-mail" and is stored as NULL, so there is no account to look for; the phone
  // and visitor lookups do the same.
  if (email.empty()) return std::nullopt;
  return FindOneAccount(std::string(kAccountColumns) + "WHERE email = ?", email);
}

std::optional<Account> SqliteStorage::FindAccountByPhone(const std::string& phone) {
  if (phone.empty()) return std::nullopt;
  return FindOneAccount(std::string(kAccountColumns) + "WHERE phone = ?", phone);
}

std::optional<Account> SqliteStorage::FindVisitor(const std::string& uuid) {
  if (uuid.empty()) return std::nullopt;
  return FindOneAccount(std::string(kAccountColumns) + "WHERE visitor_uuid = ?", uuid);
}

// SQLite counts a matched row even if the new value equals the old one, so false means that the id
// doesn't exist.
bool SqliteStorage::SetPasswordHash(int64_t id, const std::string& hash) {
  auto c = pool_.Acquire();
  return c->Prepare("UPDATE accounts SET password_hash = ? WHERE id = ?").Bind(hash, id).Run() == 1;
}

// The condition on an empty password_hash limits this to accounts without credentials: once a hash
// is set, a further call matches no row and returns false. Checking and writing in one UPDATE
// leaves no gap for two racing callers. The visitor uuid is kept, so FindVisitor still finds the
// account.
bool SqliteStorage::AttachCredentials(int64_t id, const std::string& email, const std::string& phone,
                                      const std::string& hash) {
  auto c = pool_.Acquire();
  auto& update = c->Prepare(
      "UPDATE accounts SET email = NULLIF(?, ''), phone = NULLIF(?, ''), password_hash = ? "
      "WHERE id = ? AND password_hash = ''");
  try {
    return update.Bind(email, phone, hash, id).Run() == 1;
  } catch (const StorageError& error) {
    if (IsUniqueViolation(error)) return false;
    throw;
  }
}

bool SqliteStorage::DeleteAccount(int64_t id) {
  auto c = pool_.Acquire();
  // Rows removed by the cascades aren't part of the count, so it is 1 however many tokens or
  // orders went too.
  return c->Prepare("DELETE FROM accounts WHERE id = ?").Bind(id).Run() == 1;
}

// Throws StorageError when the hash is already stored or the account doesn't exist, through the
// primary key and the foreign key.
void SqliteStorage::PutToken(const Token& token) {
  auto c = pool_.Acquire();
  c->Prepare("INSERT INTO tokens (token_hash, account_id, expires_ms) VALUES (?, ?, ?)")
      .Bind(token.tokenHash, token.accountId, token.expiresMs)
      .Run();
}

// Doesn't look at the expiry: a token past its time is returned until purged, and the caller has
// to compare expiresMs.
std::optional<Token> SqliteStorage::FindToken(const std::string& tokenHash) {
  auto c = pool_.Acquire();
  std::optional<Token> found;
  c->Prepare("SELECT token_hash, account_id, expires_ms FROM tokens WHERE token_hash = ?")
      .Bind(tokenHash)
      .One([&](const SqliteStatement& row) {
        found = Token{row.Text(0), row.Int(1), row.Int(2)};
      });
  return found;
}

void SqliteStorage::RevokeToken(const std::string& tokenHash) {
  auto c = pool_.Acquire();
  c->Prepare("DELETE FROM tokens WHERE token_hash = ?").Bind(tokenHash).Run();
}

void SqliteStorage::RevokeTokensOf(int64_t accountId) {
  auto c = pool_.Acquire();
  c->Prepare("DELETE FROM tokens WHERE account_id = ?").Bind(accountId).Run();
}

int64_t SqliteStorage::PurgeExpiredTokens(int64_t nowMs) {
  auto c = pool_.Acquire();
  // The limit is inclusive: with nowMs 5000, a token expiring at 5000 goes and one expiring at
  // 5001 stays.
  return c->Prepare("DELETE FROM tokens WHERE expires_ms <= ?").Bind(nowMs).Run();
}

// Writes the hash and the mail together or not at all, so no mail carries a code that was never
// stored. The attempts field of the argument is ignored; a new or replaced code starts at 0.
void SqliteStorage::PutSecurityCode(const SecurityCode& code, const std::string& clearCode) {
  auto c = pool_.Acquire();
  // Declared after the connection so that it is destroyed first: a rollback still has its
  // connection.
  SqliteTransaction transaction(*c);
  c->Prepare(
       "INSERT INTO security_codes (email, code_hash, expires_ms, sent_ms, attempts) VALUES (?, ?, ?, ?, 0) "
       "ON CONFLICT (email) DO UPDATE SET code_hash = excluded.code_hash, expires_ms = excluded.expires_ms, "
       "sent_ms = excluded.sent_ms, attempts = 0")
      .Bind(code.email, code.codeHash, code.expiresMs, code.sentMs)
      .Run();
  c->Prepare("INSERT INTO outbox (email, code, created_ms) VALUES (?, ?, ?)")
      .Bind(code.email, clearCode, code.sentMs)
      .Run();
  transaction.Commit();
}

std::optional<SecurityCode> SqliteStorage::FindSecurityCode(const std::string& email) {
  auto c = pool_.Acquire();
  std::optional<SecurityCode> found;
  c->Prepare("SELECT email, code_hash, expires_ms, sent_ms, attempts FROM security_codes WHERE email = ?")
      .Bind(email)
      .One([&](const SqliteStatement& row) {
        found = SecurityCode{row.Text(0), row.Text(1), row.Int(2), row.Int(3), static_cast<int32_t>(row.Int(4))};
      });
  return found;
}

// Adding inside the UPDATE keeps racing tries from being lost: two calls at a count of 2 get 3 and
// 4. Returns 0 when the e-mail has no code.
int32_t SqliteStorage::CountWrongCode(const std::string& email) {
  auto c = pool_.Acquire();
  int32_t attempts = 0;
  c->Prepare("UPDATE security_codes SET attempts = attempts + 1 WHERE email = ? RETURNING attempts")
      .Bind(email)
      .One([&](const SqliteStatement& row) { attempts = static_cast<int32_t>(row.Int(0)); });
  return attempts;
}

// The hash in the condition protects a newer code: if PutSecurityCode replaced the row meanwhile,
// nothing is deleted and the result is false. Expiry and attempts aren't checked here.
bool SqliteStorage::ConsumeSecurityCode(const std::string& email, const std::string& codeHash) {
  auto c = pool_.Acquire();
  return c->Prepare("DELETE FROM security_codes WHERE email = ? AND code_hash = ?").Bind(email, codeHash).Run() == 1;
}

std::vector<OutboxEntry> SqliteStorage::ReadOutbox(const std::string& email) {
  auto c = pool_.Acquire();
  // The e-mail is bound twice, once to test for the empty "everyone" case and once to filter. Ids
  // grow with each insert, so ordering by id gives oldest first.
  auto& select = c->Prepare("SELECT id, email, code, created_ms FROM outbox WHERE ? = '' OR email = ? ORDER BY id");
  select.Bind(email, email);
  std::vector<OutboxEntry> entries;
  while (select.Step()) entries.push_back({select.Int(0), select.Text(1), select.Text(2), select.Int(3)});
  return entries;
}

// nullopt means no such account, which differs from a balance of 0.
std::optional<int64_t> SqliteStorage::GetCoins(int64_t accountId) {
  auto c = pool_.Acquire();
  std::optional<int64_t> coins;
  c->Prepare("SELECT gold_coin FROM accounts WHERE id = ?").Bind(accountId).One([&](const SqliteStatement& row) {
    coins = row.Int(0);
  });
  return coins;
}

// The delta is bound twice, for the sum and for the check. With a balance of 30, a delta of -30
// returns 0, while -50 would give -20, so no row matches, the balance stays 30 and the result is
// nullopt.
std::optional<int64_t> SqliteStorage::AddCoins(int64_t accountId, int64_t delta) {
  auto c = pool_.Acquire();
  std::optional<int64_t> coins;
  c->Prepare("UPDATE accounts SET gold_coin = gold_coin + ? WHERE id = ? AND gold_coin + ? >= 0 RETURNING gold_coin")
      .Bind(delta, accountId, delta)
      .One([&](const SqliteStatement& row) { coins = row.Int(0); });
  return coins;
}

// Selecting the id from accounts makes a missing account insert zero rows and return false, where
// plain VALUES would fail on the foreign key. An existing row is overwritten, which also counts as
// one change.
bool SqliteStorage::PutCloudData(int64_t accountId, const std::string& json, int64_t nowMs) {
  auto c = pool_.Acquire();
  auto& upsert = c->Prepare(
      "INSERT INTO cloud_data (account_id, json, updated_ms) SELECT id, ?, ? FROM accounts WHERE id = ? "
      "ON CONFLICT (account_id) DO UPDATE SET json = excluded.json, updated_ms = excluded.updated_ms");
  return upsert.Bind(json, nowMs, accountId).Run() == 1;
}

std::optional<std::string> SqliteStorage::GetCloudData(int64_t accountId) {
  auto c = pool_.Acquire();
  std::optional<std::string> json;
  c->Prepare("SELECT json FROM cloud_data WHERE account_id = ?").Bind(accountId).One([&](const SqliteStatement& row) {
    json = row.Text(0);
  });
  return json;
}

// Stores status and times just as given. A repeated order id or an unknown account throws
// StorageError.
void SqliteStorage::CreateOrder(const Order& order) {
  auto c = pool_.Acquire();
  c->Prepare(
       "INSERT INTO orders (id, account_id, product_id, amount, currency, channel, item_type, item_count, status, "
       "created_ms, paid_ms, claimed_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
      .Bind(order.id, order.accountId, order.productId, order.amount, order.currency, order.channel, order.itemType,
            order.itemCount, ToText(order.status), order.createdMs, order.paidMs, order.claimedMs)
      .Run();
}

std::optional<Order> SqliteStorage::FindOrder(const std::string& id) {
  auto c = pool_.Acquire();
  std::optional<Order> found;
  c->Prepare(std::string(kOrderColumns) + "WHERE id = ?").Bind(id).One([&](const SqliteStatement& row) {
    found = ReadOrder(row);
  });
  return found;
}

// Requiring 'pending' makes repeats harmless: a second call returns false and the first paid_ms
// stays.
bool SqliteStorage::MarkOrderPaid(const std::string& id, int64_t nowMs) {
  auto c = pool_.Acquire();
  return c->Prepare("UPDATE orders SET status = 'paid', paid_ms = ? WHERE id = ? AND status = 'pending'")
             .Bind(nowMs, id)
             .Run() == 1;
}

std::vector<Order> SqliteStorage::ListOrders(int64_t accountId, OrderStatus status) {
  auto c = pool_.Acquire();
  // The id breaks ties between orders created in the same millisecond, so the sequence is stable.
  auto& select = c->Prepare(std::string(kOrderColumns) + "WHERE account_id = ? AND status = ? ORDER BY created_ms, id");
  select.Bind(accountId, ToText(status));
  std::vector<Order> orders;
  while (select.Step()) orders.push_back(ReadOrder(select));
  return orders;
}

// All claims commit together; an exception rolls back every order of the call. With ids A, B, A,
// where A is paid and B pending, the first A moves, B matches nothing, and the second A is no
// longer 'paid', so the result holds A once.
std::vector<Order> SqliteStorage::ClaimOrders(int64_t accountId, const std::vector<std::string>& ids, int64_t nowMs,
                                              const std::string& claimer) {
  auto c = pool_.Acquire();
  SqliteTransaction transaction(*c);
  std::vector<Order> claimed;
  for (const auto& id : ids) {
    // RETURNING gives the row after the update, so the order handed back already has status
    // claimed and the new claimedMs.
    auto& update = c->Prepare(
        "UPDATE orders SET status = 'claimed', claimed_ms = ? WHERE id = ? AND account_id = ? AND status = 'paid' "
        "RETURNING id, account_id, product_id, amount, currency, channel, item_type, item_count, status, "
        "created_ms, paid_ms, claimed_ms");
    std::optional<Order> moved;
    update.Bind(nowMs, id, accountId).One([&](const SqliteStatement& row) { moved = ReadOrder(row); });
    // Missing, foreign, unpaid or already claimed orders are skipped without an error.
    if (!moved) continue;
    // The claim row's key is the order: a second credit of the same order cannot be written.
    c->Prepare("INSERT INTO claims (order_id, account_id, claimed_ms, claimer) VALUES (?, ?, ?, ?)")
        .Bind(id, accountId, nowMs, claimer)
        .Run();
    claimed.push_back(std::move(*moved));
  }
  transaction.Commit();
  return claimed;
}

// An empty text means claimed without a name; nullopt means there is no claim row.
std::optional<std::string> SqliteStorage::ClaimerOf(const std::string& orderId) {
  auto c = pool_.Acquire();
  std::optional<std::string> claimer;
  c->Prepare("SELECT claimer FROM claims WHERE order_id = ?").Bind(orderId).One([&](const SqliteStatement& row) {
    claimer = row.Text(0);
  });
  return claimer;
}

}  // namespace backend
