// The same storage tests against SQLite and PostgreSQL. Two Storage objects over one database
// stand for two back-end processes.
#include <map>
#include <thread>

#include "backend/BackendFixture.h"
#include "backend/storage/Storage.h"

namespace backend::test {
namespace {

// Each test runs once per storage kind and uses only the Storage interface, so both kinds must
// give the same answers. SetUp opens one Storage, and a test that needs a second process calls
// Open again to reach the same data. SQLite data lives in a directory made for the test and
// removed after it, while PostgreSQL rows are outside that directory. Tests therefore build their
// emails, tokens and order ids with Unique, and do not assume that the database is empty.
class StorageContract : public ::testing::TestWithParam<StorageKind> {
 protected:
  void SetUp() override {
    BK_SKIP_WITHOUT_PG(GetParam());
    dir_ = std::filesystem::temp_directory_path() / Unique("bk_storage_test_");
    std::filesystem::create_directories(dir_);
    storage = Open();
  }
  void TearDown() override {
    // The storage is released first so that its database file is no longer in use when the
    // directory goes. TearDown also runs after a skipped SetUp, when dir_ is still empty and there
    // is nothing to remove.
    storage.reset();
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  std::unique_ptr<Storage> Open() {
    // The SQLite path is fixed within dir_, so a second call opens the same file rather than a new
    // database.
    return OpenStorage(GetParam(), GetParam() == StorageKind::Sqlite ? (dir_ / "s.sqlite").string() : PgConninfo());
  }
  int64_t AnAccount() {
    auto id = storage->CreateAccount(backend::NewAccount{Unique("s") + "@x.io", "", "hash", ""}, kStartMs);
    EXPECT_TRUE(id);
    // EXPECT does not stop the helper, so a failed creation is reported and 0 is returned instead
    // of reading an empty optional.
    return id.value_or(0);
  }
  // Goes through the real steps, create and then mark paid. The returned copy was filled in before
  // payment, so it still says Pending with a paid time of 0; use it for its id, not its state.
  Order PaidOrder(int64_t account) {
    Order order{OrderId(), account, 21028, "1.99", "USD", "card", 1, 100, OrderStatus::Pending, kStartMs, 0, 0};
    storage->CreateOrder(order);
    EXPECT_TRUE(storage->MarkOrderPaid(order.id, kStartMs + 1));
    return order;
  }
  static std::string OrderId() { return Unique("BKtest"); }

  std::unique_ptr<Storage> storage;

 private:
  std::filesystem::path dir_;
};

TEST_P(StorageContract, AccountsAreUniqueByEmailPhoneAndVisitorDevice) {
  std::string email = Unique("u") + "@x.io";
  std::string phone = "+1" + Unique("");
  std::string device = Unique("device");
  auto id = storage->CreateAccount({email, phone, "h1", ""}, kStartMs);
  ASSERT_TRUE(id);
  // The email and the phone are each unique on their own: repeating either one is enough to be
  // refused, even when the other is left out.
  EXPECT_FALSE(storage->CreateAccount({email, "", "h2", ""}, kStartMs));
  EXPECT_FALSE(storage->CreateAccount({"", phone, "h2", ""}, kStartMs));
  // Accounts without an e-mail or phone do not collide on the empty text.
  auto visitor = storage->CreateAccount({"", "", "", device}, kStartMs);
  ASSERT_TRUE(visitor);
  EXPECT_TRUE(storage->CreateAccount({"", "", "", Unique("device")}, kStartMs));
  EXPECT_FALSE(storage->CreateAccount({"", "", "", device}, kStartMs));

  auto found = storage->FindAccountByEmail(email);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id, *id);
  EXPECT_EQ(found->phone, phone);
  EXPECT_EQ(found->passwordHash, "h1");
  EXPECT_EQ(storage->FindAccountByPhone(phone)->id, *id);
  EXPECT_EQ(storage->FindVisitor(device)->id, *visitor);
  EXPECT_FALSE(storage->FindAccountByEmail(""));

