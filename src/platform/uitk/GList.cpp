/*
 * Fills a list with items taken from a pool keyed by url, places them by the chosen layout and
 * tracks which are selected. Setting the item count pools the surplus or adds what is lacking,
 * then renders and arranges. A click updates the selection before ClickItem is raised. Selection
 * lives in two places: the selected flag of items that are buttons, and _lastSelected, which also
 * serves items that have no such flag.
 */
#include "platform/uitk/GList.h"

#include <algorithm>

#include "platform/uitk/GButton.h"
#include "platform/uitk/ScrollPane.h"
#include "platform/uitk/UIPackage.h"

namespace uitk {

GList::GList() = default;

GList::~GList() = default;

void GList::layout(ListLayoutType value) {
  _layout = value;
  Arrange();
}

void GList::lineGap(float value) {
  _lineGap = value;
  Arrange();
}

void GList::columnGap(float value) {
  _columnGap = value;
  Arrange();
}

void GList::autoResizeItem(bool value) {
  _autoResizeItem = value;
  Arrange();
}

// Kept items are rendered again along with new ones. Going from 5 to 3 pools indexes 3 and 4;
// going from 3 to 5 asks the provider for urls 3 and 4 only.
void GList::numItems(int value) {
  value = std::max(0, value);
  const int current = numChildren();
  if (value < current) RemoveChildrenToPool(value, current - 1);
  for (int i = current; i < value; ++i) {
    const std::string url = itemProvider ? itemProvider(i) : std::string();
    // An empty url means the default item. The first url that yields no object ends the growth, so
    // the list can stay shorter than asked.
    if (AddItemFromPool(url) == nullptr) break;
  }
  if (itemRenderer) {
    for (int i = 0; i < numChildren(); ++i) itemRenderer(i, GetChildAt(i));
  }
  Arrange();
}

GObjectPtr GList::GetFromPool(std::string_view url) {
  // ReturnToPool normalises its key the same way; the two must stay in step or returned items
  // would not be found again.
  const std::string key = UIPackage::NormalizeURL(url.empty() ? std::string_view(_defaultItem) : url);
  if (key.empty()) return nullptr;
  if (auto it = _pool.find(key); it != _pool.end() && !it->second.empty()) {
    GObjectPtr object = std::move(it->second.back());
    it->second.pop_back();
    return object;
  }
  GObjectPtr made = UIPackage::CreateObjectFromURL(key);
  // The click handler is added once, at creation; an object reused from the pool skips this and
  // keeps the one it has.
  if (made) SetupItem(made.get());
  return made;
}

void GList::ReturnToPool(const GObjectPtr& object) {
  if (!object || object->isDisposed()) return;
  // Keeps a reused item from coming back already selected.
  if (GButton* b = object->asButton()) b->selected(false);
  _pool[UIPackage::NormalizeURL(object->resourceURL())].push_back(object);
}

GObject* GList::AddItemFromPool(std::string_view url) {
  GObjectPtr object = GetFromPool(url);
  if (!object) return nullptr;
  AddChild(object);
  Arrange();
  return object.get();
}

void GList::RemoveChildToPool(GObject* child) {
  // Holding the result keeps the child alive between leaving the list and entering the pool.
  GObjectPtr removed = RemoveChild(child);
  if (removed) ReturnToPool(removed);
  Arrange();
}

void GList::RemoveChildToPoolAt(int index) { RemoveChildToPool(GetChildAt(index)); }

void GList::RemoveChildrenToPool(int beginIndex, int endIndex) {
  // On an empty list this gives -1, so the loop does not run.
  if (endIndex < 0 || endIndex >= numChildren()) endIndex = numChildren() - 1;
  // Runs backwards so that a removal does not shift the indexes still to be visited.
  for (int i = endIndex; i >= beginIndex && i >= 0; --i) {
    GObjectPtr removed = RemoveChildAt(i);
    if (removed) ReturnToPool(removed);
  }
  Arrange();
}

int GList::poolSize() const {
  int n = 0;
  for (const auto& [url, list] : _pool) n += static_cast<int>(list.size());
  return n;
}

void GList::SetupItem(GObject* item) {
  item->onClick().Add([this](EventContext& c) { OnItemClick(c); }, this);
}

void GList::SetSelectionOf(GObject* item, bool value) {
  // Items that are not buttons are left alone; for them _lastSelected is the only record.
  if (GButton* b = item->asButton()) {
    if (b->mode() == ButtonMode::Common) b->mode(ButtonMode::Radio);
    b->selected(value);
  }
}

void GList::OnItemClick(EventContext& context) {
  GObject* item = context.sender;
  if (item == nullptr || item->parent() != this) return;
  const int index = GetChildIndex(item);
  if (_selectionMode == ListSelectionMode::Single) {
    for (int i = 0; i < numChildren(); ++i) {
      if (i != index) SetSelectionOf(GetChildAt(i), false);
    }
    SetSelectionOf(item, true);
    _lastSelected = index;
  } else if (_selectionMode == ListSelectionMode::Multiple) {
    if (GButton* b = item->asButton()) SetSelectionOf(item, !b->selected());
    _lastSelected = index;
  }
  // Raised in every selection mode, None included, with the item as dataObject and its index as
  // dataInt.
  EventContext itemContext;
  itemContext.inputEvent = context.inputEvent;
  itemContext.dataObject = item;
  itemContext.dataInt = index;
  if (EventListener* l = FindListener(EventType::ClickItem)) l->Call(itemContext);
}

int GList::selectedIndex() const {
  for (int i = 0; i < numChildren(); ++i) {
    if (const GButton* b = GetChildAt(i)->asButton(); b != nullptr && b->selected()) return i;
  }
  // With no selected button the last index picked is used, or -1 once it lies past the end.
  return _lastSelected < numChildren() ? _lastSelected : -1;
}

void GList::selectedIndex(int value) {
  // A value out of range, such as -1, therefore just clears the selection.
  ClearSelection();
  if (value >= 0 && value < numChildren()) AddSelection(value);
}

std::vector<int> GList::GetSelection() const {
  std::vector<int> out;
  for (int i = 0; i < numChildren(); ++i) {
    if (const GButton* b = GetChildAt(i)->asButton(); b != nullptr && b->selected()) out.push_back(i);
  }
  if (out.empty() && _lastSelected >= 0 && _lastSelected < numChildren()) out.push_back(_lastSelected);
  return out;
}

void GList::AddSelection(int index, bool scrollItToView) {
  if (index < 0 || index >= numChildren() || _selectionMode == ListSelectionMode::None) return;
  if (_selectionMode == ListSelectionMode::Single) {
    for (int i = 0; i < numChildren(); ++i) {
      if (i != index) SetSelectionOf(GetChildAt(i), false);
    }
  }
  SetSelectionOf(GetChildAt(index), true);
  _lastSelected = index;
  if (scrollItToView) ScrollToView(index);
}

void GList::RemoveSelection(int index) {
  if (GObject* item = GetChildAt(index)) SetSelectionOf(item, false);
  if (_lastSelected == index) _lastSelected = -1;
}

void GList::ClearSelection() {
  for (int i = 0; i < numChildren(); ++i) SetSelectionOf(GetChildAt(i), false);
  // Must be reset along with the flags, or selectedIndex() would still report the old index.
  _lastSelected = -1;
}

void GList::SelectAll() {
  for (int i = 0; i < numChildren(); ++i) SetSelectionOf(GetChildAt(i), true);
}

void GList::ScrollToView(int index, bool animated, bool setFirst) {
  (void)animated;
  GObject* item = GetChildAt(index);
  if (item == nullptr || scrollPane() == nullptr) return;
  if (setFirst) {
    scrollPane()->SetPos(item->x(), item->y());
  } else {
    scrollPane()->ScrollToView(item);
  }
}

// Measures to the far edge of the last items, so no trailing gap is counted: three rows of height
// 30 with a line gap of 5 give 100. minSize is the lower bound.
void GList::ResizeToFit(int itemCount, int minSize) {
  Arrange();
  const int n = itemCount < 0 ? numChildren() : std::min(itemCount, numChildren());
  float extent = 0;
  for (int i = 0; i < n; ++i) {
    const GObject* item = GetChildAt(i);
    const float end =
        _layout == ListLayoutType::SingleRow ? item->x() + item->actualWidth() : item->y() + item->actualHeight();
    extent = std::max(extent, end);
  }
  extent = std::max(extent, static_cast<float>(minSize));
  if (_layout == ListLayoutType::SingleRow) {
    width(extent);
  } else {
    height(extent);
  }
}

void GList::Arrange() {
  // Drops calls that come back in while items are being sized and placed.
  if (_arranging) return;
  _arranging = true;
  float cx = 0, cy = 0, lineExtent = 0;
  for (int i = 0; i < numChildren(); ++i) {
    GObject* item = GetChildAt(i);
    switch (_layout) {
      case ListLayoutType::SingleColumn:
        if (_autoResizeItem) item->width(width());
        item->SetXY(0, cy);
        cy += item->actualHeight() + _lineGap;
        break;
      case ListLayoutType::SingleRow:
        if (_autoResizeItem) item->height(height());
        item->SetXY(cx, 0);
        cx += item->actualWidth() + _columnGap;
        break;
      case ListLayoutType::FlowHorizontal:
        // In a width of 100 with a column gap of 10, items 40 wide go to x 0 and 50; the third
        // would end at 140 and wraps. The test for cx > 0 lets an item wider than the list stay at
        // the start of a line instead of leaving an empty line before it.
        if (cx > 0 && cx + item->actualWidth() > width()) {
          cx = 0;
          cy += lineExtent + _lineGap;
          lineExtent = 0;
        }
        item->SetXY(cx, cy);
        cx += item->actualWidth() + _columnGap;
        lineExtent = std::max(lineExtent, item->actualHeight());
        break;
      case ListLayoutType::FlowVertical:
        // The same wrap with the axes swapped: lineExtent is now the widest item of the current
        // column.
        if (cy > 0 && cy + item->actualHeight() > height()) {
          cy = 0;
          cx += lineExtent + _columnGap;
          lineExtent = 0;
        }
        item->SetXY(cx, cy);
        cy += item->actualHeight() + _lineGap;
        lineExtent = std::max(lineExtent, item->actualWidth());
        break;
    }
  }
  // Item bounds may have changed, so the current scroll position is set once more against them.
  if (scrollPane() != nullptr) scrollPane()->SetPos(scrollPane()->posX(), scrollPane()->posY());
  _arranging = false;
}

void GList::HandleSizeChanged() {
  GComponent::HandleSizeChanged();
  Arrange();
}

void GList::ConstructFromResource(const PackageItem* item) { GComponent::ConstructFromResource(item); }

void GList::Dispose() {
  if (isDisposed()) return;
  // Pooled objects are not children of the list, so they are disposed here.
  for (auto& [url, list] : _pool) {
    for (const GObjectPtr& o : list) o->Dispose();
  }
  _pool.clear();
  GComponent::Dispose();
}

}  // namespace uitk
