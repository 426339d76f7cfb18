// The shape of a dialog as a framework builds one on the toolkit: a component subclass with
// package content, a fading modal layer, show and hide tweens, untouchable while it closes,
// and disposal at the end of the hide, seen through RemovedFromStage.
#include "UiTestSupport.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/GTweenEngine.h"

namespace uitk::testing {
namespace {

class Dialog : public GComponent {
 public:
  void Open(GRoot* root) {
    content = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Sample", "Frame"));
    SetSize(content->width(), content->height());
    AddChild(content);
    content->AddRelation(this, RelationType::Size);
    opaque(false);
    modal = GObject::Create<GGraph>();
    modal->name("DialogModalLayer");
    modal->DrawRect(root->width(), root->height(), 0, {}, {0, 0, 0, 1});
    modal->AddRelation(root, RelationType::Size);
    root->AddChild(modal);
    modal->alpha(0);
    modal->TweenFade(0.7f, 0.2f);
    root->AddChild(this);
    Center();
    AddRelation(root, RelationType::Center_Center);
    AddRelation(root, RelationType::Middle_Middle);
    SetPivot(0.5f, 0.5f);
    touchable(false);
    SetScale(0.7f, 0.7f);
    alpha(0);
    TweenFade(1, 0.4f);
    TweenScale({1, 1}, 0.4f)->SetEase(tweening::Ease::OutBounce).OnComplete([this] { touchable(true); });
    onRemovedFromStage().Add([this] { ++exits; });
    content->GetChild("closeButton")->onClick().Add([this] { Close(); });
  }
  void Close() {
    TweenScale({1.2f, 1.2f}, 0.2f)->SetEase(tweening::Ease::InCirc);
    TweenFade(0, 0.2f)->OnComplete([this] {
      if (!isDisposed()) Dispose();
    });
    touchable(false);
    auto layer = modal;
    layer->TweenFade(0, 0.2f)->OnComplete([layer] { layer->Dispose(); });
    modal.reset();
    ++closes;
  }
  std::shared_ptr<GComponent> content;
  std::shared_ptr<GGraph> modal;
  int exits = 0;
  int closes = 0;
};

using DialogFlow = StageTest;

TEST_F(DialogFlow, OpensAnimatesClosesAndGoes) {
  LoadSample();
  auto dialog = GObject::Create<Dialog>();
  dialog->Open(stage->root());
  GGraph* layer = dialog->modal.get();
  EXPECT_EQ(stage->root()->GetChildIndex(layer) + 1, stage->root()->GetChildIndex(dialog.get()));
  EXPECT_EQ(dialog->xy(), (Vector2{60, 360}));
  // Touches during the show animation land on the layer, not the dialog.
  EXPECT_FALSE(stage->ClickObject("Frame/closeButton"));
  stage->Update(0.2f);
  EXPECT_NEAR(layer->alpha(), 0.7f, 1e-5);
  stage->Update(0.2f);
  EXPECT_TRUE(dialog->touchable());
  EXPECT_EQ(dialog->scale(), (Vector2{1, 1}));
  // It scaled about its middle: the close button is where the layout put it.
  EXPECT_EQ(dialog->GetChild("Frame")->LocalToGlobal({0, 0}), (Vector2{60, 360}));

  stage->SetScreenSize(1080, 2340);
  EXPECT_EQ(dialog->y(), 360 + 210);
  EXPECT_EQ(layer->height(), 2340);

  EXPECT_TRUE(stage->ClickObject("Frame/closeButton"));
  EXPECT_EQ(dialog->closes, 1);
  EXPECT_FALSE(stage->ClickObject("Frame/closeButton"));  // untouchable while it hides
  EXPECT_EQ(dialog->closes, 1);
  stage->Update(0.1f);
  EXPECT_GT(dialog->scaleX(), 1);
  EXPECT_EQ(dialog->exits, 0);
  stage->Update(0.1f);
  EXPECT_TRUE(dialog->isDisposed());
  EXPECT_EQ(dialog->exits, 1);
  EXPECT_EQ(stage->root()->numChildren(), 0);
  EXPECT_EQ(stage->tweens().activeCount(), 0);
}

}  // namespace
}  // namespace uitk::testing
