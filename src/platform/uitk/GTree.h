// A list that shows a tree of nodes: each visible node is one item, indented by its depth;
// clicking a folder's item toggles it.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "platform/uitk/GList.h"

namespace uitk {

class GTree;

class GTreeNode {
 public:
  explicit GTreeNode(bool isFolder = false) : _isFolder(isFolder) {}

  bool isFolder() const { return _isFolder; }
  bool expanded() const { return _expanded; }
  void expanded(bool value);
  std::any data;
  std::string text;
  std::string icon;
  GTreeNode* parent() const { return _parent; }
  GTree* tree() const { return _tree; }
  // The list item showing this node (nullptr while hidden).
  GComponent* cell() const { return _cell; }
  int level() const;

  GTreeNode* AddChild(std::unique_ptr<GTreeNode> child);
  std::unique_ptr<GTreeNode> RemoveChild(GTreeNode* child);
  void RemoveChildren();
  GTreeNode* GetChildAt(int index) const;
  int numChildren() const { return static_cast<int>(_children.size()); }

 private:
  void SetTree(GTree* tree);
  bool _isFolder;
  bool _expanded = false;
  GTreeNode* _parent = nullptr;
  GTree* _tree = nullptr;
  GComponent* _cell = nullptr;
  std::vector<std::unique_ptr<GTreeNode>> _children;
  friend class GTree;
};

class GTree : public GList {
 public:
  GTree();
  ~GTree() override;
  ObjectType type() const override { return ObjectType::Tree; }

  GTreeNode* rootNode() const { return _rootNode.get(); }
  float indent() const { return _indent; }
  void indent(float value) { _indent = value; }
  std::function<void(GTreeNode* node, GComponent* cell)> treeNodeRender;
  std::function<void(GTreeNode* node, bool expand)> treeNodeWillExpand;

  GTreeNode* GetSelectedNode() const;
  void SelectNode(GTreeNode* node);
  void ExpandAll(GTreeNode* folder = nullptr);
  void CollapseAll(GTreeNode* folder = nullptr);
  // Rebuilds the items from the visible nodes.
  void Refresh();

 protected:
  void SetupItem(GObject* item) override;

 private:
  void AddVisible(GTreeNode* node);
  std::unique_ptr<GTreeNode> _rootNode;
  std::vector<GTreeNode*> _visibleNodes;
  float _indent = 30;
  bool _refreshing = false;
  friend class GTreeNode;
};

}  // namespace uitk
