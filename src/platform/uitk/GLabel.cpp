#include "platform/uitk/GLabel.h"

#include "platform/uitk/GButton.h"
#include "platform/uitk/GTextField.h"
#include "platform/uitk/PackageItem.h"

namespace uitk {

std::string GLabel::title() const {
  if (GObject* t = GetChild("title")) return t->text();
  return _title;
}

void GLabel::title(std::string value) {
  _title = value;
  if (GObject* t = GetChild("title")) t->text(std::move(value));
  MarkChanged();
}

std::string GLabel::icon() const {
  if (GObject* i = GetChild("icon")) return i->icon();
  return _icon;
}

void GLabel::icon(std::string value) {
  _icon = value;
  if (GObject* i = GetChild("icon")) i->icon(std::move(value));
}

GTextField* GLabel::GetTextField() const {
  GObject* t = GetChild("title");
  if (t == nullptr) return nullptr;
  if (GTextField* tf = t->asTextField()) return tf;
  if (GLabel* l = t->asLabel()) return l->GetTextField();
  if (GButton* b = t->asButton()) return b->GetTextField();
  return nullptr;
}

Color GLabel::titleColor() const {
  const GTextField* tf = GetTextField();
  return tf != nullptr ? tf->color() : Color{0, 0, 0, 1};
}

void GLabel::titleColor(Color value) {
  if (GTextField* tf = GetTextField()) tf->color(value);
}

int GLabel::titleFontSize() const {
  const GTextField* tf = GetTextField();
  return tf != nullptr ? tf->fontSize() : 0;
}

void GLabel::titleFontSize(int value) {
  if (GTextField* tf = GetTextField()) tf->fontSize(value);
}

void GLabel::ConstructFromResource(const PackageItem* item) {
  GComponent::ConstructFromResource(item);
  if (item == nullptr) return;
  if (GObject* t = GetChild("title")) _title = t->text();
  const auto block = item->description.find("label");
  if (block == item->description.end() || !block->is_object()) return;
  if (auto it = block->find("title"); it != block->end() && it->is_string()) title(it->get<std::string>());
  if (auto it = block->find("icon"); it != block->end() && it->is_string()) icon(it->get<std::string>());
}

}  // namespace uitk
