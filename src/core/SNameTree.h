// A lazily filled tree of the named children of a UI object: names["frame"] looks the child up
// once and keeps its node, so dialogs reach their parts by name without walking the tree again.
// A node holds its object weakly: a disposed child leaves a node without owner.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/tweening/Tween.h"
#include "platform/uitk/GObject.h"
#include "ui/TWAction.h"

namespace Master {

class SNameTree {
 public:
  SNameTree() = default;
  explicit SNameTree(uitk::GObject* owner) { this->owner(owner); }

  uitk::GObject* owner() const { return _owner.lock().get(); }
  // A different owner drops every cached child node.
  void owner(uitk::GObject* value);

  // The node of child `name`, made and cached on first use; a missing child gives a node
  // without owner. When the owner is not a component (or there is none) the error line
  // "GTreeNode: not a component:" + owner name is written and nullptr returned. Below a list,
  // a name that is an integer and no child's name picks the child at that index.
  SNameTree* operator[](std::string_view name);
  SNameTree* Get(std::string_view name) { return (*this)[name]; }

  uitk::GObject* asObject() const { return owner(); }
  uitk::GImage* asImage() const;
  uitk::GComponent* asCom() const;
  uitk::GButton* asButton() const;
  uitk::GLabel* asLabel() const;
  uitk::GProgressBar* asProgress() const;
  uitk::GSlider* asSlider() const;
  uitk::GComboBox* asComboBox() const;
  uitk::GTextField* asTextField() const;
  uitk::GRichTextField* asRichTextField() const;
  uitk::GTextInput* asTextInput() const;
  uitk::GLoader* asLoader() const;
  uitk::GLoader3D* asLoader3D() const;
  uitk::GList* asList() const;
  uitk::GGraph* asGraph() const;
  uitk::GGroup* asGroup() const;
  uitk::GMovieClip* asMovieClip() const;
  uitk::GTree* asTree() const;

  // The owner's properties; without owner reads give "" / false / nullptr and writes do nothing.
  uitk::GTreeNode* treeNode() const;
  void treeNode(uitk::GTreeNode* value);
  std::string text() const;
  void text(std::string value);
  std::string icon() const;
  void icon(std::string value);
  bool visible() const;
  void visible(bool value);
  bool touchable() const;
  void touchable(bool value);
  bool grayed() const;
  void grayed(bool value);

  // The framework's tween actions on the owner (library clock, manual clock, stop); without
  // owner they do nothing and return an inactive tween.
  tweening::Tween RunTween(const TWActionPtr& action);
  tweening::Tween RunTweenX(const TWActionPtr& action);
  void StopAllTween();

 private:
  std::weak_ptr<uitk::GObject> _owner;
  std::map<std::string, std::unique_ptr<SNameTree>, std::less<>> _children;
};

}  // namespace Master
