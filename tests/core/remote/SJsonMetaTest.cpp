#include "core/remote/SJsonMeta.h"

#include <gtest/gtest.h>

#include "core/remote/SampleCoreConfig.h"
#include "platform/engine/LogCapture.h"
#include "support/RuntimeFixture.h"

namespace Master {
namespace {

using SJsonMetaTest = bktest::RuntimeFixture;

TEST_F(SJsonMetaTest, LoadsShippedDocumentWithItsText) {
  std::string origin;
  const auto config = SJsonMeta::LoadOrigin<SampleCoreConfig>("gamecore/sample_core_config", origin);
  ASSERT_TRUE(config);
  EXPECT_EQ(config->GetVersion(), 3);
  EXPECT_EQ(config->GetSubVersion(), 5);
  EXPECT_EQ(config->startGold, 200);
  EXPECT_FLOAT_EQ(config->enemyHpScale, 1.25f);
  EXPECT_NE(origin.find("\"startGold\": 200"), std::string::npos);
}

TEST_F(SJsonMetaTest, MissingDocumentIsLoggedAndEmpty) {
  engine::LogCapture log;
  std::string origin = "stale";
  EXPECT_FALSE(SJsonMeta::LoadOrigin<SampleCoreConfig>("gamecore/none", origin));
  EXPECT_EQ(origin, "");
  EXPECT_FALSE(SJsonMeta::Load<SampleCoreConfig>("gamecore/none"));
  EXPECT_EQ(log.Count("Not Found Json File:gamecore/none"), 2u);
}

TEST(SJsonMetaDataTest, LoadDataReportsWhyNothingCameBack) {
  const char* cases[] = {"", "{", "null", "\"text\"", R"({"version":"3"})"};
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(SJsonMeta::LoadData<SampleCoreConfig>(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  const auto ok = SJsonMeta::LoadData<SampleCoreConfig>(R"({"version":2,"subVersion":4})");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->GetVersion(), 2);
  EXPECT_EQ(ok->GetMinSubVersion(), 0);
}

}  // namespace
}  // namespace Master
