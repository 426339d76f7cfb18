/*
 * Keeps a tree of transforms and converts points between a node's local space and the world.
 * Positions and scales are not cached: they are worked out by walking up the parents, so moving
 * one node shows at once in its descendants. A node's parent_ and its parent's children_ must
 * mirror each other, which is why SetParent and the destructor change both sides. Reparenting also
 * updates the scene and active state of the owning objects.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Rotates by Euler degrees applied Z, then X, then Y; `inverse` undoes it.
Vector3 Rotate(Vector3 v, Vector3 euler, bool inverse) {
  if (euler == Vector3::zero()) return v;
  auto rotX = [](Vector3 p, float a) {
    const float c = std::cos(a), s = std::sin(a);
    return Vector3{p.x, c * p.y - s * p.z, s * p.y + c * p.z};
  };
  auto rotY = [](Vector3 p, float a) {
    const float c = std::cos(a), s = std::sin(a);
    return Vector3{c * p.x + s * p.z, p.y, -s * p.x + c * p.z};
  };
  auto rotZ = [](Vector3 p, float a) {
    const float c = std::cos(a), s = std::sin(a);
    return Vector3{c * p.x - s * p.y, s * p.x + c * p.y, p.z};
  };
  const Vector3 r = euler * kDegToRad;
  // Undoing takes the turns in the opposite order with opposite signs. Negating the angles alone
  // would not cancel a rotation about more than one axis.
  if (inverse) return rotZ(rotX(rotY(v, -r.y), -r.x), -r.z);
  return rotY(rotX(rotZ(v, r.z), r.x), r.y);
}

// A zero scale flattens its axis and the original coordinate is lost, so 0 stands in for an
// infinity or NaN.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

Transform::Transform() = default;

// The tree links are left out on purpose of the copied members: the original's parent does not
// list the copy, and the original's children still point to the original.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localScale_(other.localScale_),
      localEulerAngles_(other.localEulerAngles_) {}

Transform::~Transform() {
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  // Children are detached, not destroyed. Their local values stay as they are and from now on read
  // as world values.
  for (Transform* child : children_) child->parent_ = nullptr;
}

// Scales, rotates, then offsets, and repeats this in each parent up to the root. For example, (1,
// 0, 0) with scale 2, a 90 degree turn about Y and position (10, 0, 0) becomes (2, 0, 0), then (0,
// 0, -2), then (10, 0, -2).
Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  const Vector3 inParent = localPosition_ + Rotate(scaled, localEulerAngles_, false);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // The recursion comes first so that the steps are undone from the root downwards, the reverse of
  // TransformPoint.
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vector3 r = Rotate(inParent - localPosition_, localEulerAngles_, true);
  return {SafeDivide(r.x, localScale_.x), SafeDivide(r.y, localScale_.y), SafeDivide(r.z, localScale_.z)};
}

// localPosition_ is already in the parent's space, so conversion starts at the parent; the node's
// own rotation and scale do not affect it.
Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::position(Vector3 world) { localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world; }

// Multiplies axis by axis and ignores rotation, so below a rotated, unevenly scaled parent the
// result is only approximate.
Vector3 Transform::lossyScale() const {
  const Vector3 up = parent_ ? parent_->lossyScale() : Vector3::one();
  return {up.x * localScale_.x, up.y * localScale_.y, up.z * localScale_.z};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would make every walk up the parents endless.
  if (parent != nullptr && (parent == this || parent->IsChildOf(this))) {
    Debug::LogError("Transform.SetParent: " + name() + " cannot become a child of its own descendant");
    return;
  }
  // Both values must be read before the links change; later they would be computed under the new
  // parent.
  const Vector3 world = position();
  const Vector3 worldScale = lossyScale();
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (worldPositionStays) {
    // Position and scale are kept; rotation is kept only relative to the parent.
    position(world);
    const Vector3 up = parent_ ? parent_->lossyScale() : Vector3::one();
    // A world scale of 4 under a parent of scale 2 gives a local scale of 2.
    localScale_ = {SafeDivide(worldScale.x, up.x), SafeDivide(worldScale.y, up.y), SafeDivide(worldScale.z, up.z)};
  }
  GameObject* object = gameObject();
  if (object == nullptr) return;
  if (parent_ != nullptr) {
    // A child lives in its root's scene.
    const int scene = parent_->gameObject()->scene_;
    // The lambda receives itself as an argument in order to recurse, so the whole subtree changes
    // scene and not just the moved object. Detaching to the root skips this and keeps the scene.
    auto adopt = [scene](auto& self, GameObject* o) -> void {
      o->scene_ = scene;
      for (size_t i = 0; i < o->childCount(); ++i) self(self, o->child(i));
    };
    adopt(adopt, object);
  }
  object->RefreshActive();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Follows the path one name at a time through direct children, so "body/arm" finds a child "body"
// and then its child "arm". Among equal names the first sibling wins, and a trailing slash is
// ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (at != nullptr && !path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : at->children_) {
      if (child->name() == part) {
        next = child;
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this node and gives nullptr, as a missing name does.
  return at == this ? nullptr : const_cast<Transform*>(at);
}

// A transform counts as its own child here, and a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  // The partition puts the others first and keeps their order: A, this, B becomes A, B, this.
  std::stable_partition(siblings.begin(), siblings.end(), [this](Transform* t) { return t != this; });
}

void Transform::SetAsFirstSibling() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  // The same with the test reversed: A, B, this becomes this, A, B.
  std::stable_partition(siblings.begin(), siblings.end(), [this](Transform* t) { return t == this; });
}

}  // namespace engine
