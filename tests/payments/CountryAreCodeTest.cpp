#include <gtest/gtest.h>

#include <string>

#include "payments/CountryAreCode.h"

namespace {

TEST(CountryAreCodeTest, CallingCodesAscendWithoutGaps) {
  const auto& list = Master::CountryAreCode::List;
  ASSERT_EQ(list.size(), 212u);
  EXPECT_EQ(list.front(), "1");
  EXPECT_EQ(list[1], "7");
  EXPECT_EQ(list[44], "211");
  EXPECT_EQ(list.back(), "1876");
  // The codes are in rising numeric order, which also rules out duplicates and blanks.
  for (size_t i = 1; i < list.size(); ++i) EXPECT_LT(std::stoi(list[i - 1]), std::stoi(list[i])) << i;
}

}  // namespace
