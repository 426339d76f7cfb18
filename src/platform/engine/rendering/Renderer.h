// Draws its object with one or more materials. The engine draws nothing itself: the
// drawing layer reads enabled renderers, their materials and bounds after a frame.
//
// sharedMaterial is the material as assigned (possibly shared with other renderers);
// material() gives this renderer its own copy the first time it is asked for, as phone
// engines do, so changing its colour changes only this renderer. Assigning either replaces
// the first slot.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/rendering/Material.h"

namespace engine {

using base::Vector3;

// An axis-aligned box in world space.
struct Bounds {
  Vector3 center;
  Vector3 size;
  Vector3 extents() const { return {size.x / 2, size.y / 2, size.z / 2}; }
  Vector3 min() const { return {center.x - size.x / 2, center.y - size.y / 2, center.z - size.z / 2}; }
  Vector3 max() const { return {center.x + size.x / 2, center.y + size.y / 2, center.z + size.z / 2}; }
};

class Renderer : public Behaviour {
 public:
  // The first material slot; nullptr when there is none.
  const std::shared_ptr<Material>& sharedMaterial() const;
  void sharedMaterial(std::shared_ptr<Material> value);
  // This renderer's own copy of the first slot (made on first use); nullptr when there is none.
  const std::shared_ptr<Material>& material();
  void material(std::shared_ptr<Material> value) { sharedMaterial(std::move(value)); }
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void sharedMaterials(std::vector<std::shared_ptr<Material>> value);
  void materials(std::vector<std::shared_ptr<Material>> value) { sharedMaterials(std::move(value)); }

  // Size of the drawn shape in the object's local space (before its scale), centred on
  // localCenter; bounds() places it in the world.
  Vector3 size() const { return size_; }
  void size(Vector3 value) { size_ = value; }
  Vector3 localCenter() const { return localCenter_; }
  void localCenter(Vector3 value) { localCenter_ = value; }
  Bounds bounds() const;
  // Enabled, and its object active in the hierarchy.
  bool isVisible() const { return isActiveAndEnabled(); }
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int value) { sortingOrder_ = value; }

 protected:
  Renderer() = default;
  Renderer(const Renderer& other);

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  // The first slot holds this renderer's own copy.
  bool ownsFirst_ = false;
  Vector3 size_ = Vector3::one();
  Vector3 localCenter_;
  int sortingOrder_ = 0;
};

// The plain mesh renderer.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  // The mesh renderer of the first active object with that tag, or nullptr.
  static MeshRenderer* FindWithTag(std::string_view tag);
};

// An animated model's renderer; drawn the same way.
class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace engine
