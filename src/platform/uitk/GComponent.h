// A container of objects with controllers, transitions, an opaque switch and optional
// clipping or scrolling. Children are kept in draw order: ascending sorting order, then index.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/uitk/GObject.h"

namespace uitk {

class Controller;
class Transition;
class ScrollPane;

class GComponent : public GObject {
 public:
  GComponent();
  ~GComponent() override;

  ObjectType type() const override { return ObjectType::Component; }

  // Children. Adding a child that has a parent moves it; indexes are clamped.
  GObject* AddChild(GObject* child);
  GObject* AddChild(const GObjectPtr& child) { return AddChild(child.get()); }
  GObject* AddChildAt(GObject* child, int index);
  // Returns the removed child (still alive while the caller holds it); disposes it when asked.
  GObjectPtr RemoveChild(GObject* child, bool dispose = false);
  GObjectPtr RemoveChildAt(int index, bool dispose = false);
  void RemoveChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);
  int numChildren() const { return static_cast<int>(_children.size()); }
  GObject* GetChildAt(int index) const;
  // First child with that name, or nullptr.
  GObject* GetChild(std::string_view name) const;
  // Walks names separated by '.' or '/' through nested components: "frame.closeButton".
  GObject* GetChildByPath(std::string_view path) const;
  GObject* GetChildById(uint32_t id) const;
  int GetChildIndex(const GObject* child) const;
  void SetChildIndex(GObject* child, int index);
  void SwapChildren(GObject* a, GObject* b);
  bool IsAncestorOf(const GObject* object) const;
  const std::vector<GObjectPtr>& children() const { return _children; }

  // Controllers.
  Controller* AddController(std::string name);
  Controller* GetController(std::string_view name) const;
  Controller* GetControllerAt(int index) const;
  int numControllers() const { return static_cast<int>(_controllers.size()); }
  void RemoveController(Controller* controller);
  // Called by a controller of this component after its selection changed.
  void ApplyController(Controller* controller);

  // Transitions.
  Transition* AddTransition(std::string name);
  Transition* GetTransition(std::string_view name) const;
  Transition* GetTransitionAt(int index) const;
  int numTransitions() const { return static_cast<int>(_transitions.size()); }

  // Opaque: touches on the component's empty area hit it; otherwise they fall through.
  bool opaque() const { return _opaque; }
  void opaque(bool value) { _opaque = value; }
  OverflowType overflow() const { return _overflow; }
  void overflow(OverflowType value);
  // Present when overflow is Scroll.
  ScrollPane* scrollPane() const { return _scrollPane.get(); }
  // Children are drawn and hit through this offset (the scroll position).
  Vector2 contentOffset() const;
  // The children's bounding box in the component's space.
  Rect ChildrenBounds() const;

  using GObject::grayed;
  using GObject::touchable;
  void touchable(bool value) override;
  void grayed(bool value) override;
  void Dispose() override;
  void ConstructFromResource(const PackageItem* item) override;

 protected:
  GObject* HitTestTree(Vector2 local) override;
  void NotifyStage(bool added) override;
  void HandleSizeChanged() override;
  void HandleControllerChanged(Controller* controller) override;
  // Orders `child` by its sorting order; called when it changes.
  void ChildSortingChanged(GObject* child);

 private:
  int InsertionIndexFor(int32_t sortingOrder, int wanted) const;

  std::vector<GObjectPtr> _children;
  std::vector<std::unique_ptr<Controller>> _controllers;
  std::vector<std::unique_ptr<Transition>> _transitions;
  std::unique_ptr<ScrollPane> _scrollPane;
  bool _opaque = true;
  OverflowType _overflow = OverflowType::Visible;

  friend class GObject;
  friend class GList;
  friend class ScrollPane;
};

}  // namespace uitk
