/*
 * Builds the test-mode currency button from a component, a translucent black background and a text
 * field, and places it on the top layer. Install hands Make to the currency code as a factory, so
 * that code works with the CurrencyTestButton interface alone. The view that comes back holds weak
 * pointers only: it does not keep the button alive, and SetText has to check the label first.
 */
#include "ui/CurrencyTestButtonView.h"

#include "payments/Currency.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GRoot.h"
#include "ui/STopUILayer.h"

namespace Master {
namespace {

constexpr float kLeft = 2;
constexpr float kBottomGap = 5;
constexpr int kLabelSize = 30;

}  // namespace

void CurrencyTestButtonView::Install() {
  currency::Currency::SetTestModeButtonFactory(
      [](const std::string& label, std::function<void()> onTouchEnd) -> std::unique_ptr<currency::CurrencyTestButton> {
        return Make(label, std::move(onTouchEnd));
      });
}

std::unique_ptr<CurrencyTestButtonView> CurrencyTestButtonView::Make(const std::string& label,
                                                                     std::function<void()> onTouchEnd) {
  uitk::GRoot* root = uitk::GRoot::inst();
  STopUILayer* top = STopUILayer::instance();
  // Without a root or a top layer the result is null, and the factory passes that null on to its
  // caller.
  if (!root || !top) return nullptr;
  auto button = uitk::GObject::Create<uitk::GComponent>();
  button->name("CurrencyTestBtn");
  button->SetSize(kWidth, kHeight);
  button->sortingOrder(kSortingOrder);

  auto back = uitk::GObject::Create<uitk::GGraph>();
  back->DrawRect(kWidth, kHeight, 0, uitk::Color{0, 0, 0, 0}, uitk::Color{0, 0, 0, 0.3f});
  back->AddRelation(button.get(), uitk::RelationType::Size);
  button->AddChild(back);

  auto text = uitk::GObject::Create<uitk::GTextField>();
  text->autoSize(uitk::AutoSizeType::None);
  text->SetSize(kWidth, kHeight);
  text->fontSize(kLabelSize);
  text->color(uitk::Color{1, 0, 1, 1});
  text->align(uitk::AlignType::Right);
  text->verticalAlign(uitk::VertAlignType::Middle);
  text->text(label);
  text->AddRelation(button.get(), uitk::RelationType::Center_Center);
  text->AddRelation(button.get(), uitk::RelationType::Middle_Middle);
  button->AddChild(text);

  top->AddChild(button);
  // On a root 1920 units high the button's y is 1920 - 50 - 5 = 1865. The position is set before
  // the relations, which then keep these gaps to the layer's edges.
  button->SetXY(kLeft, root->height() - kHeight - kBottomGap);
  button->AddRelation(top, uitk::RelationType::Bottom_Bottom);
  button->AddRelation(top, uitk::RelationType::Left_Left);
  if (onTouchEnd) button->onTouchEnd().Add(std::move(onTouchEnd));

  auto view = std::make_unique<CurrencyTestButtonView>();
  view->_view = button;
  view->_label = text;
  return view;
}

void CurrencyTestButtonView::SetText(const std::string& text) {
  // The lock fails once the label has been freed; isDisposed covers a label that is disposed but
  // still referenced elsewhere.
  if (auto label = _label.lock(); label && !label->isDisposed()) label->text(text);
}

}  // namespace Master
