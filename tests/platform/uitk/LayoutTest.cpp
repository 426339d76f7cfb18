// Fitting the 1080 x 1920 design to other screens: the content scaler and relations.
#include "UiTestSupport.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GGroup.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GLoader.h"
#include "platform/uitk/GProgressBar.h"
#include "platform/uitk/GTree.h"

namespace uitk::testing {
namespace {

using Layout = StageTest;

TEST_F(Layout, TheScalerFitsTheDesignToTheScreen) {
  struct Case {
    int sw, sh;
    ScreenMatchMode mode;
    float factor, rootW, rootH;
  };
  // MatchWidthOrHeight takes the smaller of sw / 1080 and sh / 1920, and the root is the screen
  // divided by that factor. For 720 x 1600 the ratios are 0.667 and 0.833, so the root is 1080 x
  // 2400. MatchHeight takes 0.833 and gives 864 x 1920. These two cases share a screen size, so a
  // change of mode must count even when the size stays.
  const Case cases[] = {
      {1080, 1920, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1080, 1920},
      {540, 960, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1080, 1920},
      {1080, 2340, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1080, 2340},  // taller: more height
      {1440, 1920, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1440, 1920},  // wider: more width
      {720, 1600, ScreenMatchMode::MatchWidthOrHeight, 720.0f / 1080, 1080, 2400},
      {720, 1600, ScreenMatchMode::MatchHeight, 1600.0f / 1920, 864, 1920},
  };
  for (const Case& c : cases) {
    stage->contentScaler().SetDesignResolution(1080, 1920, c.mode);
    stage->SetScreenSize(c.sw, c.sh);
    EXPECT_FLOAT_EQ(UIContentScaler::scaleFactor(), c.factor) << c.sw << "x" << c.sh;
    EXPECT_NEAR(stage->root()->width(), c.rootW, 0.01f) << c.sw << "x" << c.sh;
    EXPECT_NEAR(stage->root()->height(), c.rootH, 0.01f) << c.sw << "x" << c.sh;
    // The root's far corner is the screen's.
    const Vector2 corner = stage->root()->LocalToGlobal({stage->root()->width(), stage->root()->height()});
    // Global points are screen pixels, not design units: at 540 x 960 the corner {1080, 1920} maps
    // to {540, 960}.
    EXPECT_NEAR(corner.x, static_cast<float>(c.sw), 0.05f);
    EXPECT_NEAR(corner.y, static_cast<float>(c.sh), 0.05f);
  }
}

TEST_F(Layout, RelationsKeepTheScreenInShapeAtTwoSizes) {
  GComponent* screen = ShowMain();
  ASSERT_NE(screen, nullptr);
  GObject* ok = screen->GetChild("okBtn");
  GObject* frame = screen->GetChild("frame");
  GObject* list = screen->GetChild("itemList");
  GObject* close = screen->GetChildByPath("frame.closeButton");
  // Taken before the first resize, as the gap that each later size has to keep.
  const float okGapToBottom = screen->height() - (ok->y() + ok->height());
  EXPECT_EQ(ok->x(), 380);

  struct Case {
    int sw, sh;
  };
  // One screen goes through all the sizes and ends at the design size, so an error that builds up
  // from resize to resize would show.
  for (const Case c : {Case{1080, 2340}, Case{1440, 1920}, Case{1080, 1920}}) {
    stage->SetScreenSize(c.sw, c.sh);
    const float w = static_cast<float>(c.sw), h = static_cast<float>(c.sh);
    EXPECT_EQ(screen->width(), w);
    EXPECT_EQ(screen->height(), h);
    // bottom-bottom keeps the gap; center-center keeps it centred.
    EXPECT_FLOAT_EQ(screen->height() - (ok->y() + ok->height()), okGapToBottom) << c.sw << "x" << c.sh;
    EXPECT_FLOAT_EQ(ok->x() + ok->width() / 2, w / 2) << c.sw << "x" << c.sh;
    EXPECT_FLOAT_EQ(frame->x() + frame->width() / 2, w / 2);
    EXPECT_FLOAT_EQ(frame->y() + frame->height() / 2, h / 2);
    // width-width and height-height grow the list with the screen.
    EXPECT_FLOAT_EQ(list->width(), 1000 + (w - 1080));
    EXPECT_FLOAT_EQ(list->height(), 600 + (h - 1920));
    // The frame keeps its size, so its right-right close button stays put inside it.
    EXPECT_FLOAT_EQ(close->x(), 816);
    EXPECT_EQ(screen->GetChild("bg")->width(), w);
  }
}

TEST_F(Layout, PercentRelationsKeepTheirShare) {
  auto box = GObject::Create<GComponent>();
  box->SetSize(1000, 1000);
  auto child = GObject::Create<GGraph>();
  child->SetXY(250, 100);
  child->SetSize(100, 50);
  box->AddChild(child);
  // The last argument makes the relation proportional. The child starts at 250 / 1000 of the box
  // and is 100 / 1000 wide, so doubling the box width gives 500 and 200. Nothing ties y, so it
  // stays.
  child->AddRelation(box.get(), RelationType::Left_Left, true);
  child->AddRelation(box.get(), RelationType::Width, true);
  box->SetSize(2000, 1000);
  EXPECT_FLOAT_EQ(child->x(), 500);
  EXPECT_FLOAT_EQ(child->width(), 200);
  EXPECT_FLOAT_EQ(child->y(), 100);
}

TEST_F(Layout, PivotScaleAndRotationMapPointsBothWays) {
  auto box = GObject::Create<GGraph>();
  box->SetSize(40, 20);
  // With the last argument true, (x, y) places the pivot, so {100, 100} is the middle of the box.
  box->SetPivot(0.5f, 0.5f, true);
  box->SetXY(100, 100);
  box->SetScale(2, 2);
  stage->root()->AddChild(box);
  // At scale 2 the box is 80 x 40 around {100, 100}, which gives the corners {60, 80} and {140,
  // 120}.
  EXPECT_EQ(box->LocalToGlobal({0, 0}), (Vector2{60, 80}));
  EXPECT_EQ(box->LocalToGlobal({40, 20}), (Vector2{140, 120}));
  box->rotation(90);
  // The point is 20 right of the middle, 40 once scaled. With y growing downwards, a quarter turn
  // puts it 40 below: {100, 140}.
  const Vector2 g = box->LocalToGlobal({40, 10});  // right middle turns to the bottom middle
  EXPECT_NEAR(g.x, 100, 1e-3);
  EXPECT_NEAR(g.y, 140, 1e-3);
  const Vector2 back = box->GlobalToLocal(g);
  EXPECT_NEAR(back.x, 40, 1e-3);
  EXPECT_NEAR(back.y, 10, 1e-3);
  // Turned, the box covers x 80 to 120 and y 60 to 140.
  EXPECT_EQ(stage->root()->HitTest({100, 135}), box.get());
  EXPECT_NE(stage->root()->HitTest({135, 100}), box.get());  // was inside before the turn
  // Without the anchor flag (x, y) is the top-left corner again; the box does not move.
  box->rotation(0);
  box->SetPivot(0.5f, 0.5f, false);
  // Counted from the unscaled size: 100 - 40 / 2 = 80 and 100 - 20 / 2 = 90. The drawn corner
  // differs because the scale still works about the pivot.
  EXPECT_EQ(box->xy(), (Vector2{80, 90}));
  EXPECT_EQ(box->LocalToGlobal({0, 0}), (Vector2{60, 80}));
}

TEST_F(Layout, ListsLayOutTheirItems) {
  GComponent* screen = ShowMain();
  GList* list = screen->GetChild("itemList")->asList();
  int rendered = 0;
  // Set before numItems, which calls it once for each item as it fills the list.
  list->itemRenderer = [&](int index, GObject* item) {
    item->text("entry " + std::to_string(index));
    ++rendered;
  };
  list->numItems(5);
  EXPECT_EQ(rendered, 5);
  ASSERT_EQ(list->numChildren(), 5);
  EXPECT_EQ(list->GetChildAt(0)->y(), 0);
  EXPECT_EQ(list->GetChildAt(1)->y(), 144 + 16);
  EXPECT_EQ(list->GetChildAt(4)->y(), 4 * (144 + 16));
  EXPECT_EQ(list->GetChildAt(2)->width(), list->width());
  EXPECT_EQ(list->GetChildAt(3)->text(), "entry 3");
  GObject* second = list->GetChildAt(1);
  // Surplus items go to a pool: going from 5 to 2 puts 3 there, and growing to 4 takes 2 back,
  // leaving 1.
  list->numItems(2);
  EXPECT_EQ(list->poolSize(), 3);
  list->numItems(4);
  EXPECT_EQ(list->poolSize(), 1);
  EXPECT_EQ(list->GetChildAt(1), second);  // reused, not made again
  EXPECT_EQ(list->ChildIndexToItemIndex(3), 3);
  EXPECT_EQ(list->ItemIndexToChildIndex(2), 2);
}

}  // namespace
}  // namespace uitk::testing

