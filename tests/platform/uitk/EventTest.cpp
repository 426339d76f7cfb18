// Touches become events: capture then bubble, StopPropagation, one click per touch, listener
// changes during a dispatch, and clicks injected by name path.
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GButton.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/GTextInput.h"
#include "platform/uitk/ScrollPane.h"

namespace uitk::testing {
namespace {

// Puts a small fixed tree on the stage root and gives handlers a shared trace, so a test can
// compare the order of calls with a list. The rectangles give the touch points known targets:
// {250, 250} is on leaf, {150, 150} on inner alone and {50, 550} on sibling.
class Events : public StageTest {
 protected:
  // root > outer (component) > inner (component) > leaf (graph), plus a sibling graph.
  void SetUp() override {
    // Comes first because the lines below add to the base fixture's stage.
    StageTest::SetUp();
    outer = GObject::Create<GComponent>();
    outer->name("outer");
    outer->SetSize(600, 600);
    inner = GObject::Create<GComponent>();
    inner->name("inner");
    inner->SetSize(400, 400);
    inner->SetXY(100, 100);
    leaf = GObject::Create<GGraph>();
    leaf->name("leaf");
    leaf->DrawRect(200, 200, 0, {}, {});
    leaf->SetXY(100, 100);
    sibling = GObject::Create<GGraph>();
    sibling->name("sibling");
    sibling->DrawRect(100, 100, 0, {}, {});
    sibling->SetXY(0, 500);
    stage->root()->AddChild(outer);
    outer->AddChild(inner);
    inner->AddChild(leaf);
    outer->AddChild(sibling);
  }

  // Logs the listening object and then the one where the event began: a leaf click heard by outer
  // is "outer:leaf". The handler keeps a raw pointer, so o must be alive whenever the listener
  // runs.
  void Record(GObject* o, EventType type) {
    o->GetListener(type).Add([this, o](EventContext& c) { trace.push_back(o->name() + ":" + c.initiator->name()); });
  }
  // The prefix tells capture entries from bubble entries in the shared trace.
  void RecordCapture(GObject* o, EventType type) {
    o->GetListener(type).AddCapture([this, o](EventContext&) { trace.push_back("capture:" + o->name()); });
  }

