// A named switch of a component with pages (id and name each). Selecting a page shows and
// hides the children whose display gear names it, and raises onChanged.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uitk/EventListener.h"

namespace uitk {

class GComponent;

class Controller {
 public:
  Controller(GComponent* parent, std::string name);

  const std::string& name() const { return _name; }
  GComponent* parent() const { return _parent; }

  int selectedIndex() const { return _selectedIndex; }
  // Out-of-range indexes are ignored; -1 clears the selection.
  void selectedIndex(int value);
  // The page name ("" when nothing is selected); an unknown name is ignored.
  std::string selectedPage() const;
  void selectedPage(std::string_view pageName);
  std::string selectedPageId() const;
  void selectedPageId(std::string_view pageId);
  int previousIndex() const { return _previousIndex; }
  std::string previousPage() const;
  // Changes the selection without raising onChanged.
  void SetSelectedIndex(int value);
  void SetSelectedPage(std::string_view pageName);

  int pageCount() const { return static_cast<int>(_pages.size()); }
  // A page added without an id gets its index in decimal as id.
  void AddPage(std::string name, std::string id = {});
  void RemovePage(std::string_view name);
  void ClearPages();
  bool HasPage(std::string_view name) const;
  int GetPageIndexById(std::string_view id) const;
  int GetPageIndexByName(std::string_view name) const;
  std::string GetPageName(int index) const;
  std::string GetPageId(int index) const;
  // A page given as id or name, as gears store them.
  int GetPageIndex(std::string_view idOrName) const;

  EventListener& onChanged() { return _onChanged; }

 private:
  struct Page {
    std::string id;
    std::string name;
  };
  void Select(int index, bool notify);

  GComponent* _parent;
  std::string _name;
  std::vector<Page> _pages;
  int _selectedIndex = -1;
  int _previousIndex = -1;
  EventListener _onChanged;
};

}  // namespace uitk
