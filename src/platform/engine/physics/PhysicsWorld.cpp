#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Quaternion.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/detail/ColliderBody.h"
#include "platform/engine/physics/detail/TriggerEvents.h"

namespace engine {
namespace {

// Longest ray handed to Bullet: an infinite cast is clipped here.
constexpr float kMaxRayLength = 100000.0f;

btVector3 ToBt(base::Vector3 v) { return {v.x, v.y, v.z}; }
base::Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Bullet's own allocations go through the C++ allocator like everything else, so the
// allocation counters of the benchmarks see them too. Set once, before Bullet allocates.
// Small blocks (tree nodes, broadphase proxies: made and freed whenever a collider is
// switched on or off) are kept on per-thread free lists by size and handed out again, so a
// world in steady use stops allocating. Each block carries its size class in front.
constexpr size_t kBlockHeader = 16;  // keeps the payload as aligned as operator new's
constexpr size_t kBlockGrain = 16;
constexpr size_t kPooledClasses = 32;  // payloads up to 512 bytes

struct FreeBlock {
  FreeBlock* next;
};

struct BlockPool {
  FreeBlock* free[kPooledClasses + 1] = {};
  BlockPool() = default;
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;
  ~BlockPool() {
    for (FreeBlock*& head : free) {
      while (head != nullptr) {
        FreeBlock* next = head->next;
        ::operator delete(reinterpret_cast<unsigned char*>(head) - kBlockHeader);
        head = next;
      }
    }
  }
};

BlockPool& Pool() {
  thread_local BlockPool pool;
  return pool;
}

void* BulletAlloc(size_t size) {
  const size_t sizeClass = (size + kBlockGrain - 1) / kBlockGrain;
  if (sizeClass == 0 || sizeClass > kPooledClasses) {
    auto* raw = static_cast<unsigned char*>(::operator new(size + kBlockHeader));
    *reinterpret_cast<size_t*>(raw) = 0;
    return raw + kBlockHeader;
  }
  FreeBlock*& head = Pool().free[sizeClass];
  if (head != nullptr) {
    FreeBlock* block = head;
    head = block->next;
    return block;
  }
  auto* raw = static_cast<unsigned char*>(::operator new(sizeClass* kBlockGrain + kBlockHeader));
  *reinterpret_cast<size_t*>(raw) = sizeClass;
  return raw + kBlockHeader;
}

void BulletFree(void* block) {
  if (block == nullptr) return;
  unsigned char* raw = static_cast<unsigned char*>(block) - kBlockHeader;
  const size_t sizeClass = *reinterpret_cast<size_t*>(raw);
  if (sizeClass == 0) {
    ::operator delete(raw);
    return;
  }
  FreeBlock*& head = Pool().free[sizeClass];
  head = new (block) FreeBlock{head};
}
void RouteBulletAllocations() {
  static const bool routed = [] {
    btAlignedAllocSetCustom(BulletAlloc, BulletFree);
    return true;
  }();
  (void)routed;
}

// Only pairs with a trigger in them are worth testing: solid pairs have no events.
class TriggerPairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const ColliderBody* a = ColliderBody::From(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const ColliderBody* b = ColliderBody::From(static_cast<const btCollisionObject*>(p1->m_clientObject));
    return a->owner->isTrigger() || b->owner->isTrigger();
  }
};

// No contact manifolds are made (overlaps are tested directly), so Bullet's pools stay small.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 16;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
  return info;
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderSize& size) {
  switch (size.shape) {
    case ColliderShape::Sphere: return std::make_unique<btSphereShape>(std::max(size.radius, 1e-4f));
    case ColliderShape::Capsule: {
      const float radius = std::max(size.radius, 1e-4f);
      const float between = std::max(size.height - 2 * radius, 0.0f);
      if (size.direction == 0) return std::make_unique<btCapsuleShapeX>(radius, between);
      if (size.direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, between);
      return std::make_unique<btCapsuleShape>(radius, between);
    }
    case ColliderShape::Box: break;
  }
  const base::Vector3 h = size.halfExtents;
  return std::make_unique<btBoxShape>(btVector3(std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f)));
}