namespace uitk::testing {
namespace {

TEST_F(Layout, LoadersFitPicturesAndHostComponents) {
  LoadSample();
  auto loader = GObject::Create<GLoader>();
  loader->SetSize(64, 32);
  loader->SetXY(100, 100);
  stage->root()->AddChild(loader);
  struct Case {
    FillType fill;
    Rect rect;
  };
  // The picture is 16 x 16 in a 64 x 32 loader. Scale uses the smaller ratio, 32 / 16 = 2, so all
  // of it fits. ScaleMatchWidth uses 64 / 16 = 4 and runs past the bottom. ScaleFree stretches
  // each axis by itself.
  const Case cases[] = {
      {FillType::None, {0, 0, 16, 16}},
      {FillType::Scale, {0, 0, 32, 32}},
      {FillType::ScaleMatchWidth, {0, 0, 64, 64}},
      {FillType::ScaleFree, {0, 0, 64, 32}},
  };
  loader->url("ui://Sample/dot");
  ASSERT_NE(loader->texture(), nullptr);
  for (const Case& c : cases) {
    loader->fill(c.fill);
    EXPECT_EQ(loader->contentRect(), c.rect) << static_cast<int>(c.fill);
  }
  loader->fill(FillType::Scale);
  loader->align(AlignType::Center);
  // The fitted picture is 32 wide in 64, so centring leaves 16 on each side.
  EXPECT_EQ(loader->contentRect().x, 16);

  // A component url: the content is hit and its clicks bubble to the loader's parents.
  loader->fill(FillType::None);
  // Back to natural size at the left edge, which puts the point {110, 110} used below on the new
  // content.
  loader->align(AlignType::Left);
  loader->url("ui://Sample/Button");
  ASSERT_NE(loader->component(), nullptr);
  EXPECT_EQ(loader->texture(), nullptr);
  EXPECT_TRUE(loader->component()->onStage());
  int clicks = 0;
  stage->root()->onClick().Add([&](EventContext& e) {
    // A tap that missed would be a click on the root itself, so those do not count.
    if (e.initiator != stage->root()) ++clicks;
  });
  GObject* hit = stage->root()->HitTest({110, 110});
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(loader->component() == hit || loader->component()->IsAncestorOf(hit));
  stage->Tap({110, 110});
  EXPECT_EQ(clicks, 1);
  loader->url("");
  EXPECT_EQ(loader->component(), nullptr);
}

}  // namespace
}  // namespace uitk::testing

