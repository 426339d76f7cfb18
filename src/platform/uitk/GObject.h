// The base of every toolkit object: geometry, look switches, name, events, relations and
// lifetime. Objects are always created as shared pointers (GObject::Create<T>() or
// std::make_shared); a parent holds its children, raw pointers are non-owning views.
// Properties follow one shape: `x()` reads, `x(value)` writes.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/uitk/EventListener.h"
#include "platform/uitk/FieldTypes.h"
#include "platform/uitk/Geometry.h"
#include "platform/uitk/Relations.h"

namespace uitk {

using base::Color;

class GComponent;
class GGroup;
class GGraph;
class GImage;
class GLoader;
class GLoader3D;
class GTextField;
class GRichTextField;
class GTextInput;
class GButton;
class GLabel;
class GList;
class GComboBox;
class GProgressBar;
class GSlider;
class GMovieClip;
class GTree;
class GRoot;
class GTweener;
class Controller;
class PackageItem;
class GTreeNode;

class GObject : public std::enable_shared_from_this<GObject> {
 public:
  GObject();
  virtual ~GObject();
  GObject(const GObject&) = delete;
  GObject& operator=(const GObject&) = delete;

  template <class T = GObject, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
  }

  virtual ObjectType type() const { return ObjectType::Object; }

  // Identity.
  uint32_t id() const { return _id; }
  const std::string& name() const { return _name; }
  void name(std::string value) { _name = std::move(value); }
  std::any& data() { return _data; }
  void data(std::any value) { _data = std::move(value); }
  // "ui://Package/Item" of the item this object was made from; empty otherwise.
  std::string resourceURL() const;
  const PackageItem* packageItem() const { return _packageItem; }

  // Position (in the parent's space; the pivot's position when pivotAsAnchor).
  float x() const { return _x; }
  float y() const { return _y; }
  float z() const { return _z; }
  void x(float value) { SetXY(value, _y); }
  void y(float value) { SetXY(_x, value); }
  void z(float value);
  Vector2 xy() const { return {_x, _y}; }
  void xy(Vector2 value) { SetXY(value.x, value.y); }
  virtual void SetXY(float xv, float yv);
  // Size.
  float width() const { return _width; }
  float height() const { return _height; }
  void width(float value) { SetSize(value, _height); }
  void height(float value) { SetSize(_width, value); }
  Vector2 size() const { return {_width, _height}; }
  void size(Vector2 value) { SetSize(value.x, value.y); }
  void SetSize(float wv, float hv, bool ignorePivot = false);
  // Size as designed in the package (0 for objects made in code).
  float sourceWidth() const { return _sourceWidth; }
  float sourceHeight() const { return _sourceHeight; }
  // Size times scale.
  float actualWidth() const { return _width * _scaleX; }
  float actualHeight() const { return _height * _scaleY; }
  // Scale and rotation, about the pivot.
  float scaleX() const { return _scaleX; }
  float scaleY() const { return _scaleY; }
  void scaleX(float value) { SetScale(value, _scaleY); }
  void scaleY(float value) { SetScale(_scaleX, value); }
  Vector2 scale() const { return {_scaleX, _scaleY}; }
  void scale(Vector2 value) { SetScale(value.x, value.y); }
  void SetScale(float sx, float sy);
  float rotation() const { return _rotation; }  // degrees, clockwise on screen
  void rotation(float degrees);
  float pivotX() const { return _pivotX; }
  float pivotY() const { return _pivotY; }
  bool pivotAsAnchor() const { return _pivotAsAnchor; }
  Vector2 pivot() const { return {_pivotX, _pivotY}; }
  void pivot(Vector2 value) { SetPivot(value.x, value.y, _pivotAsAnchor); }
  // Scale and rotation turn about the pivot (fractions of the size). With asAnchor, (x, y) is where
  // the pivot sits; without, the top-left corner. x and y are adjusted so the unscaled box stays put.
  void SetPivot(float px, float py, bool asAnchor = false);

