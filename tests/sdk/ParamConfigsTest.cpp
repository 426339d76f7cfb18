#include <gtest/gtest.h>

#include "sdk/ParamConfigs.h"

namespace {

using Master::ParamConfigs;

TEST(ParamConfigsTest, MissingAndMistypedFieldsReadEmpty) {
  const auto configs = ParamConfigs::FromText(
      R"({"privacy_url": "https://p.example.com", "mail": 5, "h5_tss_url": null, "is_syn_release": "x", "extra": 1})");
  EXPECT_EQ(configs.privacy_url, "https://p.example.com");
  EXPECT_EQ(configs.mail, "");
  EXPECT_EQ(configs.h5_tss_url, "");
  EXPECT_EQ(configs.pay_url, "");
  EXPECT_EQ(configs.is_syn_release, 0);
  EXPECT_EQ(ParamConfigs::FromText(R"({"is_syn_release": 1})").is_syn_release, 1);
}

TEST(ParamConfigsTest, TextThatIsNoObjectGivesAnEmptyRecord) {
  for (const char* text : {"", "not json", "[1]", "\"s\""}) {
    const auto configs = ParamConfigs::FromText(text);
    EXPECT_EQ(configs.privacy_url, "") << text;
    EXPECT_EQ(configs.is_syn_release, 0) << text;
  }
}

}  // namespace
