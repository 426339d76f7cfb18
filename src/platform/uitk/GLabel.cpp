/*
 * Forwards a label's title and icon to its children named "title" and "icon", and keeps a copy of
 * each for when the child is absent. Reads prefer the child, so text set directly on it shows
 * through.
 */
#include "platform/uitk/GLabel.h"

#include "platform/uitk/GButton.h"
#include "platform/uitk/GTextField.h"
#include "platform/uitk/PackageItem.h"
#include "platform/uitk/detail/TitleField.h"

namespace uitk {

std::string GLabel::title() const {
  if (GObject* t = GetChild("title")) return t->text();
  return _title;
}

void GLabel::title(std::string value) {
  // Copied first, because the value is moved into the child next.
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

GTextField* GLabel::GetTextField() const { return detail::TitleField(*this); }
Color GLabel::titleColor() const { return detail::TitleColor(*this); }
void GLabel::titleColor(Color value) { detail::TitleColor(*this, value); }
int GLabel::titleFontSize() const { return detail::TitleFontSize(*this); }
void GLabel::titleFontSize(int value) { detail::TitleFontSize(*this, value); }

void GLabel::ConstructFromResource(const PackageItem* item) {
  GComponent::ConstructFromResource(item);
  if (item == nullptr) return;
  // The base call has built the children by now, so the title child's own text becomes the stored
  // copy before the "label" block may replace it. Entries that are not strings are skipped.
  if (GObject* t = GetChild("title")) _title = t->text();
  const auto block = item->description.find("label");
  if (block == item->description.end() || !block->is_object()) return;
  if (auto it = block->find("title"); it != block->end() && it->is_string()) title(it->get<std::string>());
  if (auto it = block->find("icon"); it != block->end() && it->is_string()) icon(it->get<std::string>());
}

}  // namespace uitk