  // Credentials attach to a visitor once, never to an account that has a password.
  std::string upgraded = Unique("v") + "@x.io";
  // The refused attempt must leave the visitor as it was, because the next line attaches a free
  // email to the same account.
  EXPECT_FALSE(storage->AttachCredentials(*visitor, email, "", "h3")) << "e-mail taken";
  EXPECT_TRUE(storage->AttachCredentials(*visitor, upgraded, "", "h3"));
  // The email is free here, so the refusal comes from the credentials attached just above.
  EXPECT_FALSE(storage->AttachCredentials(*visitor, Unique("w") + "@x.io", "", "h4"));
  EXPECT_EQ(storage->FindAccountByEmail(upgraded)->id, *visitor);
}

TEST_P(StorageContract, DeletingAnAccountTakesItsTokensCoinsDataAndOrders) {
  int64_t id = AnAccount();
  std::string tokenHash = Unique("token");
  // One row of each kind is stored before the delete, so the empty lookups after it show removal
  // and not data that was never there.
  storage->PutToken({tokenHash, id, kStartMs + 1000});
  ASSERT_TRUE(storage->AddCoins(id, 10));
  ASSERT_TRUE(storage->PutCloudData(id, R"({"wallet":{"gem":3}})", kStartMs));
  Order order = PaidOrder(id);

  ASSERT_TRUE(storage->DeleteAccount(id));
  EXPECT_FALSE(storage->FindAccount(id));
  EXPECT_FALSE(storage->FindToken(tokenHash));
  EXPECT_FALSE(storage->GetCoins(id));
  EXPECT_FALSE(storage->GetCloudData(id));
  EXPECT_FALSE(storage->FindOrder(order.id));
  EXPECT_FALSE(storage->DeleteAccount(id));
  EXPECT_FALSE(storage->PutCloudData(id, "{}", kStartMs)) << "no data for an account that is gone";
}

TEST_P(StorageContract, TokensAreFoundUntilRevokedOneOrAllOrExpiredAndPurged) {
  int64_t id = AnAccount();
  std::string a = Unique("ta"), b = Unique("tb");
  storage->PutToken({a, id, kStartMs + 10});
  storage->PutToken({b, id, kStartMs + 20});
  auto found = storage->FindToken(a);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->accountId, id);
  EXPECT_EQ(found->expiresMs, kStartMs + 10);
  // Revoking by hash touches one token; b belongs to the same account and stays until
  // RevokeTokensOf.
  storage->RevokeToken(a);
  EXPECT_FALSE(storage->FindToken(a));
  EXPECT_TRUE(storage->FindToken(b));
  storage->RevokeTokensOf(id);
  EXPECT_FALSE(storage->FindToken(b));

