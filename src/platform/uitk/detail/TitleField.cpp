/*
 * Finds the text field that shows a component's title and reads or writes its colour and font
 * size. The accessors resolve the field anew on each call, so a swapped title child is picked up
 * at once.
 */
#include "platform/uitk/detail/TitleField.h"

#include "platform/uitk/GButton.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GLabel.h"
#include "platform/uitk/GTextField.h"

namespace uitk::detail {

GTextField* TitleField(const GComponent& owner) {
  GObject* t = owner.GetChild("title");
  if (t == nullptr) return nullptr;
  if (GTextField* tf = t->asTextField()) return tf;
  if (GLabel* l = t->asLabel()) return l->GetTextField();
  if (GButton* b = t->asButton()) return b->GetTextField();
  return nullptr;
}

base::Color TitleColor(const GComponent& owner) {
  const GTextField* tf = TitleField(owner);
  return tf != nullptr ? tf->color() : base::Color{0, 0, 0, 1};
}

void TitleColor(const GComponent& owner, base::Color value) {
  if (GTextField* tf = TitleField(owner)) tf->color(value);
}

int TitleFontSize(const GComponent& owner) {
  const GTextField* tf = TitleField(owner);
  // 0 means there is no title field; the setter then drops its value silently.
  return tf != nullptr ? tf->fontSize() : 0;
}

void TitleFontSize(const GComponent& owner, int value) {
  if (GTextField* tf = TitleField(owner)) tf->fontSize(value);
}

}  // namespace uitk::detail
