/*
 * Shows one of a list of texts and lets the player pick another from a popup. Opening builds a
 * fresh popup list from the current items and hands it to the root; a click on an entry arrives as
 * ClickItem with its index, and ChooseItem closes the popup, selects and raises Changed. Items,
 * values and icons are parallel lists read by the one selected index, with -1 for no selection.
 * Their lengths may differ, since each reader checks its own range.
 */
#include "platform/uitk/GComboBox.h"

#include <algorithm>

#include "platform/uitk/GButton.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/GTextField.h"
#include "platform/uitk/PackageItem.h"
#include "platform/uitk/Stage.h"

namespace uitk {

namespace {
constexpr float kPlainEntryHeight = 96;

// An entry made in code when no entry item is named: a button with a background and a title.
GObjectPtr MakePlainEntry(float entryWidth) {
  // The child must be named "title", because GButton passes its text to the child of that name. At
  // an entry width of 320 the title is 288 wide and starts at 16, which leaves 16 on each side.
  auto entry = GObject::Create<GButton>();
  entry->SetSize(entryWidth, kPlainEntryHeight);
  auto bg = GObject::Create<GGraph>();
  bg->DrawRect(entryWidth, kPlainEntryHeight, 0, Color{0, 0, 0, 0}, Color{1, 1, 1, 1});
  bg->AddRelation(entry.get(), RelationType::Size);
  entry->AddChild(bg);
  auto title = GObject::Create<GTextField>();
  title->name("title");
  title->autoSize(AutoSizeType::None);
  title->singleLine(true);
  title->SetSize(entryWidth - 32, kPlainEntryHeight);
  title->SetXY(16, 0);
  title->fontSize(40);
  title->verticalAlign(VertAlignType::Middle);
  title->color(Color{0.169f, 0.114f, 0.055f, 1});
  title->AddRelation(entry.get(), RelationType::Width);
  entry->AddChild(title);
  return entry;
}
}  // namespace

GComboBox::GComboBox() {
  onClick().Add(
      [this](EventContext& c) {
        // A click inside the popup must not toggle it; the list's ClickItem listener deals with
        // entries.
        if (c.initiator != nullptr && _popup && _popup->IsAncestorOf(c.initiator)) return;
        if (_popup && GRoot::inst() != nullptr && GRoot::inst()->IsPopupShowing(_popup.get())) {
          HideDropdown();
        } else {
          ShowDropdown();
        }
      },
      this);
}

GComboBox::~GComboBox() = default;

void GComboBox::items(std::vector<std::string> value) {
  _items = std::move(value);
  if (!_items.empty()) {
    // The selection stays in range: index 4 with three new items becomes 2, and a box without a
    // selection takes the first item.
    if (_selectedIndex >= static_cast<int>(_items.size())) _selectedIndex = static_cast<int>(_items.size()) - 1;
    if (_selectedIndex == -1) _selectedIndex = 0;
  } else {
    _selectedIndex = -1;
  }
  UpdateTitle();
}

void GComboBox::selectedIndex(int value) {
  // An index out of range leaves the selection as it was, while -1 clears it.
  if (value < -1 || value >= static_cast<int>(_items.size())) return;
  _selectedIndex = value;
  UpdateTitle();
}

std::string GComboBox::text() const {
  return _selectedIndex >= 0 && _selectedIndex < static_cast<int>(_items.size()) ? _items[_selectedIndex] : "";
}

void GComboBox::text(std::string value) {
  // This changes only the displayed title. The getter still returns the selected item, and the
  // next UpdateTitle overwrites the text set here.
  if (GObject* t = GetChild("title")) t->text(std::move(value));
}

std::string GComboBox::value() const {
  return _selectedIndex >= 0 && _selectedIndex < static_cast<int>(_values.size()) ? _values[_selectedIndex] : "";
}

void GComboBox::value(std::string v) {
  // Among duplicate values the first one is selected; an unknown value clears the selection.
  auto it = std::find(_values.begin(), _values.end(), v);
  selectedIndex(it == _values.end() ? -1 : static_cast<int>(it - _values.begin()));
}

std::string GComboBox::icon() const {
  return _selectedIndex >= 0 && _selectedIndex < static_cast<int>(_icons.size()) ? _icons[_selectedIndex] : "";
}

void GComboBox::UpdateTitle() {
  if (GObject* t = GetChild("title")) t->text(text());
  if (GObject* i = GetChild("icon")) i->icon(icon());
  MarkChanged();
}

GList* GComboBox::dropdown() const {
  GRoot* r = GRoot::inst();
  if (!_popup || r == nullptr || !r->IsPopupShowing(_popup.get())) return nullptr;
  return _popup->GetChild("list") != nullptr ? _popup->GetChild("list")->asList() : nullptr;
}

void GComboBox::ShowDropdown() {
  GRoot* r = GRoot::inst();
  if (r == nullptr || _items.empty()) return;
  // The popup is rebuilt on each opening, so changes to items, icons or the entry url show up the
  // next time it opens.
  if (_popup) _popup->Dispose();
  _popup = GObject::Create<GComponent>();
  _popup->name("comboBoxPopup");
  const float w = std::max(width(), 320.0f);
  std::string url = _dropdownItem;
  if (url.empty() && Stage::Current() != nullptr) url = Stage::Current()->config().defaultComboBoxItem;
  auto list = GObject::Create<GList>();
  list->name("list");
  list->SetSize(w, 0);
  list->overflow(OverflowType::Scroll);
  _popup->AddChild(list);
  for (size_t i = 0; i < _items.size(); ++i) {
    GObject* entry = nullptr;
    if (!url.empty()) entry = list->AddItemFromPool(url);
    // Reached without an entry url, or when the list returns no entry for it.
    if (entry == nullptr) {
      GObjectPtr plain = MakePlainEntry(w);
      list->AddChild(plain);
      // A plain entry is added as an ordinary child, so its click is passed on as the list's
      // ClickItem, with the index looked up at click time. The captures are raw pointers because a
      // shared pointer to the entry inside its own listener would keep it alive forever.
      plain->onClick().Add([l = list.get(), p = plain.get()](EventContext& c) {
        EventContext itemContext;
        itemContext.dataObject = p;
        itemContext.dataInt = l->GetChildIndex(p);
        itemContext.inputEvent = c.inputEvent;
        if (EventListener* listener = l->FindListener(EventType::ClickItem)) listener->Call(itemContext);
      });
      entry = plain.get();
    }
    entry->name("item" + std::to_string(i));
    entry->text(_items[i]);
    if (i < _icons.size()) entry->icon(_icons[i]);
  }
  list->EnsureBoundsCorrect();
  // With 25 items and a visible count of 10 the list is fitted to 10 entries, and the rest are
  // reached by scrolling. The popup takes its height from the list, so it is sized after the fit.
  const int shown = std::min(_visibleItemCount, static_cast<int>(_items.size()));
  list->ResizeToFit(shown);
  _popup->SetSize(w, list->height());
  list->onClickItem().Add([this](EventContext& c) { ChooseItem(c.dataInt); }, this);
  r->ShowPopup(_popup.get(), this, true);
}

void GComboBox::HideDropdown() {
  if (_popup && GRoot::inst() != nullptr) GRoot::inst()->HidePopup(_popup.get());
}

void GComboBox::ChooseItem(int index) {
  // Hiding comes first, so picking the current entry again still closes the popup, though it
  // raises no Changed.
  HideDropdown();
  if (index < 0 || index >= static_cast<int>(_items.size()) || index == _selectedIndex) return;
  selectedIndex(index);
  if (EventListener* l = FindListener(EventType::Changed)) l->Call();
}

void GComboBox::ConstructFromResource(const PackageItem* item) {
  GComponent::ConstructFromResource(item);
  if (item == nullptr) return;
  const auto block = item->description.find("comboBox");
  if (block != item->description.end() && block->is_object()) {
    _values = block->value("values", std::vector<std::string>{});
    _icons = block->value("icons", std::vector<std::string>{});
    _visibleItemCount = block->value("visibleItemCount", 10);
    _dropdownItem = block->value("dropdownItem", "");
    // Values and icons are loaded before this call because it refreshes the icon from them. It
    // also selects item 0 of a non-empty list, which an explicit index below then replaces if it
    // is in range.
    items(block->value("items", std::vector<std::string>{}));
    if (block->contains("selectedIndex")) selectedIndex(block->value("selectedIndex", 0));
  }
  UpdateTitle();
}

void GComboBox::Dispose() {
  if (isDisposed()) return;
  // The popup is held by this member and not added as a child, so it is disposed here.
  if (_popup) {
    _popup->Dispose();
    _popup.reset();
  }
  GComponent::Dispose();
}

}  // namespace uitk
