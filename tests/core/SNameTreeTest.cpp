// SNameTree: cached lookups of named children, list indexes, owner changes, and what a lookup
// below something that is not a component gives (an error line and nullptr).
#include "core/SNameTree.h"

#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "platform/uitk/GButton.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTextField.h"
#include "platform/uitk/Stage.h"
#include "support/RuntimeFixture.h"
#include "ui/tw.h"

namespace {

using Master::SNameTree;

template <class T>
std::shared_ptr<T> Named(std::string name) {
  auto object = uitk::GObject::Create<T>();
  object->name(std::move(name));
  return object;
}

// Builds content with the children frame, title and list, and puts closeButton one level down
// inside frame. A lookup of closeButton on content itself therefore finds no object.
class SNameTreeTest : public bktest::RuntimeFixture {
 protected:
  SNameTreeTest() {
    frame->AddChild(close);
    content->AddChild(frame);
    content->AddChild(title);
    // The child named "0" sits at index 2, so a lookup by name and a lookup by index 0 give
    // different objects.
    list->AddChild(Named<uitk::GButton>("a"));
    list->AddChild(Named<uitk::GButton>("b"));
    list->AddChild(Named<uitk::GButton>("0"));
    content->AddChild(list);
  }

  uitk::Stage stage{1080, 1920};
  // The fixture owns the objects through these pointers, while the trees under test are given raw
  // ones.
  std::shared_ptr<uitk::GComponent> content = Named<uitk::GComponent>("content");
  std::shared_ptr<uitk::GComponent> frame = Named<uitk::GComponent>("frame");
  std::shared_ptr<uitk::GButton> close = Named<uitk::GButton>("closeButton");
  std::shared_ptr<uitk::GTextField> title = Named<uitk::GTextField>("title");
  std::shared_ptr<uitk::GList> list = Named<uitk::GList>("list");
};

TEST_F(SNameTreeTest, FindsNestedChildrenOnceAndKeepsTheirNodes) {
  SNameTree names(content.get());
  SNameTree* node = (*names["frame"])["closeButton"];
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->asObject(), close.get());
  // The typed accessors give nullptr when the object is of another type, so a caller can tell a
  // button from a text field without a cast.
  EXPECT_EQ(node->asButton(), close.get());
  EXPECT_EQ(node->asTextField(), nullptr);
  EXPECT_EQ(names["title"]->asTextField(), title.get());
  EXPECT_EQ(names["title"]->asButton(), nullptr);
  // The same node again, even after the child is renamed: the lookup is cached.
  frame->name("renamed");
  // The cache key is the name first asked for, so "frame" still leads to the renamed object and to
  // the same child node.
  EXPECT_EQ((*names["frame"])["closeButton"], node);
}

TEST_F(SNameTreeTest, ForwardsPropertiesToItsObject) {
  SNameTree names(content.get());
  names["title"]->text("Log In");
  names["title"]->visible(false);
  names["frame"]->grayed(true);
  EXPECT_EQ(title->text(), "Log In");
  EXPECT_FALSE(title->visible());
  EXPECT_TRUE(frame->grayed());
  EXPECT_EQ(names["title"]->text(), "Log In");
}

TEST_F(SNameTreeTest, RunsTweenActionsOnItsObjectAndNothingWithoutOne) {
  SNameTree names(content.get());
  names["title"]->RunTweenX(Master::tw::MoveToX(1, 40));
  // This call moves tweens started with RunTweenX, while those from RunTween move with the
  // manager's own Update. One second is the whole duration, so x arrives at 40.
  Master::tw::UpdateTweenX(1);
  EXPECT_NEAR(title->x(), 40.0f, 1e-3);
  names["title"]->RunTween(Master::tw::AlphaTo(1, 0));
  names["title"]->StopAllTween();
  // A full second would have brought alpha to 0. It stays at 1 because the tween was stopped
  // first.
  Master::tw::Manager().Update(1);
  EXPECT_EQ(title->alpha(), 1.0f);
  EXPECT_FALSE(names["nothing here"]->RunTweenX(Master::tw::MoveToX(1, 40)).IsActive());
}

TEST_F(SNameTreeTest, MissingChildGivesANodeWithoutObject) {
  SNameTree names(content.get());
  SNameTree* missing = names["nothing"];
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->asObject(), nullptr);
  EXPECT_EQ(missing->asButton(), nullptr);
  EXPECT_EQ(missing->text(), "");
  missing->text("ignored");  // no object: nothing happens
  // A failed lookup is cached like a successful one, so callers can chain calls on the node
  // without a null check and get the same node each time.
  EXPECT_EQ(names["nothing"], missing);
}

TEST_F(SNameTreeTest, BelowANonComponentIsNullWithAnErrorLine) {
  struct Case {
    const char* path;
    const char* logged;
  };
  for (const Case& c :
       {Case{"title", "GTreeNode: not a component:title"}, Case{"nothing", "GTreeNode: not a component:null"}}) {
    engine::LogCapture log;
    SNameTree names(content.get());
    // Here the result is a null pointer, not an empty node: only a component can have children
    // looked up below it. Chaining one level further would dereference null.
    EXPECT_EQ((*names[c.path])["below"], nullptr) << c.path;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, c.logged), 1u) << c.path;
  }
}

TEST_F(SNameTreeTest, ListTakesAnIndexWhenNoChildHasThatName) {
  SNameTree names(list.get());
  EXPECT_EQ(names["1"]->asObject(), list->GetChildAt(1));
  // A child named "0" wins over index 0.
  EXPECT_EQ(names["0"]->asObject(), list->GetChild("0"));
  // The list has three children, so index 7 is out of range and gives a node without an object.
  EXPECT_EQ(names["7"]->asObject(), nullptr);
  // Outside a list a number is only a name.
  SNameTree plain(content.get());
  EXPECT_EQ(plain["1"]->asObject(), nullptr);
}

TEST_F(SNameTreeTest, NewOwnerDropsTheCache) {
  SNameTree names(content.get());
  SNameTree* first = names["closeButton"];
  EXPECT_EQ(first->asObject(), nullptr);
  // Setting a different owner discards the cached miss for closeButton, which is then found as a
  // direct child of frame. `first` is not used after this point.
  names.owner(frame.get());
  EXPECT_EQ(names["closeButton"]->asObject(), close.get());
  // The same owner again keeps what was found.
  SNameTree* kept = names["closeButton"];
  names.owner(frame.get());
  EXPECT_EQ(names["closeButton"], kept);
}

TEST_F(SNameTreeTest, DisposedChildLeavesItsNodeWithoutObject) {
  SNameTree names(content.get());
  SNameTree* node = names["title"];
  ASSERT_EQ(node->asObject(), title.get());
  // The node was filled before the disposal, so it has to notice that its object is gone and not
  // hand out the old pointer.
  title->Dispose();
  title.reset();
  EXPECT_EQ(node->asObject(), nullptr);
  EXPECT_EQ(node->text(), "");
}

}  // namespace