  // Look and input switches.
  float alpha() const { return _alpha; }
  void alpha(float value);
  bool visible() const { return _visible; }
  void visible(bool value);
  // Visible, shown by its gear and by its group.
  bool internalVisible() const;
  bool touchable() const { return _touchable; }
  virtual void touchable(bool value);
  bool grayed() const { return _grayed; }
  virtual void grayed(bool value);
  bool enabled() const { return !_grayed && _touchable; }
  void enabled(bool value);
  bool focusable() const { return _focusable; }
  void focusable(bool value) { _focusable = value; }
  int32_t sortingOrder() const { return _sortingOrder; }
  void sortingOrder(int32_t value);
  GGroup* group() const { return _group; }
  void group(GGroup* value);
  // The tree node this object shows when it is a cell of a GTree (nullptr otherwise).
  GTreeNode* treeNode() const { return _treeNode; }
  void treeNode(GTreeNode* value) { _treeNode = value; }

  // Text and icon of whatever kind the object is (empty / nothing for plain objects).
  virtual std::string text() const { return {}; }
  virtual void text(std::string value) { (void)value; }
  virtual std::string icon() const { return {}; }
  virtual void icon(std::string value) { (void)value; }

  // Shown only while the controller's selected page is in `pageIds` (page ids or names).
  void SetGearDisplay(Controller* controller, std::vector<std::string> pages);
  void ClearGearDisplay();

  // Tree.
  GComponent* parent() const { return _parent; }
  // The parent, or for a loader's content the loader that shows it.
  GObject* hostParent() const;
  // The root this object hangs under, or nullptr.
  GRoot* root() const;
  bool onStage() const;
  void RemoveFromParent();
  // Places the object in the middle of its parent (or the root when it has none).
  void Center(bool restraint = false);
  // Takes the root's size.
  void MakeFullScreen();

  // Relations.
  Relations& relations() { return _relations; }
  void AddRelation(GObject* target, RelationType type, bool usePercent = false);
  void RemoveRelation(GObject* target, RelationType type);

  // Events. Each accessor creates its listener on first use.
  EventListener& GetListener(EventType type);
  // The listener or nullptr, without creating it.
  EventListener* FindListener(EventType type) const;
  EventListener& onClick() { return GetListener(EventType::Click); }
  EventListener& onTouchBegin() { return GetListener(EventType::TouchBegin); }
  EventListener& onTouchMove() { return GetListener(EventType::TouchMove); }
  EventListener& onTouchEnd() { return GetListener(EventType::TouchEnd); }
  EventListener& onRollOver() { return GetListener(EventType::RollOver); }
  EventListener& onRollOut() { return GetListener(EventType::RollOut); }
  EventListener& onFocusIn() { return GetListener(EventType::FocusIn); }
  EventListener& onFocusOut() { return GetListener(EventType::FocusOut); }
  EventListener& onChanged() { return GetListener(EventType::Changed); }
  EventListener& onAddedToStage() { return GetListener(EventType::AddedToStage); }
  EventListener& onRemovedFromStage() { return GetListener(EventType::RemovedFromStage); }
  EventListener& onDisposed() { return GetListener(EventType::Disposed); }
  EventListener& onPositionChanged() { return GetListener(EventType::PositionChanged); }
  EventListener& onSizeChanged() { return GetListener(EventType::SizeChanged); }
  // Runs the listeners of `type` on this object and then on each ancestor.
  bool DispatchEvent(EventType type);
  bool BubbleEvent(EventType type, EventContext& context);

  // Coordinates. Global space is the screen in pixels.
  Matrix2D localTransform() const;
  Matrix2D globalTransform() const;
  Vector2 LocalToGlobal(Vector2 local) const;
  Vector2 GlobalToLocal(Vector2 global) const;
  // Root (design) space: the root's own coordinates.
  Vector2 LocalToRoot(Vector2 local) const;
  Vector2 RootToLocal(Vector2 rootPoint) const;
  // A point of this object in `target`'s space (the root's when target is nullptr).
  Vector2 TransformPoint(Vector2 local, const GObject* target) const;
  // Bounding box of the object's (0, 0, width, height) on screen.
  Rect globalRect() const;
  // Alpha times all ancestors' alphas; grayed when it or an ancestor is.
  float effectiveAlpha() const;
  bool effectiveGrayed() const;
  bool visibleOnStage() const;
  // The deepest touchable, visible object under a screen point, or nullptr.
  GObject* HitTest(Vector2 global);
  // Whether a point of the object's own space is inside it (its rectangle by default).
  virtual bool HitTestLocal(Vector2 local) const;