namespace uitk::testing {
namespace {

TEST_F(Layout, TreesShowTheirExpandedNodes) {
  LoadSample();
  auto tree = GObject::Create<GTree>();
  tree->defaultItem("ui://Sample/Entry");
  tree->SetSize(1000, 1000);
  stage->root()->AddChild(tree);
  // The tree takes ownership of the node; the returned raw pointer is good only while the node
  // stays in it.
  GTreeNode* folder = tree->rootNode()->AddChild(std::make_unique<GTreeNode>(true));
  folder->text = "folder";
  for (const char* name : {"a", "b"}) {
    auto leaf = std::make_unique<GTreeNode>();
    leaf->text = name;
    folder->AddChild(std::move(leaf));
  }
  // A folder starts collapsed, so its two children have no cells yet. The root node gets no row of
  // its own.
  EXPECT_EQ(tree->numChildren(), 1);
  EXPECT_EQ(tree->GetChildAt(0)->treeNode(), folder);
  stage->Tap(CenterOf(tree->GetChildAt(0)));
  EXPECT_TRUE(folder->expanded());
  ASSERT_EQ(tree->numChildren(), 3);
  EXPECT_EQ(tree->GetChildAt(2)->text(), "b");
  // One level below the folder means one indent.
  EXPECT_EQ(tree->GetChildAt(2)->x(), tree->indent());
  // The link runs both ways: a cell knows its node and a shown node knows its cell.
  EXPECT_EQ(folder->GetChildAt(1)->cell(), tree->GetChildAt(2));
  folder->expanded(false);
  EXPECT_EQ(tree->numChildren(), 1);
}

TEST_F(Layout, ProgressBarsSizeTheirBarAndTitle) {
  auto bar = GObject::Create<GProgressBar>();
  auto fill = GObject::Create<GGraph>();
  fill->name("bar");
  fill->DrawRect(400, 20, 0, {}, {});
  auto title = GObject::Create<GTextField>();
  title->name("title");
  bar->AddChild(fill);
  bar->AddChild(title);
  bar->SetSize(400, 20);
  bar->ConstructFromResource(nullptr);
  bar->max(200);
  // 50 of 200 is a quarter, so the bar is 100 of its 400 wide.
  bar->value(50);
  EXPECT_FLOAT_EQ(fill->width(), 100);
  EXPECT_EQ(title->text(), "25%");
  bar->titleType(ProgressTitleType::ValueAndMax);
  EXPECT_EQ(title->text(), "50/200");
  // Above the maximum of 200, so the bar stops at its full width.
  bar->value(500);
  EXPECT_FLOAT_EQ(fill->width(), 400);
}

}  // namespace
}  // namespace uitk::testing

