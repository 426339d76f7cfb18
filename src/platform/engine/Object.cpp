/*
 * Gives objects their ids and implements destruction requests, scene-independent objects,
 * component visits and cloning. Cloning runs in a fixed order: copy the whole tree while it is
 * inactive, remap references between the copies, attach the root to its parent, then activate.
 * Hooks of the clones therefore first run on a complete tree. The ObjectRemap filled during the
 * copy also lets InstantiateComponent find the clone of the component it was given.
 */
#include "platform/engine/Object.h"

#include <atomic>
#include <typeinfo>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRemap.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/detail/ObjectRegistry.h"
#include "platform/engine/detail/SceneRegistry.h"

namespace engine {
namespace {

int32_t NextInstanceId() {
  static std::atomic<int32_t> next{1};
  // Relaxed order is enough: ids only have to differ, and no other data is published through the
  // counter.
  return next.fetch_add(1, std::memory_order_relaxed);
}

// scene_ is private and this free function is no friend, so the write comes in as a lambda made
// inside an Object member, which has access.
void SetScene(GameObject& object, int scene, auto& setter) {
  setter(object, scene);
  for (size_t i = 0; i < object.childCount(); ++i) SetScene(*object.child(i), scene, setter);
}

}  // namespace

Object::Object() : instanceId_(NextInstanceId()) {}
// A copy takes a new id instead of the source's, so a clone can be told from its original.
Object::Object(const Object&) : instanceId_(NextInstanceId()) {}

void Object::Destroy(GameObject* object, float delay) {
  if (object == nullptr) return;
  Runtime& runtime = Runtime::Current();
  // The delay becomes a point in game time: asked at 10 s with a delay of 2.5, the request is for
  // 12.5.
  runtime.objects().RequestDestroy(object, runtime.time().time + static_cast<double>(delay));
}

void Object::Destroy(Component* component, float delay) {
  if (component == nullptr) return;
  Runtime& runtime = Runtime::Current();
  runtime.objects().RequestDestroy(component, runtime.time().time + static_cast<double>(delay));
}

void Object::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  // Climbs to the root first, so calling this on a child keeps its parents and siblings as well.
  GameObject* root = object;
  while (root->parentObject() != nullptr) root = root->parentObject();
  auto setter = [](GameObject& o, int scene) { o.scene_ = scene; };
  SetScene(*root, -1, setter);
}

void Object::VisitComponents(bool (*visit)(Component*, void*), void* context) {
  const auto& objects = Runtime::Current().objects().objects();
  // Goes by index with the size read on each pass, so visit may add objects. It must not add
  // components to the object being visited, as that would invalidate the inner loop. Returning
  // true ends the whole walk.
  for (size_t i = 0; i < objects.size(); ++i) {
    const GameObject* object = objects[i].get();
    if (object == nullptr || !object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (visit(component.get(), context)) return;
    }
  }
}

GameObject* Object::InstantiateTree(const GameObject& original, Transform* parent, ObjectRemap& remap) {
  Runtime& runtime = Runtime::Current();
  ObjectRegistry& registry = runtime.objects();
  const int scene = runtime.scenes().active().handle;
  std::vector<std::pair<Component*, GameObject*>> clones;  // clone, its owner

  // Copies one object and its subtree, inactive so no hook runs before references are remapped.
  auto copy = [&](auto& self, const GameObject& source, GameObject* cloneParent) -> GameObject* {
    GameObject* clone = registry.Create(cloneParent ? source.name() : source.name() + "(Clone)", scene);
    clone->tag_ = source.tag_;
    clone->layer_ = source.layer_;
    // The root's own flag is held false until the end, so a RefreshActive during the copy gives
    // false for the whole tree. Descendants get their real flag at once, since the inactive root
    // already keeps them inactive.
    clone->activeSelf_ = cloneParent ? source.activeSelf_ : false;
    clone->activeInHierarchy_ = false;
    remap.Add(&source, clone);
    remap.Add(source.transform(), clone->transform());
    Transform* t = clone->transform();
    t->localPosition(source.transform()->localPosition());
    t->localScale(source.transform()->localScale());
    t->localEulerAngles(source.transform()->localEulerAngles());
    if (cloneParent) t->SetParent(cloneParent->transform(), false);
    for (const auto& component : source.components()) {
      // The constructor has already given the clone a transform, and its local values were copied
      // above.
      if (component.get() == source.transform()) continue;
      std::unique_ptr<Component> copied = component->Clone();
      if (!copied) {
        Debug::LogWarning(std::string("Instantiate: ") + typeid(*component).name() + " on " + source.name() +
                          " is not cloneable; skipped");
        continue;
      }
      remap.Add(component.get(), copied.get());
      clones.emplace_back(copied.get(), clone);
      // The owner is inactive here, so a MonoBehaviour is registered but its Awake waits for the
      // final RefreshActive.
      clone->Attach(std::move(copied));
    }
    for (size_t i = 0; i < source.childCount(); ++i) self(self, *source.child(i), clone);
    return clone;
  };
  GameObject* root = copy(copy, original, nullptr);
  // Waits until the whole tree is copied, because a reference may lead to an object copied later,
  // such as from a first child to its second sibling.
  for (auto& [component, owner] : clones) component->RemapReferences(remap);
  if (parent != nullptr) root->transform()->SetParent(parent, false);
  root->activeSelf_ = original.activeSelf_;
  // With an active original and an active or absent parent, Awake and OnEnable of the clones run
  // inside this call. If the original was switched off, the state stays false and no hook runs.
  root->RefreshActive();
  return root;
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent) {
  ObjectRemap remap;
  return InstantiateTree(original, parent, remap);
}

Component* Object::InstantiateComponent(const Component& component, Transform* parent) {
  // The whole owning object is cloned, so a component with no owner gives nothing to copy.
  if (component.gameObject() == nullptr) return nullptr;
  ObjectRemap remap;
  InstantiateTree(*component.gameObject(), parent, remap);
  Component* clone = remap.Map(const_cast<Component*>(&component));
  // Getting the same pointer back means no clone was recorded, as when Clone returned nullptr. The
  // caller then gets nullptr, though the rest of the tree has been created.
  return clone == &component ? nullptr : clone;
}

}  // namespace engine
