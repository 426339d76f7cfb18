/*
 * Exercises random picks by weight, by chance and by range, plus a shuffle. Where an outcome is
 * certain, the tests mostly repeat the draw and assert it each time; where several outcomes are
 * possible, they collect the results in a set and compare it with the full expected set. Weighted
 * picks work on plain weights and on elements whose weight comes from a callback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/RandomUtil.h"
#include "platform/engine/Random.h"
#include "support/RuntimeFixture.h"

namespace Master {
namespace {

constexpr int kDraws = 2000;

class RandomUtilTest : public bktest::RuntimeFixture {
 protected:
  // A fixed seed makes the draws repeat from run to run, so the set comparisons do not fail by
  // chance.
  RandomUtilTest() { engine::Random::InitState(12345); }
};

TEST_F(RandomUtilTest, WeightIndexNeverPicksZeroWeightsAndFallsBackToZero) {
  for (int i = 0; i < kDraws; ++i) {
    ASSERT_EQ(RandomUtil::RandomWeightIndex({0, 0, 5}), 2);
    ASSERT_EQ(RandomUtil::RandomWeightIndex({0, 0, 0}), 0);
    ASSERT_EQ(RandomUtil::RandomWeightIndex({}), 0);
  }
  std::set<int32_t> seen;
  for (int i = 0; i < kDraws; ++i) seen.insert(RandomUtil::RandomWeightIndex({1, 0, 1}));
  EXPECT_EQ(seen, (std::set<int32_t>{0, 2}));
  EXPECT_EQ(RandomUtil::RandomWeightValue({0, 7, 0}), 7);
  EXPECT_EQ(RandomUtil::GetRandomByWeight(std::vector<int32_t>{0, 3}, std::vector<double>{0.5, 2.5}), 2.5);
}

TEST_F(RandomUtilTest, RandomProbEdges) {
  for (int i = 0; i < kDraws; ++i) {
    ASSERT_TRUE(RandomUtil::GetRandomProb(10000, "k"));
    // 9999 must already succeed on each draw, just like 10000.
    ASSERT_TRUE(RandomUtil::GetRandomProb(9999, "k"));
    ASSERT_FALSE(RandomUtil::GetRandomProb(0, "k"));
  }
}

TEST_F(RandomUtilTest, ChanceAndRangeBounds) {
  std::set<int32_t> fromTo;
  std::set<int32_t> signs;
  for (int i = 0; i < kDraws; ++i) {
    ASSERT_FALSE(RandomUtil::IsInChance(0));
    ASSERT_TRUE(RandomUtil::IsInChance(1));
    const int32_t r = RandomUtil::Range(3, 6);
    ASSERT_GE(r, 3);
    ASSERT_LT(r, 6);
    // FromTo includes its upper end, so 5 turns up here as it does for Range(3, 6), whose upper
    // end is excluded.
    fromTo.insert(RandomUtil::FromTo(3, 5));
    signs.insert(RandomUtil::sign());
  }
  EXPECT_EQ(fromTo, (std::set<int32_t>{3, 4, 5}));
  EXPECT_EQ(signs, (std::set<int32_t>{-1, 1}));
}

TEST_F(RandomUtilTest, ShuffleMovesEveryElement) {
  for (int i = 0; i < 200; ++i) {
    std::vector<int> two{1, 2};
    RandomUtil::Shuffle(two);
    // Two elements have to swap each time; a uniform shuffle would leave them in place about half
    // the time.
    ASSERT_EQ(two, (std::vector<int>{2, 1}));

    std::vector<int> many{0, 1, 2, 3, 4, 5};
    RandomUtil::Shuffle(many);
    for (int k = 0; k < 6; ++k) ASSERT_NE(many[k], k);
  }
  std::vector<int> one{9};
  RandomUtil::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{9});
}

struct Tier {
  std::string name;
  double threshold;
  std::vector<int32_t> weights;
};

TEST_F(RandomUtilTest, WeightedChoiceOverElements) {
  const std::vector<Tier> tiers{{"low", 0, {1, 0}}, {"mid", 10, {0, 1}}, {"high", 20, {1, 0}}};
  const RandomUtil::WeightD<Tier> threshold = [](const Tier& t) { return t.threshold; };

  // The chosen tier is the last one whose threshold does not exceed the value: 15 lies between 10
  // and 20, giving mid. A value below all thresholds falls back to the first tier.
  EXPECT_EQ(RandomUtil::GetSuitData(tiers, threshold, 15).name, "mid");
  EXPECT_EQ(RandomUtil::GetSuitData(tiers, threshold, 25).name, "high");
  EXPECT_EQ(RandomUtil::GetSuitData(tiers, threshold, -1).name, "low");

  const RandomUtil::WeightArray<Tier> weights = [](const Tier& t) { return t.weights; };
  EXPECT_EQ(RandomUtil::GetRandomByWeight(tiers, threshold, weights, std::vector<int32_t>{100, 200}, 12), 200);

  const RandomUtil::Weight<Tier> onlyMid = [](const Tier& t) { return t.name == "mid" ? 4 : 0; };
  EXPECT_EQ(RandomUtil::GetRandomByWeight(tiers, onlyMid).name, "mid");
  const RandomUtil::Weight<Tier> none = [](const Tier&) { return 0; };
  EXPECT_EQ(RandomUtil::GetRandomByWeight(tiers, none).name, "");
}

// Totals at and past the 32-bit limit: the light weight is picked about once in 2^31 draws.
TEST_F(RandomUtilTest, WeightTotalsAtTheInt32LimitStillPickByWeight) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // The sums are 2^31 - 1, 2^31 and 2^31 - 1, so the second no longer fits in int32_t and the
  // total needs a wider type.
  const std::vector<std::vector<int32_t>> heavyLast = {{1, kMax - 1}, {1, kMax}, {0, kMax, 0}};
  for (const auto& weights : heavyLast) {
    for (int i = 0; i < 200; ++i) ASSERT_EQ(RandomUtil::RandomWeightIndex(weights), 1) << weights[1];
  }
  std::set<int32_t> seen;
  // Two maximum weights total 2^32 - 2, and both indices must still come up.
  for (int i = 0; i < 200; ++i) seen.insert(RandomUtil::RandomWeightIndex({kMax, kMax}));
  EXPECT_EQ(seen, (std::set<int32_t>{0, 1}));

  const std::vector<std::string> names{"light", "heavy"};
  const RandomUtil::Weight<std::string> weight = [](const std::string& n) { return n == "light" ? 1 : kMax; };
  for (int i = 0; i < 200; ++i) ASSERT_EQ(RandomUtil::GetRandomByWeight(names, weight), "heavy");
}

// Ordered comparisons with NaN are false, so success must depend on a comparison being true.
TEST_F(RandomUtilTest, NotANumberChanceIsNever) { EXPECT_FALSE(RandomUtil::IsInChance(std::nan(""))); }

}  // namespace
}  // namespace Master