  std::string old = Unique("told"), live = Unique("tlive");
  storage->PutToken({old, id, kStartMs + 30});
  storage->PutToken({live, id, kStartMs + 31});
  // The limit is inclusive: a token expiring at exactly +30 is purged and one expiring at +31
  // stays. The count is checked with "at least" because expired tokens of other tests may be in
  // the same database.
  EXPECT_GE(storage->PurgeExpiredTokens(kStartMs + 30), 1);
  EXPECT_FALSE(storage->FindToken(old));
  EXPECT_TRUE(storage->FindToken(live));
}

TEST_P(StorageContract, ASecurityCodeIsConsumedOnceAndReplacedByANewOne) {
  std::string email = Unique("c") + "@x.io";
  storage->PutSecurityCode({email, "hash-1", kStartMs + 100, kStartMs, 0}, "111111");
  // The call returns the count after adding this attempt, so the first wrong code gives 1.
  EXPECT_EQ(storage->CountWrongCode(email), 1);
  EXPECT_EQ(storage->CountWrongCode(email), 2);
  // A second code for the same email takes the place of the first and starts its attempts at 0
  // again, although two were counted before.
  storage->PutSecurityCode({email, "hash-2", kStartMs + 200, kStartMs + 50, 0}, "222222");
  auto code = storage->FindSecurityCode(email);
  ASSERT_TRUE(code);
  EXPECT_EQ(code->codeHash, "hash-2");
  EXPECT_EQ(code->attempts, 0);
  EXPECT_EQ(code->sentMs, kStartMs + 50);
  // The replaced hash no longer works, and trying it does not use up the new code, which the next
  // line consumes.
  EXPECT_FALSE(storage->ConsumeSecurityCode(email, "hash-1"));
  EXPECT_TRUE(storage->ConsumeSecurityCode(email, "hash-2"));
  EXPECT_FALSE(storage->ConsumeSecurityCode(email, "hash-2"));
  EXPECT_EQ(storage->CountWrongCode(email), 0) << "no code left to count against";

  // Replacing or consuming a code does not touch the outbox: both mails remain, oldest first.
  auto mail = storage->ReadOutbox(email);
  ASSERT_EQ(mail.size(), 2u);
  EXPECT_EQ(mail[0].code, "111111");
  EXPECT_EQ(mail[1].code, "222222");
}

TEST_P(StorageContract, CoinsNeverGoBelowZeroAndCloudDataIsReplaced) {
  int64_t id = AnAccount();
  // The result is optional, and an empty one does not equal 0, so this also shows that a new
  // account has a balance.
  EXPECT_EQ(storage->GetCoins(id), 0);
  EXPECT_EQ(storage->AddCoins(id, 30), 30);
  EXPECT_EQ(storage->AddCoins(id, -30), 0);
  // This checks for an empty result, not for the number 0: an optional holding 0 counts as true.
  // Going from 30 to exactly 0 is allowed, and one coin less is refused with the balance
  // unchanged.
  EXPECT_FALSE(storage->AddCoins(id, -1));
  EXPECT_EQ(storage->GetCoins(id), 0);
  EXPECT_FALSE(storage->AddCoins(id + 1000000, 5));

  EXPECT_FALSE(storage->GetCloudData(id));
  ASSERT_TRUE(storage->PutCloudData(id, "{\"a\":1}", kStartMs));
  ASSERT_TRUE(storage->PutCloudData(id, "{\"a\":2}", kStartMs + 1));
  EXPECT_EQ(storage->GetCloudData(id), "{\"a\":2}");
}

TEST_P(StorageContract, OrdersMovePendingPaidClaimedOnlyForwardAndOnlyForTheirAccount) {
  int64_t id = AnAccount();
  int64_t other = AnAccount();
  Order order{OrderId(), id, 21028, "0.99", "USD", "card", 1, 60, OrderStatus::Pending, kStartMs, 0, 0};
  storage->CreateOrder(order);
  EXPECT_TRUE(storage->ClaimOrders(id, {order.id}, kStartMs).empty()) << "pending";
  ASSERT_TRUE(storage->MarkOrderPaid(order.id, kStartMs + 5));
  // The refused second payment must not move the paid time either; it is still +5 when the order
  // is claimed below.
  EXPECT_FALSE(storage->MarkOrderPaid(order.id, kStartMs + 6));
  EXPECT_FALSE(storage->MarkOrderPaid("BKmissing", kStartMs));
  ASSERT_EQ(storage->ListOrders(id, OrderStatus::Paid).size(), 1u);
  EXPECT_TRUE(storage->ClaimOrders(other, {order.id}, kStartMs).empty()) << "another account";

  Order second = PaidOrder(id);
  // An unknown id in the middle is passed over without failing the rest, so two of the three ids
  // come back.
  auto claimed = storage->ClaimOrders(id, {second.id, "BKmissing", order.id}, kStartMs + 9);
  ASSERT_EQ(claimed.size(), 2u);
  EXPECT_EQ(claimed[0].id, second.id) << "in the asked order";
  EXPECT_EQ(claimed[1].id, order.id);
  EXPECT_EQ(claimed[1].status, OrderStatus::Claimed);
  EXPECT_EQ(claimed[1].claimedMs, kStartMs + 9);
  EXPECT_EQ(claimed[1].paidMs, kStartMs + 5);
  EXPECT_EQ(claimed[1].itemCount, 60);
  EXPECT_TRUE(storage->ClaimOrders(id, {order.id}, kStartMs + 10).empty());
  EXPECT_TRUE(storage->ListOrders(id, OrderStatus::Paid).empty());
  EXPECT_EQ(storage->ListOrders(id, OrderStatus::Claimed).size(), 2u);
}

TEST_P(StorageContract, RacingClaimersFromTwoProcessesCreditEachOrderOnce) {
  int64_t id = AnAccount();
  std::vector<std::string> ids;
  for (int i = 0; i < 60; ++i) ids.push_back(PaidOrder(id).id);
  auto second = Open();  // another process's storage over the same database
  Storage* sides[] = {storage.get(), second.get()};

  constexpr int kClaimers = 8;
  // One slot per claimer, sized before any thread starts. Each thread writes only its own slot, so
  // no lock is needed, and the slots are read only after the joins.
  std::vector<std::vector<Order>> won(kClaimers);
  std::vector<std::thread> claimers;
  for (int c = 0; c < kClaimers; ++c) {
    // c is captured by value because the loop changes it while the threads run; the rest is shared
    // by reference and outlives them.
    claimers.emplace_back([&, c] {
      // Each claimer asks for every order, starting at a different place.
      std::vector<std::string> mine(ids.begin() + c * 7, ids.end());
      // Rotates the list by seven per claimer: claimer 2 asks for 14 to 59 and then 0 to 13. The
      // largest start, 7 * 7 = 49, must stay within the 60 ids, so raise the claimer count and the
      // id count together. The differing orders make the claims overlap in different places.
      mine.insert(mine.end(), ids.begin(), ids.begin() + c * 7);
      // Even and odd claimers use different Storage objects, so a lock held inside one object
      // would not be enough to pass.
      won[c] = sides[c % 2]->ClaimOrders(id, mine, kStartMs + c);
    });
  }
  for (auto& t : claimers) t.join();

  std::map<std::string, int> credits;
  for (const auto& list : won)
    for (const auto& order : list) ++credits[order.id];
  // Together with the loop below this proves both halves: no order was lost, and none was credited
  // twice.
  EXPECT_EQ(credits.size(), ids.size());
  for (const auto& [order, count] : credits) EXPECT_EQ(count, 1) << order;
  EXPECT_EQ(storage->ListOrders(id, OrderStatus::Claimed).size(), ids.size());
}

INSTANTIATE_TEST_SUITE_P(Backends, StorageContract, ::testing::Values(StorageKind::Sqlite, StorageKind::Postgres),
                         KindName);

}  // namespace
}  // namespace backend::test
