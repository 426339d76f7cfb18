/*
 * Keeps a renderer's material slots and works out its box in the world. ownsFirst_ records whether
 * slot 0 holds a private copy: material() makes that copy and sets the flag, and the setters clear
 * it.
 */
#include "platform/engine/rendering/Renderer.h"

#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"

namespace engine {
namespace {
const std::shared_ptr<Material> kNone;
}  // namespace

Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      materials_(other.materials_),
      size_(other.size_),
      localCenter_(other.localCenter_),
      sortingOrder_(other.sortingOrder_) {
  // A clone shares what the original had assigned; its own copy is made when asked for.
  if (other.ownsFirst_ && !materials_.empty() && materials_[0]) {
    // Copying the vector copied pointers only, so without this the clone and the original would
    // share one private material and recolour each other.
    materials_[0] = std::make_shared<Material>(*materials_[0]);
    ownsFirst_ = true;
  }
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
  return materials_.empty() ? kNone : materials_.front();
}

void Renderer::sharedMaterial(std::shared_ptr<Material> value) {
  if (materials_.empty()) {
    materials_.push_back(std::move(value));
  } else {
    materials_[0] = std::move(value);
  }
  // The new material may be shared with others, so the next material() call has to copy it again.
  ownsFirst_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
  if (materials_.empty() || !materials_[0]) return kNone;
  if (!ownsFirst_) {
    materials_[0] = std::make_shared<Material>(*materials_[0]);
    ownsFirst_ = true;
  }
  return materials_[0];
}

void Renderer::sharedMaterials(std::vector<std::shared_ptr<Material>> value) {
  materials_ = std::move(value);
  ownsFirst_ = false;
}

Bounds Renderer::bounds() const {
  const Transform* t = transform();
  if (t == nullptr) return {localCenter_, size_};
  const Vector3 scale = t->lossyScale();
  // A mirrored scale is negative, and the absolute value keeps the size positive: size 2 at scale
  // -3 gives 6.
  return {t->TransformPoint(localCenter_),
          {std::abs(size_.x * scale.x), std::abs(size_.y * scale.y), std::abs(size_.z * scale.z)}};
}

MeshRenderer* MeshRenderer::FindWithTag(std::string_view tag) {
  GameObject* object = GameObject::FindWithTag(tag);
  return object == nullptr ? nullptr : object->GetComponent<MeshRenderer>();
}

}  // namespace engine
