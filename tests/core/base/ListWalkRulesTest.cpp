// What a walk sees when entries are added or removed while it runs, for each
// of the shared list pieces (the owner-keyed SLockList and the timer's
// delayed-add list have their own tests).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/CursorList.h"
#include "core/base/SnapshotList.h"

namespace Master {
namespace {

TEST(SnapshotList, AWalkSeesTheEntriesPresentWhenItBeganOnly) {
  SnapshotList<std::string> list;
  std::vector<std::string> seen;
  for (const char* name : {"a", "b", "c"}) list.Add(name);
  list.ForEach([&](const std::string& entry) {
    seen.push_back(entry);
    if (entry == "a") {
      list.Remove("b");   // removed during the walk: still called this walk
      list.Add("added");  // added during the walk: first called next walk
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
  seen.clear();
  list.ForEach([&](const std::string& entry) {
    seen.push_back(entry);
    if (entry == "a") {
      // A walk inside the walk sees the changed list; the outer walk is not disturbed.
      list.Add("nested");
      list.ForEach([&](const std::string& inner) { seen.push_back("in:" + inner); });
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "in:a", "in:c", "in:added", "in:nested", "c", "added"}));
}

TEST(CursorList, AWalkReachesAppendedEntriesAndSkipsNothingOnRemoval) {
  CursorList<std::string> list;
  std::vector<std::string> seen;
  for (const char* name : {"a", "b", "c", "d", "e"}) list.Add(name);
  list.ForEach([&](const std::string& entry) {
    seen.push_back(entry);
    if (entry == "b") {
      list.Remove("a");  // already passed: the walk goes on with "c", not "d"
      list.Remove("b");  // the current entry
      list.Remove("d");  // not reached yet: never called
      list.Add("f");     // appended: reached in this walk
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "e", "f"}));
  EXPECT_EQ(list.items(), (std::vector<std::string>{"c", "e", "f"}));

  // Nested walks each keep their place.
  seen.clear();
  list.ForEach([&](const std::string& entry) {
    seen.push_back(entry);
    if (entry == "c") {
      list.ForEach([&](const std::string& inner) {
        seen.push_back("in:" + inner);
        if (inner == "e") list.Remove("c");
      });
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"c", "in:c", "in:e", "in:f", "e", "f"}));
}

}  // namespace
}  // namespace Master
