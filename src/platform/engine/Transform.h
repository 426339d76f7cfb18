// Position, rotation (Euler degrees, applied Z, X, Y) and scale relative to the parent,
// and the parent/child hierarchy. Every GameObject has exactly one, created with it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/engine/Component.h"

namespace engine {

using base::Vector3;

class Transform final : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void localPosition(Vector3 value) { localPosition_ = value; }
  Vector3 localScale() const { return localScale_; }
  void localScale(Vector3 value) { localScale_ = value; }
  Vector3 localEulerAngles() const { return localEulerAngles_; }
  void localEulerAngles(Vector3 value) { localEulerAngles_ = value; }

  // World-space position through the parent chain.
  Vector3 position() const;
  void position(Vector3 world);
  // Maps a point from this transform's local space to world space and back.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // World-space scale, ignoring rotation.
  Vector3 lossyScale() const;

  Transform* parent() const { return parent_; }
  // Re-parents (nullptr = root). With worldPositionStays the world position is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // Descendant by name, "a/b/c" walking down; nullptr if absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  void SetAsFirstSibling();

  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  Transform(const Transform& other);
  Transform();
  ~Transform() override;

 private:
  friend class ObjectRegistry;
  Vector3 localPosition_;
  Vector3 localScale_ = Vector3::one();
  Vector3 localEulerAngles_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
