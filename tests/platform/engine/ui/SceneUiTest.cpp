#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Color32.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace enginetest {
namespace {

using engine::Button;
using engine::EventSystem;
using engine::GameObject;
using engine::Image;
using engine::Input;

// A scene component whose operations buttons are bound to.
class Shop : public engine::MonoBehaviour {
 public:
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  void Buy_Gem() { calls.push_back(name() + ":gem"); }
  void RestartGame(int id) { calls.push_back(name() + ":restart" + std::to_string(id)); }
  std::vector<std::string> calls;
};

class SceneUiTest : public EngineTest {
 protected:
  // A canvas root with one image element covering `rect`.
  GameObject* Element(const std::string& name, engine::Rect rect, GameObject* canvasRoot) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(canvasRoot->transform());
    o->AddComponent<Image>()->rect(rect);
    return o;
  }
  void Step() { runtime().Step(1.0f / 60); }
};

TEST_F(SceneUiTest, ButtonRunsBoundOperationsInOrderOnlyWhileInteractable) {
  GameObject* host = GameObject::Create("shop");
  Shop* shop = host->AddComponent<Shop>();
  Button* button = GameObject::Create("buy")->AddComponent<Button>();
  button->onClick().AddListener(shop, &Shop::Buy_Gem);
  button->onClick().AddListener(shop, &Shop::RestartGame, 2);
  const int key = button->onClick().AddListener([&] { shop->calls.push_back("lambda"); });

  EXPECT_TRUE(button->Click());
  EXPECT_EQ(shop->calls, (std::vector<std::string>{"shop:gem", "shop:restart2", "lambda"}));
  button->onClick().RemoveListener(key);
  button->interactable(false);
  EXPECT_FALSE(button->Click());
  button->interactable(true);
  button->gameObject()->SetActive(false);
  EXPECT_FALSE(button->Click());
  button->gameObject()->SetActive(true);
  shop->calls.clear();
  button->Click();
  EXPECT_EQ(shop->calls, (std::vector<std::string>{"shop:gem", "shop:restart2"}));
  button->onClick().RemoveListeners(shop);
  EXPECT_EQ(button->onClick().listenerCount(), 0u);
}

TEST_F(SceneUiTest, HandlerAddedDuringAClickWaitsForTheNextClick) {
  Button* button = GameObject::Create("b")->AddComponent<Button>();
  int later = 0;
  button->onClick().AddListener([&] { button->onClick().AddListener([&] { ++later; }); });
  button->Click();
  EXPECT_EQ(later, 0);
  button->Click();
  EXPECT_EQ(later, 1);
}

TEST_F(SceneUiTest, ClonedButtonCallsTheCloneOfATargetInsideItsHierarchy) {
  // A list entry template: the entry carries the operation, its child the button.
  GameObject* entry = GameObject::Create("entry");
  Shop* entryShop = entry->AddComponent<Shop>();
  GameObject* child = GameObject::Create("buy");
  child->transform()->SetParent(entry->transform());
  Button* button = child->AddComponent<Button>();
  button->onClick().AddListener(entryShop, &Shop::Buy_Gem);
  // A target outside the template stays the same.
  Shop* outside = GameObject::Create("outside")->AddComponent<Shop>();
  button->onClick().AddListener(outside, &Shop::RestartGame, 1);

  GameObject* copy = engine::Instantiate(*entry);
  copy->GetComponentInChildren<Button>()->Click();
  EXPECT_TRUE(entryShop->calls.empty());
  EXPECT_EQ(copy->GetComponent<Shop>()->calls, (std::vector<std::string>{"entry(Clone):gem"}));
  EXPECT_EQ(outside->calls, (std::vector<std::string>{"outside:restart1"}));
}

