/*
 * Keeps a list of pages and which one is selected. The index, name and id setters all end in
 * Select, which records the change, has the parent apply it and then optionally raises the changed
 * event. Lookups return -1 for an unknown page, the same value that means no selection, so callers
 * check for it before selecting.
 */
#include "platform/uitk/Controller.h"

#include <algorithm>
#include <memory>

#include "platform/uitk/GComponent.h"

namespace uitk {

Controller::Controller(GComponent* parent, std::string name)
    : _parent(parent), _name(std::move(name)), _onChanged(parent, EventType::Changed) {}

void Controller::Select(int index, bool notify) {
  // Selecting the current page again does nothing: no event is raised and the previous index is
  // kept.
  if (index < -1 || index >= pageCount() || index == _selectedIndex) return;
  _previousIndex = _selectedIndex;
  _selectedIndex = index;
  // Holds the parent until Select returns, in case applying the change or a listener drops its
  // last shared reference. The lock gives null if no shared_ptr owns the parent.
  const std::shared_ptr<GObject> keep = _parent != nullptr ? _parent->weak_from_this().lock() : nullptr;
  if (_parent != nullptr) _parent->ApplyController(this);
  if (notify) {
    EventContext context;
    context.dataInt = index;
    _onChanged.Call(context);
  }
}

void Controller::selectedIndex(int value) { Select(value, true); }
void Controller::SetSelectedIndex(int value) { Select(value, false); }

std::string Controller::selectedPage() const { return GetPageName(_selectedIndex); }
void Controller::selectedPage(std::string_view pageName) {
  const int i = GetPageIndexByName(pageName);
  // Without this test an unknown name would reach Select as -1 and clear the selection.
  if (i >= 0) Select(i, true);
}
void Controller::SetSelectedPage(std::string_view pageName) {
  const int i = GetPageIndexByName(pageName);
  if (i >= 0) Select(i, false);
}
std::string Controller::selectedPageId() const { return GetPageId(_selectedIndex); }
void Controller::selectedPageId(std::string_view pageId) {
  const int i = GetPageIndexById(pageId);
  if (i >= 0) Select(i, true);
}
std::string Controller::previousPage() const { return GetPageName(_previousIndex); }

void Controller::AddPage(std::string name, std::string id) {
  // The count before the push is the new page's index: with two pages present the id becomes "2".
  if (id.empty()) id = std::to_string(_pages.size());
  _pages.push_back({std::move(id), std::move(name)});
}

void Controller::RemovePage(std::string_view name) {
  const int i = GetPageIndexByName(name);
  if (i < 0) return;
  _pages.erase(_pages.begin() + i);
  // With three pages and index 2 selected, removing one moves the selection to 1; removing the
  // only page gives -1. The parent is updated but no event is raised.
  if (_selectedIndex >= pageCount()) Select(pageCount() - 1, false);
}

void Controller::ClearPages() {
  _pages.clear();
  // Set directly rather than through Select, so neither the parent nor listeners are told.
  _selectedIndex = -1;
  _previousIndex = -1;
}

bool Controller::HasPage(std::string_view name) const { return GetPageIndexByName(name) >= 0; }

int Controller::GetPageIndexById(std::string_view pageId) const {
  for (int i = 0; i < pageCount(); ++i) {
    if (_pages[i].id == pageId) return i;
  }
  return -1;
}

int Controller::GetPageIndexByName(std::string_view name) const {
  for (int i = 0; i < pageCount(); ++i) {
    if (_pages[i].name == name) return i;
  }
  return -1;
}

int Controller::GetPageIndex(std::string_view idOrName) const {
  // Names win over ids: if one page has the id "1" and another the name "1", the named page is
  // returned.
  const int byName = GetPageIndexByName(idOrName);
  return byName >= 0 ? byName : GetPageIndexById(idOrName);
}

std::string Controller::GetPageName(int index) const {
  return index >= 0 && index < pageCount() ? _pages[index].name : std::string();
}

std::string Controller::GetPageId(int index) const {
  return index >= 0 && index < pageCount() ? _pages[index].id : std::string();
}

}  // namespace uitk
