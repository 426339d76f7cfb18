// A drop-down: items (shown texts), values and icons, the selected index, its title showing
// the selected text. Clicking it opens a popup list on the root; choosing an entry selects
// it, closes the popup and raises Changed.
#pragma once

#include <string>
#include <vector>

#include "platform/uitk/GComponent.h"

namespace uitk {

class GList;

class GComboBox : public GComponent {
 public:
  GComboBox();
  ~GComboBox() override;
  ObjectType type() const override { return ObjectType::ComboBox; }

  const std::vector<std::string>& items() const { return _items; }
  void items(std::vector<std::string> value);
  const std::vector<std::string>& values() const { return _values; }
  void values(std::vector<std::string> value) { _values = std::move(value); }
  const std::vector<std::string>& icons() const { return _icons; }
  void icons(std::vector<std::string> value) { _icons = std::move(value); }
  int selectedIndex() const { return _selectedIndex; }
  // Raises no event (a choice in the popup does).
  void selectedIndex(int value);
  // The selected item's text / value ("" without a selection).
  std::string text() const override;
  void text(std::string value) override;
  std::string value() const;
  void value(std::string v);
  std::string icon() const override;
  int visibleItemCount() const { return _visibleItemCount; }
  void visibleItemCount(int value) { _visibleItemCount = value; }
  // Package url of the popup's entries ("" builds plain text entries).
  std::string dropdownItem() const { return _dropdownItem; }
  void dropdownItem(std::string url) { _dropdownItem = std::move(url); }

  void ShowDropdown();
  void HideDropdown();
  // The popup list while open (entries named "item0", "item1", ...), else nullptr.
  GList* dropdown() const;
  // Selects as the player does: closes the popup, raises Changed when the index changed.
  void ChooseItem(int index);

  void ConstructFromResource(const PackageItem* item) override;
  void Dispose() override;

 private:
  void UpdateTitle();
  std::vector<std::string> _items;
  std::vector<std::string> _values;
  std::vector<std::string> _icons;
  std::string _dropdownItem;
  int _selectedIndex = -1;
  int _visibleItemCount = 10;
  std::shared_ptr<GComponent> _popup;
};

}  // namespace uitk