  // A second holder beside the parent, so an object taken out of the tree stays usable until the
  // test lets go of it.
  std::shared_ptr<GComponent> outer, inner;
  std::shared_ptr<GGraph> leaf, sibling;
  std::vector<std::string> trace;
};

TEST_F(Events, CaptureRunsRootFirstThenBubbleRunsTargetFirst) {
  RecordCapture(stage->root(), EventType::TouchBegin);
  RecordCapture(inner.get(), EventType::TouchBegin);
  Record(leaf.get(), EventType::TouchBegin);
  Record(inner.get(), EventType::TouchBegin);
  Record(outer.get(), EventType::TouchBegin);
  stage->TouchBegin({250, 250});
  // The second name stays leaf all the way up, since the initiator does not change as the event
  // bubbles.
  const std::vector<std::string> expected = {"capture:GRoot", "capture:inner", "leaf:leaf", "inner:leaf", "outer:leaf"};
  EXPECT_EQ(trace, expected);
}

TEST_F(Events, StopPropagationEndsTheWalk) {
  Record(leaf.get(), EventType::Click);
  inner->onClick().Add([this](EventContext& c) {
    trace.push_back("inner stops");
    c.StopPropagation();
  });
  Record(inner.get(), EventType::Click);  // same object: still runs
  Record(outer.get(), EventType::Click);
  stage->Tap({250, 250});
  const std::vector<std::string> expected = {"leaf:leaf", "inner stops", "inner:leaf"};
  EXPECT_EQ(trace, expected);
}

TEST_F(Events, ExactlyOneClickPerTouch) {
  struct Case {
    const char* what;
    Vector2 begin, end;
    bool moveFar;
    const char* clicked;  // "" = no click
  };
  // A click goes to the deepest object that holds both ends of the touch. Leaf and inner meet in
  // inner; leaf and sibling meet in outer. The last case ends where it began, but the move of 300
  // in between has already cancelled the click.
  const Case cases[] = {
      {"same object", {250, 250}, {260, 260}, false, "leaf"},
      {"ends on its parent", {250, 250}, {150, 150}, false, "inner"},
      {"ends on a sibling branch", {250, 250}, {50, 550}, false, "outer"},
      {"dragged away and back", {250, 250}, {250, 250}, true, ""},
  };
  for (const Case& c : cases) {
    int clicks = 0;
    std::string on;
    // Clicks bubble, so one listener on the root counts them for the whole tree.
    const ListenerId id = stage->root()->onClick().Add([&](EventContext& e) {
      ++clicks;
      on = e.initiator->name();
    });
    stage->TouchBegin(c.begin);
    if (c.moveFar) stage->TouchMove({c.begin.x + 300, c.begin.y});
    stage->TouchEnd(c.end);
    EXPECT_EQ(clicks, std::string(c.clicked).empty() ? 0 : 1) << c.what;
    EXPECT_EQ(on, c.clicked) << c.what;
    // The listener refers to locals of this pass, so it has to go before they do.
    stage->root()->onClick().Remove(id);
  }
}

TEST_F(Events, ButtonsClickOnceWhereverInsideTheTouchEnds) {
  LoadSample();
  auto button = std::dynamic_pointer_cast<GButton>(UIPackage::CreateObject("Sample", "Check"));
  ASSERT_NE(button, nullptr);
  button->SetXY(500, 1000);
  stage->root()->AddChild(button);
  int clicks = 0, changes = 0;
  button->onClick().Add([&] { ++clicks; });
  button->onChanged().Add([&] { ++changes; });
  stage->TouchBegin({510, 1010});
  EXPECT_EQ(button->state(), GButton::kDown);
  // 120 units from the start on both axes but still on the button: one click, which also flips
  // selected and raises one change.
  stage->TouchEnd({630, 1130});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(button->selected());
  EXPECT_TRUE(button->GetChild("tick")->internalVisible());
  stage->Tap({520, 1020});
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(button->selected());
  EXPECT_FALSE(button->GetChild("tick")->internalVisible());
  // Untouchable: the touch falls through to what lies beneath.
  button->touchable(false);
  stage->Tap({520, 1020});
  EXPECT_EQ(clicks, 2);
}

TEST_F(Events, ListenersChangedDuringADispatchTakeEffectSafely) {
  int first = 0, second = 0, late = 0;
  ListenerId secondId = 0;
  // Changes the listener list while it is being walked. The removed listener must not run in this
  // dispatch, and the added one must wait for the next.
  leaf->onClick().Add([&] {
    ++first;
    leaf->onClick().Remove(secondId);
    leaf->onClick().Add([&] { ++late; });
  });
  // The first handler captures secondId by reference and reads it at the tap, so setting it here
  // is early enough.
  secondId = leaf->onClick().Add([&] { ++second; });
  stage->Tap({250, 250});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(late, 0);
  // This tap adds another late listener as well, but only the one added by the first tap runs, so
  // late is 1.
  stage->Tap({250, 250});
  EXPECT_EQ(first, 2);
  EXPECT_EQ(late, 1);

  // Owner keys drop a whole group at once.
  int keyed = 0;
  // Only the address serves as the key; the value plays no part.
  const int owner = 0;
  leaf->onTouchEnd().Add([&] { ++keyed; }, &owner);
  leaf->onTouchBegin().Add([&] { ++keyed; }, &owner);
  leaf->onTouchEnd().Remove(&owner);
  leaf->onTouchBegin().Remove(&owner);
  stage->Tap({250, 250});
  EXPECT_EQ(keyed, 0);
}

TEST_F(Events, DisposingDuringItsOwnClickIsSafe) {
  int outerClicks = 0;
  // Takes down the parent of the very object whose click is being handled.
  leaf->onClick().Add([&] { inner->Dispose(); });
  outer->onClick().Add([&] { ++outerClicks; });
  // Drops the fixture's own hold, so the leaf is not kept alive from here while its handler
  // disposes its parent.
  leaf.reset();
  stage->Tap({250, 250});
  EXPECT_TRUE(inner->isDisposed());
  // Only sibling is left.
  EXPECT_EQ(outer->numChildren(), 1);
  EXPECT_EQ(outerClicks, 1);  // the walk goes on along the chain taken at the start
}

TEST_F(Events, ANonOpaqueComponentLetsTouchesThrough) {
  auto overlay = GObject::Create<GComponent>();
  overlay->SetSize(1080, 1920);
  stage->root()->AddChild(overlay);
  // A new component is opaque: it takes touches over its whole area even with no children.
  EXPECT_EQ(stage->root()->HitTest({250, 250}), overlay.get());
  overlay->opaque(false);
  EXPECT_EQ(stage->root()->HitTest({250, 250}), leaf.get());
  // Where nothing else is hit the root itself answers, not null.
  EXPECT_EQ(stage->root()->HitTest({900, 1800}), stage->root());
}

TEST_F(Events, ClickObjectFindsByNamePathAndRefusesCoveredObjects) {
  GComponent* screen = ShowMain();
  int closes = 0;
  // GetChildByPath separates names with dots, ClickObject with slashes. A click path may begin at
  // the screen or further down, as the two calls below show.
  screen->GetChildByPath("frame.closeButton")->onClick().Add([&] { ++closes; });
  EXPECT_TRUE(stage->ClickObject("frame/closeButton"));
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(stage->ClickObject("Main/frame/closeButton"));
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(stage->ClickObject("frame/nothing"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "ClickObject: no visible object at 'frame/nothing'"));

  // Half transparent, yet it still blocks. An injected click is refused when something else lies
  // on top, and the warning names what is in the way.
  auto cover = GObject::Create<GGraph>();
  cover->name("cover");
  cover->DrawRect(1080, 1920, 0, {}, {0, 0, 0, 0.5f});
  stage->root()->AddChild(cover);
  EXPECT_FALSE(stage->ClickObject("frame/closeButton"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "is covered by 'cover'"));
  EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace uitk::testing

namespace uitk::testing {
namespace {

TEST_F(Events, DraggingAScrollingListScrollsItInsteadOfClicking) {
  GComponent* screen = ShowMain();
  GList* list = screen->GetChild("itemList")->asList();
  list->numItems(10);  // 10 x (144 + 16) in a 600 high view
  ASSERT_NE(list->scrollPane(), nullptr);
  int itemClicks = 0;
  list->onClickItem().Add([&] { ++itemClicks; });
  GObject* first = list->GetChildAt(0);
  const Vector2 at = CenterOf(first);

  stage->TouchBegin(at);
  stage->TouchMove({at.x, at.y - 10});  // a jitter: neither scroll nor lost click
  stage->TouchEnd({at.x, at.y - 10});
  EXPECT_EQ(itemClicks, 1);
  EXPECT_EQ(list->scrollPane()->posY(), 0);

  // These moves go far enough to count as a drag, so the touch scrolls the list and the item gets
  // no click.
  stage->TouchBegin(at);
  stage->TouchMove({at.x, at.y - 100});
  stage->TouchMove({at.x, at.y - 300});
  stage->TouchEnd({at.x, at.y - 300});
  EXPECT_EQ(itemClicks, 1);
  EXPECT_GT(list->scrollPane()->posY(), 0);
  // Scrolling stops where the end of the content meets the end of the view, roughly 1000 for these
  // ten items.
  EXPECT_LE(list->scrollPane()->posY(), list->scrollPane()->contentHeight() - list->height());
  // Scrolled content is hit where it is drawn.
  const float pos = list->scrollPane()->posY();
  EXPECT_NEAR(CenterOf(first).y, at.y - pos, 1e-3);
}

}  // namespace
}  // namespace uitk::testing

namespace uitk::testing {
namespace {

TEST_F(Events, HoverRollsOverAndOutOfWhatItEntersAndLeaves) {
  // The list type is spelled out because the pointers are of two classes, and a bare braced list
  // could not deduce a common one.
  for (GObject* o : std::initializer_list<GObject*>{outer.get(), inner.get(), leaf.get(), sibling.get()}) {
    o->onRollOver().Add([this, o] { trace.push_back("over:" + o->name()); });
    o->onRollOut().Add([this, o] { trace.push_back("out:" + o->name()); });
  }
  stage->HoverMove({250, 250});
  stage->HoverMove({260, 260});  // same object: nothing
  stage->HoverMove({50, 550});
  // Entering is reported from the outside in, leaving from the inside out. There is no
  // "out:outer", because outer also holds sibling and the pointer never left it.
  const std::vector<std::string> expected = {"over:outer", "over:inner", "over:leaf",
                                             "out:leaf",   "out:inner",  "over:sibling"};
  EXPECT_EQ(trace, expected);

  LoadSample();
  auto button = std::dynamic_pointer_cast<GButton>(UIPackage::CreateObject("Sample", "Check"));
  button->SetXY(700, 1000);
  stage->root()->AddChild(button);
  stage->HoverMove({710, 1010});
  EXPECT_EQ(button->GetController("button")->selectedPage(), "over");
  stage->HoverMove({10, 1900});
  EXPECT_EQ(button->GetController("button")->selectedPage(), "up");
}

}  // namespace
}  // namespace uitk::testing

namespace uitk::testing {
namespace {

TEST_F(Events, SlidersFollowTheFinger) {
  auto slider = GObject::Create<GSlider>();
  auto bar = GObject::Create<GGraph>();
  bar->name("bar");
  bar->DrawRect(400, 40, 0, {}, {});
  slider->AddChild(bar);
  slider->SetSize(400, 40);
  slider->SetXY(600, 1000);
  // Built by hand without a resource: the bar and the size are in place before this call.
  slider->ConstructFromResource(nullptr);
  slider->wholeNumbers(true);
  stage->root()->AddChild(slider);
  std::vector<double> seen;
  slider->onChanged().Add([&] { seen.push_back(slider->value()); });
  stage->TouchBegin({700, 1020});
  stage->TouchMove({900, 1020});
  stage->TouchMove({1900, 1020});  // past the end: clamped
  stage->TouchEnd({1900, 1020});
  // The slider spans x 600 to 1000, so 700 gives 100 / 400 = 25 percent and 900 gives 75. The
  // press alone already sets a value, and the release adds no fourth change because the value
  // stays at 100.
  const std::vector<double> expected = {25, 75, 100};
  EXPECT_EQ(seen, expected);
  EXPECT_FLOAT_EQ(bar->width(), 400);
}

}  // namespace
}  // namespace uitk::testing

namespace uitk::testing {
namespace {

TEST_F(Events, AHandlerMayDropTheLastHolderOfItsObject) {
  auto field = GObject::Create<GTextInput>();
  stage->root()->AddChild(field);
  GTextInput* raw = field.get();
  field.reset();  // the root is the only holder now
  int changes = 0;
  // Disposes the field in the middle of its own change event, when the root was its last holder.
  // The dispatch has to get through that without touching a dead object.
  raw->onChanged().Add([&] {
    ++changes;
    raw->Dispose();
  });
  raw->onChanged().Add([&] { ++changes; });  // emptied by the dispose: does not run
  stage->root()->focus(raw);
  stage->TypeText("x");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(stage->root()->numChildren(), 1);  // only the fixture's tree is left
}

}  // namespace
}  // namespace uitk::testing

namespace uitk::testing {
namespace {

TEST_F(Events, StageEventsComeOnceEvenWhenAHandlerRemovesAgain) {
  int added = 0, removed = 0;
  leaf->onAddedToStage().Add([&] { ++added; });
  // Removes the leaf again while its removal is still being reported. Without a guard this would
  // raise the event a second time.
  leaf->onRemovedFromStage().Add([&] {
    ++removed;
    leaf->RemoveFromParent();
  });
  inner->RemoveChild(leaf.get());
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(leaf->parent(), nullptr);
  auto detached = GObject::Create<GComponent>();
  detached->AddChild(leaf);
  EXPECT_EQ(added, 0);  // not on stage
  // The event comes when the whole branch reaches the stage, not when the leaf gets a parent.
  stage->root()->AddChild(detached);
  EXPECT_EQ(added, 1);
  // Disposing the parent takes the leaf off the stage and disposes it too, even though the leaf's
  // handler detaches it halfway through.
  detached->Dispose();
  EXPECT_EQ(removed, 2);
  EXPECT_TRUE(leaf->isDisposed());
}

}  // namespace
}  // namespace uitk::testing
