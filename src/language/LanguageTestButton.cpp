// The test-mode button of the language manager: a small box in the bottom-right corner of
// the top layer that shows the current code and switches to the next language on release.
#include <algorithm>
#include <memory>

#include "core/Util.h"
#include "language/LanguageMgr.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/GTextField.h"

namespace Language2 {

namespace {

constexpr float kWidth = 150;
constexpr float kHeight = 50;
constexpr float kMargin = 2;
constexpr int32_t kSortingOrder = 10000;
constexpr int kLabelSize = 30;
const char* const kButtonTag = "InitTestModeBtn";

}  // namespace

void LanguageMgr::InitTestModeBtn() {
  Init();
  uitk::GRoot* root = uitk::GRoot::inst();
  // The weak pointer expires once the earlier button is destroyed, so a new one can then be made;
  // until then repeated calls only log.
  if (!Master::Util::IsTestMode() || !_languageTestBtn.expired()) {
    if (Master::Util::IsLog()) {
      Master::Util::LogDebug(kButtonTag, std::string_view(!Master::Util::IsTestMode() ? "测试模式没开-不创建按钮"
                                                                                      : "有按钮存在-不再创建"));
    }
    return;
  }
  if (!root) return;
  auto button = uitk::GObject::Create<uitk::GComponent>();
  button->name("LanguageTestBtn");
  button->SetSize(kWidth, kHeight);
  button->sortingOrder(kSortingOrder);
  button->opaque(true);

  auto back = uitk::GObject::Create<uitk::GGraph>();
  back->DrawRect(kWidth, kHeight, 2, uitk::Color{0, 0, 0, 0}, uitk::Color{0, 0, 0, 0.3f});
  button->AddChild(back);

  auto label = uitk::GObject::Create<uitk::GTextField>();
  label->autoSize(uitk::AutoSizeType::None);
  label->SetSize(kWidth, kHeight);
  label->fontSize(kLabelSize);
  label->color(uitk::Color{1, 0, 1, 1});
  label->align(uitk::AlignType::Right);
  label->verticalAlign(uitk::VertAlignType::Middle);
  // This may be the first read, which chooses the language and emits the change event. The label
  // takes the returned code, so it does not depend on the listener added further down.
  label->text("语言=" + curLanguageKey());
  button->AddChild(label);

  uitk::GComponent* layer = root->topLayer();
  layer->AddChild(button);
  // On a 1280 by 720 root this gives x = 1280 - 150 - 2 = 1128 and y = 720 - 50 - 2 = 668. The
  // relations are added after placing, so they hold the button at this distance from the layer's
  // right and bottom edges.
  button->SetXY(root->width() - kWidth - kMargin, root->height() - kHeight - kMargin);
  button->AddRelation(layer, uitk::RelationType::Right_Right);
  button->AddRelation(layer, uitk::RelationType::Bottom_Bottom);
  button->onTouchEnd().Add([] { SwitchLanguage_Test(); });

  std::weak_ptr<uitk::GObject> weakLabel = label;
  // The button's address is the listener's key. The label is captured weakly, so the callback does
  // not keep it alive and does nothing once it is gone.
  listener.OnLanguageChange(button.get(), [weakLabel] {
    if (auto shown = std::dynamic_pointer_cast<uitk::GTextField>(weakLabel.lock())) {
      shown->text("语言=" + curLanguageKey());
    }
  });
  // Only a weak reference is kept here; after this function returns, the layer keeps the button
  // alive.
  _languageTestBtn = button;
}

void LanguageMgr::SwitchLanguage_Test() {
  const SupportTypes& types = supportTypes();
  const std::string current = curLanguageKey();
  auto it = std::find_if(types.begin(), types.end(), [&current](const auto& t) { return t.first == current; });
  // Besides leaving an unlisted language alone, this keeps the increment below from stepping past
  // the end.
  if (it == types.end()) return;
  ++it;
  // Wraps round: with en, fr and de, the step from de leads back to en. With a single language the
  // setter receives the current code and returns at once.
  curLanguageKey(it == types.end() ? types.front().first : it->first);
}

}  // namespace Language2