// Closest hit, skipping triggers when asked and the colliders of one object.
class ClosestHit final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  ClosestHit(const btVector3& from, const btVector3& to, int32_t mask, bool hitTriggers, const GameObject* ignore)
      : ClosestRayResultCallback(from, to), hitTriggers_(hitTriggers), ignore_(ignore) {
    m_collisionFilterGroup = -1;
    m_collisionFilterMask = mask;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if ((proxy->m_collisionFilterGroup & m_collisionFilterMask) == 0) return false;
    const ColliderBody* body = ColliderBody::From(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!hitTriggers_ && body->owner->isTrigger()) return false;
    return ignore_ == nullptr || body->owner->gameObject() != ignore_;
  }

 private:
  bool hitTriggers_;
  const GameObject* ignore_;
};

}  // namespace

struct PhysicsWorld::Impl {
  Impl() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);
    // Moved boxes are paired in one tree-against-tree pass per step, not one query per move.
    broadphase.m_deferedcollide = true;
    bodies.reserve(256);
  }
  ~Impl() {
    for (auto& body : bodies) {
      if (body->inWorld) world.removeCollisionObject(&body->object);
      body->owner->body_ = nullptr;
    }
  }

  void Add(ColliderBody& body) {
    Pose(body, true);
    world.addCollisionObject(&body.object, 1 << body.layer, -1);
    body.inWorld = true;
  }
  void Remove(ColliderBody& body) {
    if (!body.inWorld) return;
    world.removeCollisionObject(&body.object);
    body.inWorld = false;
  }
  // Copies the owner's pose, scale and layer into the body; `force` sets it even if unchanged.
  void Pose(ColliderBody& body, bool force);

  TriggerPairFilter filter;
  btDefaultCollisionConfiguration config{SmallPools()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  // Bodies outlive the world: its destructor still reads the objects it holds.
  std::vector<std::unique_ptr<ColliderBody>> bodies;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::vector<Rigidbody*> rigidbodies;
  TriggerEvents triggers;
};

void PhysicsWorld::Impl::Pose(ColliderBody& body, bool force) {
  const Collider& c = *body.owner;
  const Transform& t = *c.transform();
  const ColliderSize size = c.WorldSize(t.lossyScale());
  const btVector3 position = ToBt(t.TransformPoint(c.center()));
  const Quaternion q = Quaternion::Of(t);
  const btQuaternion rotation(q.x, q.y, q.z, q.w);
  const int32_t layer = c.gameObject()->layer();

  bool reshaped = false;
  if (!body.shape || !(size == body.size)) {
    body.size = size;
    body.shape = MakeShape(size);
    body.object.setCollisionShape(body.shape.get());
    reshaped = true;
  }
  const bool moved = force || reshaped || position != body.position || !(rotation == body.rotation);
  if (moved) {
    body.position = position;
    body.rotation = rotation;
    body.object.setWorldTransform(btTransform(rotation, position));
    body.placed = {size, position, btMatrix3x3(rotation)};
  }
  if (layer != body.layer) {
    body.layer = layer;
    if (btBroadphaseProxy* proxy = body.object.getBroadphaseHandle()) proxy->m_collisionFilterGroup = 1 << layer;
  }
  if (!body.inWorld) return;
  if (reshaped) {
    // A new shape gets fresh pairs; the trigger list keeps the overlaps themselves.
    world.removeCollisionObject(&body.object);
    world.addCollisionObject(&body.object, 1 << body.layer, -1);
  } else if (moved) {
    world.updateSingleAabb(&body.object);
  }
}

PhysicsWorld::PhysicsWorld() : impl_((RouteBulletAllocations(), std::make_unique<Impl>())) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float dt) {
  if (autoSimulation_) Simulate(dt);
}

