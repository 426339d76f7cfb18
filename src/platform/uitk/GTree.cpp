/*
 * Flattens a tree of nodes into the rows of a list. A depth-first walk from the root collects each
 * node reachable through open folders, and item i then shows entry i of that list, which is also
 * how clicks and selection find their node. Nodes own their children and hold plain pointers to
 * parent, tree and cell. Changes to structure or expansion call Refresh, which a flag suppresses
 * during a rebuild or a bulk change.
 */
#include "platform/uitk/GTree.h"

#include <algorithm>

namespace uitk {

void GTreeNode::expanded(bool value) {
  if (!_isFolder || value == _expanded) return;
  // The callback runs before the state changes, so children it adds while a folder opens are in
  // place when Refresh lists them.
  if (_tree != nullptr && _tree->treeNodeWillExpand) _tree->treeNodeWillExpand(this, value);
  _expanded = value;
  if (_tree != nullptr) _tree->Refresh();
}

int GTreeNode::level() const {
  // Starting at -1 makes children of the root level 0 and grandchildren level 1; the clamp keeps
  // the root itself at 0.
  int n = -1;
  for (const GTreeNode* p = _parent; p != nullptr; p = p->_parent) ++n;
  return std::max(0, n);
}

void GTreeNode::SetTree(GTree* tree) {
  _tree = tree;
  for (const auto& c : _children) c->SetTree(tree);
}

GTreeNode* GTreeNode::AddChild(std::unique_ptr<GTreeNode> child) {
  if (!child) return nullptr;
  child->_parent = this;
  child->SetTree(_tree);
  _children.push_back(std::move(child));
  if (_tree != nullptr) _tree->Refresh();
  return _children.back().get();
}

std::unique_ptr<GTreeNode> GTreeNode::RemoveChild(GTreeNode* child) {
  auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == child; });
  if (it == _children.end()) return nullptr;
  // out keeps the node alive while Refresh clears the cells of the old visible list, which may
  // still hold it.
  std::unique_ptr<GTreeNode> out = std::move(*it);
  _children.erase(it);
  out->_parent = nullptr;
  out->SetTree(nullptr);
  if (_tree != nullptr) _tree->Refresh();
  return out;
}

void GTreeNode::RemoveChildren() {
  _children.clear();
  if (_tree != nullptr) _tree->Refresh();
}

GTreeNode* GTreeNode::GetChildAt(int index) const {
  return index >= 0 && index < numChildren() ? _children[index].get() : nullptr;
}

GTree::GTree() : _rootNode(std::make_unique<GTreeNode>(true)) {
  _rootNode->_expanded = true;
  _rootNode->SetTree(this);
}

GTree::~GTree() = default;

void GTree::AddVisible(GTreeNode* node) {
  for (const auto& child : node->_children) {
    _visibleNodes.push_back(child.get());
    // An open folder A holding a1, followed by B, is listed as A, a1, B.
    if (child->_isFolder && child->_expanded) AddVisible(child.get());
  }
}

void GTree::Refresh() {
  if (_refreshing) return;
  // Blocks nested rebuilds, since treeNodeRender may change the tree while _visibleNodes is being
  // walked. Such changes show at the next Refresh.
  _refreshing = true;
  for (GTreeNode* n : _visibleNodes) {
    if (n->_cell != nullptr) n->_cell->treeNode(nullptr);
    n->_cell = nullptr;
  }
  _visibleNodes.clear();
  AddVisible(_rootNode.get());
  numItems(static_cast<int>(_visibleNodes.size()));
  for (size_t i = 0; i < _visibleNodes.size(); ++i) {
    GTreeNode* node = _visibleNodes[i];
    GObject* item = GetChildAt(static_cast<int>(i));
    if (item == nullptr) break;
    node->_cell = item->asCom();
    item->treeNode(node);
    item->x(static_cast<float>(node->level()) * _indent);
    if (!node->text.empty()) item->text(node->text);
    if (!node->icon.empty()) item->icon(node->icon);
    if (treeNodeRender && node->_cell != nullptr) treeNodeRender(node, node->_cell);
  }
  _refreshing = false;
}

void GTree::SetupItem(GObject* item) {
  GList::SetupItem(item);
  item->onClick().Add(
      [this](EventContext& c) {
        // Looked up at click time, because an item may show a different node after a rebuild.
        const int index = GetChildIndex(c.sender);
        if (index < 0 || index >= static_cast<int>(_visibleNodes.size())) return;
        GTreeNode* node = _visibleNodes[static_cast<size_t>(index)];
        if (node->isFolder()) node->expanded(!node->expanded());
      },
      this);
}

GTreeNode* GTree::GetSelectedNode() const {
  const int i = selectedIndex();
  return i >= 0 && i < static_cast<int>(_visibleNodes.size()) ? _visibleNodes[static_cast<size_t>(i)] : nullptr;
}

void GTree::SelectNode(GTreeNode* node) {
  auto it = std::find(_visibleNodes.begin(), _visibleNodes.end(), node);
  if (it != _visibleNodes.end()) selectedIndex(static_cast<int>(it - _visibleNodes.begin()));
}

namespace {
// The given node keeps its own state; only folders below it change. Children are counted after the
// expand callback, so ones it adds are included.
void SetExpandedDeep(GTreeNode* node, bool value) {
  for (int i = 0; i < node->numChildren(); ++i) {
    GTreeNode* c = node->GetChildAt(i);
    if (c->isFolder()) {
      c->expanded(value);
      SetExpandedDeep(c, value);
    }
  }
}
}  // namespace

void GTree::ExpandAll(GTreeNode* folder) {
  // Holds back the Refresh of each expanded() call, leaving one rebuild at the end.
  _refreshing = true;
  SetExpandedDeep(folder != nullptr ? folder : _rootNode.get(), true);
  _refreshing = false;
  Refresh();
}

void GTree::CollapseAll(GTreeNode* folder) {
  _refreshing = true;
  SetExpandedDeep(folder != nullptr ? folder : _rootNode.get(), false);
  _refreshing = false;
  Refresh();
}

}  // namespace uitk
