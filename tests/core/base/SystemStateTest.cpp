/*
 * Checks when SystemState makes its pieces and in which order Reset ends them. The destructors
 * write to a shared log, which the fixture empties before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/SystemState.h"
#include "support/FreshSystemState.h"

namespace Master {
namespace {

std::vector<std::string> g_ended;

struct First {
  int value = 0;
  ~First() { g_ended.push_back("first"); }
};
struct Second {
  ~Second() { g_ended.push_back("second"); }
};
// Made on first use of a Third, and makes a First while it is made.
struct Third {
  Third() { SystemState::Of<First>().value = 3; }
  ~Third() { g_ended.push_back("third"); }
};
// Asks for a First while the state ends.
struct AsksWhileEnding {
  ~AsksWhileEnding() { SystemState::Of<First>().value = 9; }
};

class SystemStateTest : public ::testing::Test {
 protected:
  // Runs after fresh is built, so names logged until then are dropped too.
  SystemStateTest() { g_ended.clear(); }
  bktest::FreshSystemState fresh;
};

TEST_F(SystemStateTest, PieceIsMadeOnFirstUseAndKeptUntilReset) {
  EXPECT_FALSE(SystemState::Has<First>());
  First& first = SystemState::Of<First>();
  first.value = 7;
  EXPECT_TRUE(SystemState::Has<First>());
  EXPECT_EQ(&SystemState::Of<First>(), &first);

  SystemState::Reset();
  EXPECT_EQ(g_ended, std::vector<std::string>{"first"});
  EXPECT_FALSE(SystemState::Has<First>());
  EXPECT_EQ(SystemState::Of<First>().value, 0);
}

TEST_F(SystemStateTest, PiecesEndInReverseOrderOfCreation) {
  SystemState::Of<Second>();
  SystemState::Of<Third>();  // makes First before it is complete
  SystemState::Reset();
  // The order counts from completion: First was finished inside Third's constructor, so it
  // outlives Third.
  EXPECT_EQ(g_ended, (std::vector<std::string>{"third", "first", "second"}));
}

TEST_F(SystemStateTest, PieceAskedForWhileTheStateEndsBelongsToTheFreshOne) {
  SystemState::Of<First>().value = 1;
  // Made after First, so it ends before it. Its destructor must get a new First holding 9, while
  // the old one, holding 1, still ends and logs once.
  SystemState::Of<AsksWhileEnding>();
  SystemState::Reset();
  EXPECT_EQ(g_ended, std::vector<std::string>{"first"});
  ASSERT_TRUE(SystemState::Has<First>());
  EXPECT_EQ(SystemState::Of<First>().value, 9);
}

}  // namespace
}  // namespace Master