void PhysicsWorld::Simulate(float dt) {
  Impl& m = *impl_;
  for (size_t i = 0; i < m.rigidbodies.size(); ++i) {
    Rigidbody* body = m.rigidbodies[i];
    if (body->gameObject()->activeInHierarchy()) body->Step(dt);
  }
  SyncTransforms();
  // Bullet finds the pairs whose boxes meet; the shapes themselves are tested exactly here.
  m.world.computeOverlappingPairs();
  m.triggers.BeginStep();
  const btBroadphasePairArray& pairs = m.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0, n = pairs.size(); i < n; ++i) {
    const ColliderBody* a =
        ColliderBody::From(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
    const ColliderBody* b =
        ColliderBody::From(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
    // An object's colliders and those of its children make one body, as under one rigidbody:
    // they never report one another. Checked here, not when the pair forms: parents change.
    const Transform* ta = a->owner->transform();
    const Transform* tb = b->owner->transform();
    if (ta->IsChildOf(tb) || tb->IsChildOf(ta)) continue;
    if (Overlaps(a->placed, b->placed)) m.triggers.Add(a->owner, b->owner);
  }
  m.triggers.Deliver();
}

void PhysicsWorld::SyncTransforms() {
  for (auto& body : impl_->bodies) {
    if (body->inWorld) impl_->Pose(*body, false);
  }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask,
                           QueryTriggerInteraction triggers, const GameObject* ignore) const {
  if (ray.direction == base::Vector3{} || !(maxDistance > 0)) return false;
  const float length = std::min(maxDistance, kMaxRayLength);
  const btVector3 from = ToBt(ray.origin);
  const btVector3 to = ToBt(ray.GetPoint(length));
  const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
  ClosestHit result(from, to, layerMask, hitTriggers, ignore);
  impl_->world.rayTest(from, to, result);
  if (!result.hasHit()) return false;
  hit.collider_ = ColliderBody::From(result.m_collisionObject)->owner;
  hit.point_ = FromBt(result.m_hitPointWorld);
  hit.normal_ = FromBt(result.m_hitNormalWorld.normalized());
  hit.distance_ = result.m_closestHitFraction * length;
  return true;
}

size_t PhysicsWorld::colliderCount() const { return impl_->bodies.size(); }

size_t PhysicsWorld::overlapCount() const { return impl_->triggers.count(); }

void PhysicsWorld::Register(Collider* collider) {
  if (collider->body_ != nullptr) return;
  auto body = std::make_unique<ColliderBody>(collider);
  body->slot = impl_->bodies.size();
  collider->body_ = body.get();
  impl_->bodies.push_back(std::move(body));
}

void PhysicsWorld::Unregister(Collider* collider) {
  ColliderBody* body = collider->body_;
  if (body == nullptr) return;
  impl_->triggers.Forget(collider);
  pointer_.Forget(collider);
  impl_->Remove(*body);
  auto& bodies = impl_->bodies;
  const size_t slot = body->slot;
  collider->body_ = nullptr;
  if (slot + 1 != bodies.size()) {
    std::swap(bodies[slot], bodies.back());
    bodies[slot]->slot = slot;
  }
  bodies.pop_back();
}

void PhysicsWorld::Refresh(Collider* collider) {
  ColliderBody* body = collider->body_;
  if (body == nullptr) return;
  const bool wanted = collider->isActiveAndEnabled();
  if (wanted && !body->inWorld) impl_->Add(*body);
  if (!wanted && body->inWorld) impl_->Remove(*body);
}

void PhysicsWorld::Leave(Collider* collider) {
  if (collider->body_ != nullptr) impl_->Remove(*collider->body_);
}

bool PhysicsWorld::Contains(const Collider* collider) const {
  return collider->body_ != nullptr && collider->body_->inWorld;
}

void PhysicsWorld::Register(Rigidbody* body) {
  body->slot_ = impl_->rigidbodies.size();
  impl_->rigidbodies.push_back(body);
}

void PhysicsWorld::Unregister(Rigidbody* body) {
  auto& list = impl_->rigidbodies;
  const size_t slot = body->slot_;
  if (slot >= list.size() || list[slot] != body) return;
  if (slot + 1 != list.size()) {
    list[slot] = list.back();
    list[slot]->slot_ = slot;
  }
  list.pop_back();
  body->world_ = nullptr;
}

}  // namespace engine
