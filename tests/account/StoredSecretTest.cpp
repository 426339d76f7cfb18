#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "AccountFixture.h"
#include "account/LastUser.h"
#include "account/StoredSecret.h"
#include "core/PlayerPrefsMgr.h"
#include "core/base/SystemState.h"

namespace accounttest {
namespace {

using account::LastUser;
using account::StoredSecret;

using StoredSecretTest = AccountFixture;

TEST_F(StoredSecretTest, ThePasswordIsStoredSealedAndReadBackInPlainText) {
  LastUser::SetLastUserPwd("hunter2-secret");
  const std::string stored = Master::PlayerPrefsMgr::GetString(LastUser::kPasswordKey);
  EXPECT_FALSE(stored.empty());
  EXPECT_EQ(stored.find("hunter2"), std::string::npos);
  EXPECT_EQ(LastUser::GetLastUserPwd(), "hunter2-secret");
  // Each seal takes a fresh nonce.
  EXPECT_NE(StoredSecret::EncryptToBase64("hunter2-secret"), stored);
}

TEST_F(StoredSecretTest, TheKeyFileIsPrivateAndServesTheNextStart) {
  const std::string stored = StoredSecret::EncryptToBase64("pw");
  struct stat info {};
  ASSERT_EQ(stat(StoredSecret::KeyFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 32);
  Master::SystemState::Reset();  // as a new process would start
  EXPECT_EQ(StoredSecret::DecryptFromBase64(stored), "pw");
}

TEST_F(StoredSecretTest, ATamperedBoxOrAnotherInstallsKeyOpensNothing) {
  std::string stored = StoredSecret::EncryptToBase64("pw");
  std::string tampered = stored;
  tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(StoredSecret::DecryptFromBase64(tampered));
  EXPECT_FALSE(StoredSecret::DecryptFromBase64("not base64"));
  EXPECT_TRUE(log.Contains("StoredSecret->"));

  std::filesystem::remove(StoredSecret::KeyFile());
  Master::SystemState::Reset();
  EXPECT_FALSE(StoredSecret::DecryptFromBase64(stored));
  Master::PlayerPrefsMgr::SetString(LastUser::kPasswordKey, stored);
  EXPECT_EQ(LastUser::GetLastUserPwd(), "");
}

TEST_F(StoredSecretTest, AKeyFileOfTheWrongSizeIsRefusedNotReplaced) {
  {
    std::ofstream out(StoredSecret::KeyFile(), std::ios::binary);
    out << "short";
  }
  EXPECT_EQ(StoredSecret::EncryptToBase64("pw"), "");
  EXPECT_TRUE(log.Contains("is not a key of 32 bytes"));
  EXPECT_EQ(std::filesystem::file_size(StoredSecret::KeyFile()), 5u);
}

TEST_F(StoredSecretTest, EmptyStaysEmpty) {
  EXPECT_EQ(StoredSecret::EncryptToBase64(""), "");
  EXPECT_EQ(StoredSecret::DecryptFromBase64(""), "");
  EXPECT_FALSE(std::filesystem::exists(StoredSecret::KeyFile()));
}

}  // namespace
}  // namespace accounttest