TEST_F(SceneUiTest, PointerOverTestNeedsAnActiveRaycastElementOnACanvas) {
  GameObject* root = GameObject::Create("Canvas");
  engine::Canvas* canvas = root->AddComponent<engine::Canvas>();
  EventSystem* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* panel = Element("panel", {100, 100, 200, 50}, root);
  // An element with no canvas above it does not count.
  GameObject::Create("loose")->AddComponent<Image>()->rect({500, 500, 100, 100});

  struct Case {
    engine::Vector2 point;
    bool over;
  };
  for (const Case c : {Case{{150, 120}, true}, Case{{100, 100}, true}, Case{{300, 120}, false}, Case{{50, 120}, false},
                       Case{{550, 550}, false}}) {
    Input::InjectTouch(engine::TouchPhase::Began, c.point);
    Step();
    EXPECT_EQ(events->IsPointerOverGameObject(), c.over) << c.point.x << "," << c.point.y;
    EXPECT_EQ(events->IsPointerOverGameObject(0), c.over);
    Input::InjectTouch(engine::TouchPhase::Ended, c.point);
    Step();
    Step();
  }
  EXPECT_FALSE(events->IsPointerOverGameObject(3));  // no such finger

  // What switches the element off.
  Input::InjectTouch(engine::TouchPhase::Began, {150, 120});
  Step();
  ASSERT_TRUE(events->IsPointerOverGameObject());
  panel->GetComponent<Image>()->raycastTarget(false);
  EXPECT_FALSE(events->IsPointerOverGameObject());
  panel->GetComponent<Image>()->raycastTarget(true);
  panel->SetActive(false);
  EXPECT_FALSE(events->IsPointerOverGameObject());
  panel->SetActive(true);
  canvas->enabled(false);
  EXPECT_FALSE(events->IsPointerOverGameObject());
  canvas->enabled(true);
  EXPECT_TRUE(events->IsPointerOverGameObject());
  EXPECT_EQ(EventSystem::current(), events);
}

TEST_F(SceneUiTest, PressAndReleaseOverTheSameButtonClicksIt) {
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* okObject = Element("ok", {0, 0, 100, 100}, root);
  Button* ok = okObject->AddComponent<Button>();
  // A later element on a higher canvas covers part of the button.
  GameObject* overlay = GameObject::Create("Overlay");
  overlay->AddComponent<engine::Canvas>()->sortingOrder(5);
  Element("cover", {50, 0, 100, 100}, overlay);
  int clicks = 0;
  ok->onClick().AddListener([&] { ++clicks; });

  Input::InjectTap({20, 20});
  Step();
  Step();
  EXPECT_EQ(clicks, 1);
  // Pressed on the button, released beside it: no click.
  Input::InjectTouch(engine::TouchPhase::Began, {20, 20});
  Step();
  Input::InjectTouch(engine::TouchPhase::Moved, {300, 300});
  Step();
  Input::InjectTouch(engine::TouchPhase::Ended, {300, 300});
  Step();
  EXPECT_EQ(clicks, 1);
  // Over the covered part the overlay takes the tap.
  Input::InjectTap({70, 20});
  Step();
  Step();
  EXPECT_EQ(clicks, 1);
  // A button switched off between press and release is not clicked.
  Input::InjectTouch(engine::TouchPhase::Began, {20, 20});
  Step();
  ok->interactable(false);
  Input::InjectTouch(engine::TouchPhase::Ended, {20, 20});
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneUiTest, LabelsAndFills) {
  auto* label = GameObject::Create("money")->AddComponent<engine::Text>();
  label->text("1500");
  label->color(engine::Color32(240, 117, 255));
  EXPECT_EQ(label->text(), "1500");
  EXPECT_FLOAT_EQ(label->color().g, 117 / 255.0f);
  Image* bar = GameObject::Create("health")->AddComponent<Image>();
  struct Case {
    float in, out;
  };
  for (const Case c : {Case{0.25f, 0.25f}, Case{-1, 0}, Case{3, 1}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    bar->fillAmount(c.in);
    EXPECT_EQ(bar->fillAmount(), c.out) << c.in;
  }
}

}  // namespace
}  // namespace enginetest
