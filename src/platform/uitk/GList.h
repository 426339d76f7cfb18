// A list of items made from a default item url, kept in a pool for reuse. Setting numItems
// makes or returns items and calls the item renderer for each; items are laid out in a
// column, row or flow. Clicking an item selects it and raises ClickItem.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/uitk/GComponent.h"

namespace uitk {

using ListItemRenderer = std::function<void(int index, GObject* item)>;
using ListItemProvider = std::function<std::string(int index)>;

class GList : public GComponent {
 public:
  GList();
  ~GList() override;
  ObjectType type() const override { return ObjectType::List; }

  std::string defaultItem() const { return _defaultItem; }
  void defaultItem(std::string url) { _defaultItem = std::move(url); }
  ListLayoutType layout() const { return _layout; }
  void layout(ListLayoutType value);
  float lineGap() const { return _lineGap; }
  void lineGap(float value);
  float columnGap() const { return _columnGap; }
  void columnGap(float value);
  // Items of a column (row) layout take the list's width (height).
  bool autoResizeItem() const { return _autoResizeItem; }
  void autoResizeItem(bool value);
  ListSelectionMode selectionMode() const { return _selectionMode; }
  void selectionMode(ListSelectionMode value) { _selectionMode = value; }
  ListItemRenderer itemRenderer;
  ListItemProvider itemProvider;

  int numItems() const { return numChildren(); }
  void numItems(int value);
  // Pool.
  GObject* AddItemFromPool(std::string_view url = {});
  GObjectPtr GetFromPool(std::string_view url = {});
  void ReturnToPool(const GObjectPtr& object);
  void RemoveChildToPool(GObject* child);
  void RemoveChildToPoolAt(int index);
  void RemoveChildrenToPool(int beginIndex = 0, int endIndex = -1);
  int poolSize() const;

  // Selection.
  int selectedIndex() const;
  void selectedIndex(int value);
  std::vector<int> GetSelection() const;
  void AddSelection(int index, bool scrollItToView = false);
  void RemoveSelection(int index);
  void ClearSelection();
  void SelectAll();

  // Non-virtual lists map child and item indexes one to one.
  int ChildIndexToItemIndex(int index) const { return index; }
  int ItemIndexToChildIndex(int index) const { return index; }
  void ScrollToView(int index, bool animated = false, bool setFirst = false);
  // Sizes the list to show `itemCount` items (all when -1).
  void ResizeToFit(int itemCount = -1, int minSize = 0);
  // Lays out now (it is otherwise done on each change).
  void EnsureBoundsCorrect() { Arrange(); }

  EventListener& onClickItem() { return GetListener(EventType::ClickItem); }

  void ConstructFromResource(const PackageItem* item) override;
  void Dispose() override;

 protected:
  void HandleSizeChanged() override;
  // Wires selection and ClickItem on a new item.
  virtual void SetupItem(GObject* item);
  void Arrange();

 private:
  void OnItemClick(EventContext& context);
  void SetSelectionOf(GObject* item, bool selected);

  std::string _defaultItem;
  ListLayoutType _layout = ListLayoutType::SingleColumn;
  ListSelectionMode _selectionMode = ListSelectionMode::Single;
  float _lineGap = 0;
  float _columnGap = 0;
  bool _autoResizeItem = true;
  bool _arranging = false;
  std::map<std::string, std::vector<GObjectPtr>, std::less<>> _pool;
  int _lastSelected = -1;
};

}  // namespace uitk
