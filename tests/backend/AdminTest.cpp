// The loopback admin addresses can be turned off; the protocol addresses stay.
#include "backend/BackendFixture.h"

namespace backend::test {
namespace {

// Builds a back end with the admin option off, then checks that both admin addresses answer 404
// while a protocol call with a fresh token still answers 200.
TEST(Admin, TurnedOffTheOutboxAndPayAddressesAreGone) {
  Backend backend(StorageKind::Sqlite, [](ServerOptions& options) { options.admin = false; });
  auto [id, token] = backend.NewAccount();
  ASSERT_EQ(backend.Post("/hpay/sys/password/find", {{"email", backend.lastEmail}}).code, 200);
  EXPECT_EQ(backend.server->Outbox(backend.lastEmail).size(), 1u) << "the in-process reader stays";

  // The result is empty when no reply arrived, so it is tested before status is read.
  auto outbox = backend.client->Get("/admin/outbox");
  ASSERT_TRUE(outbox);
  EXPECT_EQ(outbox->status, 404);
  auto pay = backend.client->Post("/admin/orders/pay?id=BK1");
  ASSERT_TRUE(pay);
  EXPECT_EQ(pay->status, 404);
  EXPECT_EQ(backend.Post("/hpay/sys/sync/data/load", {{"userId", id}}, token).code, 200);
}

}  // namespace
}  // namespace backend::test
