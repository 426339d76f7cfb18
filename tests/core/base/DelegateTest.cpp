#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Delegate.h"

namespace Master {
namespace {

int calls = 0;
void First() { calls += 1; }
void Second() { calls += 10; }

struct Owner {
  int hits = 0;
  void Hit() { hits += 1; }
  void Other() { hits += 100; }
};

using Action = Delegate<void()>;

struct IdentityCase {
  const char* name;
  Action a;
  Action b;
  bool equal;
};

void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }

Owner ownerA, ownerB;
int keyA, keyB;

std::vector<IdentityCase> IdentityCases() {
  return {
      {"SameFreeFunction", Action(&First), Action(&First), true},
      {"OtherFreeFunction", Action(&First), Action(&Second), false},
      {"SameObjectAndMember", Action(&ownerA, &Owner::Hit), Action(&ownerA, &Owner::Hit), true},
      {"SameMemberOtherObject", Action(&ownerA, &Owner::Hit), Action(&ownerB, &Owner::Hit), false},
      {"SameObjectOtherMember", Action(&ownerA, &Owner::Hit), Action(&ownerA, &Owner::Other), false},
      {"SameKeyOtherCallable", Action(&keyA, [] {}), Action(&keyA, [] { calls = -1; }), true},
      {"OtherKey", Action(&keyA, [] {}), Action(&keyB, [] {}), false},
      {"KeyEqualToAnObjectIsNotThatMember", Action(&ownerA, [] {}), Action(&ownerA, &Owner::Hit), false},
      {"EmptyNeverEqual", Action(), Action(), false},
  };
}

class DelegateIdentity : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(DelegateIdentity, EqualityFollowsWhatWasWrapped) {
  const IdentityCase& c = GetParam();
  EXPECT_EQ(c.a == c.b, c.equal);
  EXPECT_EQ(c.b == c.a, c.equal);
  // A copy keeps its identity, so a list can remove the one that was added.
  const Action copy = c.a;
  EXPECT_EQ(copy == c.b, c.equal);
}

INSTANTIATE_TEST_SUITE_P(Table, DelegateIdentity, ::testing::ValuesIn(IdentityCases()),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Delegate, CopiesMovesAndAssignmentsKeepTheCallableAndItsCaptures) {
  std::vector<std::string> seen;
  std::string label = "a label longer than the small-string buffer of a std::string";
  Delegate<void(int)> original(&seen, [&seen, label](int n) { seen.push_back(label + ":" + std::to_string(n)); });
  Delegate<void(int)> copy = original;
  Delegate<void(int)> moved = std::move(copy);
  Delegate<void(int)> assigned;
  assigned = moved;
  assigned = assigned;  // self-assignment keeps it
  original(1);
  moved(2);
  assigned(3);
  EXPECT_EQ(seen, (std::vector<std::string>{label + ":1", label + ":2", label + ":3"}));
  EXPECT_TRUE(assigned == original);

  Owner owner;
  Action member(&owner, &Owner::Hit);
  Action memberCopy = member;
  memberCopy();
  EXPECT_EQ(owner.hits, 1);
  const int before = calls;
  Action free(&Second);
  Action freeCopy = free;
  freeCopy();
  EXPECT_EQ(calls, before + 10);
}

TEST(Delegate, EmptyCallablesAreFalse) {
  EXPECT_FALSE(static_cast<bool>(Action()));
  EXPECT_FALSE(static_cast<bool>(Action(static_cast<void (*)()>(nullptr))));
  EXPECT_FALSE(static_cast<bool>(Action(&keyA, std::function<void()>())));
  EXPECT_TRUE(static_cast<bool>(Action(&keyA, [] {})));
}

}  // namespace
}  // namespace Master