namespace uitk::testing {
namespace {

TEST_F(Layout, GroupsHideTheirMembersAndSpanThem) {
  auto box = GObject::Create<GComponent>();
  box->SetSize(1000, 1000);
  stage->root()->AddChild(box);
  auto group = GObject::Create<GGroup>();
  box->AddChild(group);
  std::vector<std::shared_ptr<GGraph>> members;
  for (int i = 0; i < 3; ++i) {
    auto g = GObject::Create<GGraph>();
    g->DrawRect(100, 50, 0, {}, {});
    g->SetXY(200 + static_cast<float>(i) * 150, 300);
    box->AddChild(g);
    // A member stays a child of the box; joining a group does not change its parent.
    g->group(group.get());
    members.push_back(g);
  }
  EXPECT_EQ(group->members().size(), 3u);
  // The members start at 200, 350 and 500 and are 100 wide, so the group spans 200 to 600.
  EXPECT_EQ(group->xy(), (Vector2{200, 300}));
  EXPECT_EQ(group->size(), (Vector2{400, 50}));
  // Hiding the group hides its members, so a touch there falls through to the box.
  group->visible(false);
  EXPECT_FALSE(members[1]->internalVisible());
  EXPECT_EQ(stage->root()->HitTest(CenterOf(members[1].get())), box.get());
  group->visible(true);
  group->layout(GroupLayoutType::Horizontal);
  group->columnGap(10);
  // Packed with gaps of 10, each member starts 110 after the one before: 200, 310, 420. The width
  // becomes 3 * 100 + 2 * 10 = 320.
  EXPECT_EQ(members[2]->x(), 200 + 2 * 110);
  EXPECT_EQ(group->width(), 320);
}

}  // namespace
}  // namespace uitk::testing
