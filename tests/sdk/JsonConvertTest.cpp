#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "sdk/JsonConvert.h"

namespace sdk {
namespace {

using nlohmann::json;

TEST(JsonConvertTest, NumbersOutsideTheTargetRangeYieldNoValue) {
  EXPECT_EQ(JsonConvert::To<float>(json(1e300)), std::nullopt);
  EXPECT_EQ(JsonConvert::To<float>(json(-1e300)), std::nullopt);
  EXPECT_EQ(JsonConvert::To<float>(json("1e39")), std::nullopt);
  EXPECT_EQ(JsonConvert::To<float>(json(3.5e38)), std::nullopt);
  EXPECT_EQ(JsonConvert::To<float>(json(3.0e38)), 3.0e38f);
  EXPECT_EQ(JsonConvert::To<float>(json(-2.5)), -2.5f);
  EXPECT_EQ(JsonConvert::To<double>(json(1e300)), 1e300);

  EXPECT_EQ(JsonConvert::To<int32_t>(json(int64_t{1} << 40)), std::nullopt);
  EXPECT_EQ(JsonConvert::To<int32_t>(json(std::numeric_limits<int32_t>::min())), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(JsonConvert::To<int64_t>(json(std::numeric_limits<uint64_t>::max())), std::nullopt);
  EXPECT_EQ(JsonConvert::To<uint64_t>(json(std::numeric_limits<uint64_t>::max())),
            std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(JsonConvert::To<uint32_t>(json(-1)), std::nullopt);
  EXPECT_EQ(JsonConvert::To<int64_t>(json(1e24)), std::nullopt);
  EXPECT_EQ(JsonConvert::To<int64_t>(json(9.3e18)), std::nullopt);
  EXPECT_EQ(JsonConvert::To<int32_t>(json(3e9)), std::nullopt);
  EXPECT_EQ(JsonConvert::To<int32_t>(json(2.5)), 3);
  EXPECT_EQ(JsonConvert::To<int32_t>(json(-2.5)), -3);
  EXPECT_EQ(JsonConvert::To<int32_t>(json("99999999999")), std::nullopt);
}

}  // namespace
}  // namespace sdk