  // Toolkit tweens on this object; killed when the object is disposed.
  GTweener* TweenMove(Vector2 end, float duration);
  GTweener* TweenMoveX(float end, float duration);
  GTweener* TweenMoveY(float end, float duration);
  GTweener* TweenScale(Vector2 end, float duration);
  GTweener* TweenScaleX(float end, float duration);
  GTweener* TweenScaleY(float end, float duration);
  GTweener* TweenResize(Vector2 end, float duration);
  GTweener* TweenFade(float end, float duration);
  GTweener* TweenRotate(float end, float duration);

  // Removes it from its parent, kills its tweens, disposes its children, raises RemovedFromStage
  // (when on stage) and Disposed, and drops every listener. Safe to call twice.
  virtual void Dispose();
  bool isDisposed() const { return _disposed; }

  // Grows with every change to it or anything below it (for a drawing layer's caches).
  uint64_t revision() const { return _revision; }

  // Kind casts: the object when it is of that kind (or derived), else nullptr.
  GComponent* asCom();
  GGraph* asGraph();
  GImage* asImage();
  GLoader* asLoader();
  GLoader3D* asLoader3D();
  GTextField* asTextField();
  GRichTextField* asRichTextField();
  GTextInput* asTextInput();
  GButton* asButton();
  GLabel* asLabel();
  GList* asList();
  GComboBox* asComboBox();
  GProgressBar* asProgress();
  GSlider* asSlider();
  GGroup* asGroup();
  GMovieClip* asMovieClip();
  GTree* asTree();

  // Package construction: called once after the item's object is made (before OnConstruct).
  virtual void ConstructFromResource(const PackageItem* item);
  // Hook for classes made through the object factory: runs after the item's content is built.
  virtual void OnConstruct() {}

 protected:
  // HitTest below this object, given the point in this object's own space.
  virtual GObject* HitTestTree(Vector2 local);
  void MarkChanged();
  virtual void HandleSizeChanged() {}
  virtual void HandlePositionChanged() {}
  virtual void HandleGrayedChanged() {}
  virtual void HandleVisibleChanged() {}
  virtual void HandleControllerChanged(Controller* controller);
  // Raises AddedToStage / RemovedFromStage down this subtree.
  virtual void NotifyStage(bool added);
  // Tells dependants (relations) and the group after a move or resize.
  void NotifyDependants(float dx, float dy, float dw, float dh);

  void SetPackageItem(const PackageItem* item) { _packageItem = item; }
  void SetSourceSize(float wv, float hv);

 private:
  struct GearDisplay {
    Controller* controller = nullptr;
    std::vector<std::string> pages;
    bool shown = true;
  };
  void UpdateGearDisplay();
  void AddDependant(GObject* follower);
  void RemoveDependant(GObject* follower);

  uint32_t _id;
  std::string _name;
  std::any _data;
  const PackageItem* _packageItem = nullptr;
  float _x = 0, _y = 0, _z = 0;
  float _width = 0, _height = 0;
  float _sourceWidth = 0, _sourceHeight = 0;
  float _scaleX = 1, _scaleY = 1;
  float _rotation = 0;
  float _pivotX = 0, _pivotY = 0;
  bool _pivotAsAnchor = false;
  float _alpha = 1;
  bool _visible = true;
  bool _touchable = true;
  bool _grayed = false;
  bool _focusable = false;
  bool _disposed = false;
  bool _leavingStage = false;  // RemovedFromStage is being raised for it
  int32_t _sortingOrder = 0;
  GComponent* _parent = nullptr;
  GObject* _host = nullptr;  // the loader showing this object as content
  GGroup* _group = nullptr;
  GTreeNode* _treeNode = nullptr;
  GearDisplay _gearDisplay;
  Relations _relations;
  std::vector<GObject*> _dependants;  // objects whose relations target this one
  std::array<std::unique_ptr<EventListener>, kEventTypeCount> _listeners;
  uint64_t _revision = 0;

  friend class GComponent;
  friend class GGroup;
  friend class Relations;
  friend class Controller;
  friend class UIPackage;
  friend class GLoader;
};

using GObjectPtr = std::shared_ptr<GObject>;

}  // namespace uitk
