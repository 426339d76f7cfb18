/*
 * Steers registered agents over a Detour mesh and keeps their transforms and the crowd in step.
 * Build makes mesh, query and crowd from the build input, installs them together and places the
 * agents again; Update then pushes changed settings and hand-moved transforms into the crowd,
 * advances it and writes the result back. The agent's crowdIndex_ links the two sides: negative
 * means it is not in the crowd, and code that reaches into the crowd must check it first. Crowd
 * positions lie on the mesh while transforms stand baseOffset_ above them, so each crossing adds
 * or subtracts that offset.
 */
#include "platform/engine/navigation/NavMeshWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/navigation/detail/NavMeshBuilder.h"

namespace engine {
namespace {

struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
  void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// Upper limit on the nodes one path search through the query may use.
constexpr int kQueryNodes = 2048;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

float Distance(const float* a, const float* b) {
  const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Sampling patterns per avoidance quality, low to high.
void SetAvoidanceLevels(dtCrowd& crowd) {
  // Each row holds divisions, rings and depth of the adaptive sampling; larger numbers test more
  // candidate velocities per agent and cost more time. PushParams selects a row by the avoidance
  // type's value minus one, so value 1 uses row 0.
  const unsigned char levels[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
  for (int i = 0; i < 4; ++i) {
    // Start from the parameters already in slot 0, so the weights not set here keep their values
    // in all four slots.
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = levels[i][0];
    params.adaptiveRings = levels[i][1];
    params.adaptiveDepth = levels[i][2];
    crowd.setObstacleAvoidanceParams(i, &params);
  }
}

}  // namespace

// Query and crowd hold plain pointers to the mesh. Members are destroyed in reverse order, so
// keeping the mesh first means it goes last.
struct NavMeshWorld::Impl {
  NavMeshPtr mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
  dtQueryFilter filter;
  NavMeshBuildSettings settings;
  // Half sizes of the default search box: 2 units to each side and 4 up and down. A point 3 above
  // flat ground still finds it, one 5 above does not.
  float extents[3] = {2, 4, 2};
  // The last mesh built, by its input: loading the same scene again builds the same mesh.
  NavMeshBuildInput builtInput;
  // Empty means there is no build to reuse. The live mesh works on its own copy of these bytes, so
  // overwriting them, even after a failed build, does not disturb it.
  std::vector<unsigned char> builtTile;

  // The tile for `input`, from the last build when the input is the same.
  const std::vector<unsigned char>& Tile(const NavMeshBuildInput& input, std::string& error) {
    // A failed build leaves the tile empty, so the next call builds again and sets the error again
    // instead of returning a remembered failure.
    if (builtTile.empty() || !SameBuildInput(input, builtInput)) {
      builtTile = BuildNavMeshData(input, error);
      builtInput = builtTile.empty() ? NavMeshBuildInput{} : input;
    }
    return builtTile;
  }

  // Nearest walkable point to `p` within the search box; 0 when none.
  dtPolyRef Nearest(base::Vector3 p, float* out, const float* halfExtents = nullptr) const {
    const float at[3] = {p.x, p.y, p.z};
    dtPolyRef ref = 0;
    // Callers must test the returned reference before reading `out`, which holds no usable point
    // when nothing was found.
    query->findNearestPoly(at, halfExtents ? halfExtents : extents, &filter, &ref, out);
    return ref;
  }
};

NavMeshWorld::NavMeshWorld() : impl_(std::make_unique<Impl>()) {}

NavMeshWorld::~NavMeshWorld() {
  // Agents can outlive the world; clearing the pointer and index keeps them from reaching into a
  // destroyed crowd.
  for (NavMeshAgent* agent : agents_) {
    agent->world_ = nullptr;
    agent->crowdIndex_ = -1;
  }
}

// The crowd stands for all three objects, since Build installs them together and Clear drops them
// together.
bool NavMeshWorld::hasNavMesh() const { return impl_->crowd != nullptr; }

// Everything that can fail happens on local objects first. Until the last check has passed,
// neither the agents nor the installed mesh are touched, so a false return leaves navigation
// running as before.
bool NavMeshWorld::Build(const NavMeshBuildInput& input, std::string* error) {
  std::string problem;
  NavMeshPtr mesh = MakeNavMesh(impl_->Tile(input, problem), problem);
  if (!mesh) {
    if (error) *error = problem;
    return false;
  }
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
  // The largest agent radius the crowd is dimensioned for: twice the built radius, but at least 1.
  // A radius of 0.3 gives 1, and 0.8 gives 1.6.
  const float maxRadius = std::max(input.settings.agentRadius * 2, 1.0f);
  if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes)) || !crowd ||
      !crowd->init(std::max(input.settings.maxAgents, 1), maxRadius, mesh.get())) {
    if (error) *error = "crowd init failed";
    return false;
  }
  SetAvoidanceLevels(*crowd);
  // Old indices mean nothing in the new crowd. Resetting them also makes the Refresh calls below
  // see each enabled agent as not yet placed.
  for (NavMeshAgent* agent : agents_) agent->crowdIndex_ = -1;
  // The old crowd goes first and the old mesh last, because crowd and query point into the mesh.
  impl_->crowd = std::move(crowd);
  impl_->query = std::move(query);
  impl_->mesh = std::move(mesh);
  impl_->settings = input.settings;
  for (NavMeshAgent* agent : agents_) Refresh(agent);
  return true;
}

void NavMeshWorld::Clear() {
  // Destinations are left alone here, so agents placed after a later Build ask for them again.
  for (NavMeshAgent* agent : agents_) agent->crowdIndex_ = -1;
  impl_->crowd.reset();
  impl_->query.reset();
  impl_->mesh.reset();
}

void NavMeshWorld::Update(float dt) {
  dtCrowd* crowd = impl_->crowd.get();
  // Written as a negation so that a NaN step is refused along with zero and negative ones.
  if (crowd == nullptr || !(dt > 0)) return;
  for (NavMeshAgent* agent : agents_) {
    if (agent->crowdIndex_ < 0) {
      // Off the mesh when enabled (a template's clone before it was moved): try again.
      if (agent->isActiveAndEnabled()) Place(agent, !agent->placeWarned_);
      continue;
    }
    // Settings and hand-made moves go in before the crowd advances, so this step already uses
    // them.
    if (agent->paramsDirty_) PushParams(agent);
    if (agent->updatePosition_) {
      const base::Vector3 at = agent->transform()->position();
      // A position other than the one last written means someone else moved the transform. With
      // updatePosition_ off the two may differ freely, and the crowd keeps its own position.
      if (!(at == agent->written_)) FollowTransform(agent, at);
    }
  }
  crowd->update(dt, nullptr);
  for (size_t i = 0; i < agents_.size(); ++i) {
    NavMeshAgent* agent = agents_[i];
    if (agent->crowdIndex_ >= 0) WriteBack(agent, dt);
  }
}

void NavMeshWorld::WriteBack(NavMeshAgent* agent, float dt) {
  const dtCrowdAgent* a = impl_->crowd->getAgent(agent->crowdIndex_);
  Transform* t = agent->transform();
  if (agent->updatePosition_) {
    t->position({a->npos[0], a->npos[1] + agent->baseOffset_, a->npos[2]});
    // Read back instead of reusing the value passed in: Update compares exactly, and a setter that
    // rounds would otherwise look like a move by hand.
    agent->written_ = t->position();
  }
  const float flat = a->vel[0] * a->vel[0] + a->vel[2] * a->vel[2];
  // Below a ground speed of 0.01 the direction is mostly noise, so the agent keeps its heading.
  if (agent->updateRotation_ && flat > 1e-4f) {
    base::Vector3 euler = t->localEulerAngles();
    const float wanted = std::atan2(a->vel[0], a->vel[2]) * kRadToDeg;
    // The remainder picks the shorter way round: from 350 to a wanted 10 the difference is -340,
    // which becomes +20. At 120 degrees per second and a step of 0.1 s the turn is limited to 12,
    // giving 362, stored as 2.
    float delta = std::remainder(wanted - euler.y, 360.0f);
    const float step = agent->angularSpeed_ * dt;
    delta = std::clamp(delta, -step, step);
    euler.y = std::fmod(euler.y + delta + 360.0f, 360.0f);
    t->localEulerAngles(euler);
  }
  // Braking sets the top speed to zero through PushParams and keeps the target, so the agent slows
  // by its own acceleration. An infinite remaining distance, while the path is being replanned,
  // cannot trigger it.
  if (agent->hasDestination_ && agent->stoppingDistance_ > 0 && !agent->braking_ &&
      a->targetState == DT_CROWDAGENT_TARGET_VALID && RemainingDistance(agent) <= agent->stoppingDistance_) {
    agent->braking_ = true;
    PushParams(agent);
  }
}

bool NavMeshWorld::SamplePosition(base::Vector3 source, NavMeshHit& hit, float maxDistance) const {
  hit = {};
  if (!impl_->query || !(maxDistance > 0)) return false;
  const float box[3] = {maxDistance, maxDistance, maxDistance};
  float nearest[3];
  if (impl_->Nearest(source, nearest, box) == 0) return false;
  const base::Vector3 at{nearest[0], nearest[1], nearest[2]};
  const float distance = (at - source).Length();
  // The search box reaches farther at its corners than maxDistance. With a limit of 2, a point
  // offset by (1.5, 0, 1.5) lies in the box but 2.12 away, and is refused.
  if (distance > maxDistance) return false;
  hit = {at, distance, true};
  return true;
}

size_t NavMeshWorld::agentsOnMesh() const {
  return static_cast<size_t>(
      std::count_if(agents_.begin(), agents_.end(), [](const NavMeshAgent* a) { return a->crowdIndex_ >= 0; }));
}

void NavMeshWorld::Register(NavMeshAgent* agent) {
  agent->world_ = this;
  agent->slot_ = agents_.size();
  agent->registered_ = true;
  agents_.push_back(agent);
}

void NavMeshWorld::Unregister(NavMeshAgent* agent) {
  if (!agent->registered_) return;
  Remove(agent);
  // Creation order is the update order: shift, not swap.
  agents_.erase(agents_.begin() + static_cast<std::ptrdiff_t>(agent->slot_));
  // Each later agent moved down one place, and slot_ must match its index or the next Unregister
  // erases the wrong agent.
  for (size_t i = agent->slot_; i < agents_.size(); ++i) agents_[i]->slot_ = i;
  agent->registered_ = false;
  agent->world_ = nullptr;
}

// Safe to repeat: an agent already in the wanted state is left as it is. Leaving the crowd this
// way also drops the destination, unlike a rebuild.
void NavMeshWorld::Refresh(NavMeshAgent* agent) {
  const bool wanted = agent->isActiveAndEnabled() && impl_->crowd != nullptr;
  if (wanted && agent->crowdIndex_ < 0) Place(agent, false);
  if (!wanted && agent->crowdIndex_ >= 0) {
    Remove(agent);
    agent->hasDestination_ = false;
  }
}

void NavMeshWorld::Place(NavMeshAgent* agent, bool warn) {
  if (!impl_->crowd) return;
  const base::Vector3 at = agent->transform()->position() - base::Vector3{0, agent->baseOffset_, 0};
  float nearest[3];
  if (impl_->Nearest(at, nearest) == 0) {
    if (warn) {
      Debug::LogWarning("NavMeshAgent: " + agent->name() + " is not close enough to the navigation mesh");
      // Set after one warning so that Update, which retries each frame, does not log it each time;
      // a successful search re-arms it.
      agent->placeWarned_ = true;
    }
    return;
  }
  agent->placeWarned_ = false;
  agent->braking_ = false;
  dtCrowdAgentParams params{};
  // The agent enters with zeroed parameters and is usable only after PushParams below. A negative
  // index means the crowd has no free slot.
  agent->crowdIndex_ = impl_->crowd->addAgent(nearest, &params);
  if (agent->crowdIndex_ < 0) {
    Debug::LogError("NavMeshAgent: " + agent->name() + ": the crowd is full");
    return;
  }
  agent->written_ = agent->transform()->position();
  PushParams(agent);
  // A destination kept from before is requested again, and dropped if no mesh lies near it.
  if (agent->hasDestination_ && !RequestTarget(agent)) agent->hasDestination_ = false;
}

void NavMeshWorld::FollowTransform(NavMeshAgent* agent, base::Vector3 position) {
  // Recorded before the search, so a spot off the mesh is tried once. The crowd then keeps its old
  // position, and WriteBack returns the transform to it.
  agent->written_ = position;
  float nearest[3];
  const dtPolyRef ref = impl_->Nearest(position - base::Vector3{0, agent->baseOffset_, 0}, nearest);
  if (ref == 0) return;
  dtCrowdAgent* a = impl_->crowd->getEditableAgent(agent->crowdIndex_);
  dtVcopy(a->npos, nearest);
  // Old velocities, path corridor and nearby walls belong to the previous place; kept, they would
  // pull the agent from its new one.
  dtVset(a->vel, 0, 0, 0);
  dtVset(a->dvel, 0, 0, 0);
  dtVset(a->nvel, 0, 0, 0);
  a->corridor.reset(ref, nearest);
  a->boundary.reset();
  if (agent->hasDestination_ && !RequestTarget(agent)) agent->hasDestination_ = false;
}

void NavMeshWorld::Remove(NavMeshAgent* agent) {
  if (agent->crowdIndex_ < 0) return;
  if (impl_->crowd) impl_->crowd->removeAgent(agent->crowdIndex_);
  agent->crowdIndex_ = -1;
}

bool NavMeshWorld::RequestTarget(NavMeshAgent* agent) {
  float nearest[3];
  const dtPolyRef ref = impl_->Nearest(agent->destination_, nearest);
  if (ref == 0) return false;
  return impl_->crowd->requestMoveTarget(agent->crowdIndex_, ref, nearest);
}

void NavMeshWorld::ResetTarget(NavMeshAgent* agent) {
  if (agent->crowdIndex_ >= 0) impl_->crowd->resetMoveTarget(agent->crowdIndex_);
}

bool NavMeshWorld::Warp(NavMeshAgent* agent, base::Vector3 position) {
  if (!impl_->crowd || !agent->isActiveAndEnabled()) return false;
  float nearest[3];
  // Search before removing: a failed warp leaves the agent in the crowd with its destination.
  if (impl_->Nearest(position - base::Vector3{0, agent->baseOffset_, 0}, nearest) == 0) return false;
  Remove(agent);
  agent->hasDestination_ = false;
  // Must precede Place, which reads its start point from the transform.
  agent->transform()->position({nearest[0], nearest[1] + agent->baseOffset_, nearest[2]});
  Place(agent, true);
  return agent->crowdIndex_ >= 0;
}

// Replaces the whole parameter set, so the agent must be in the crowd. Ranges scale with the
// radius: 0.5 looks 6 units around for neighbours and walls and 15 along the path.
void NavMeshWorld::PushParams(NavMeshAgent* agent) {
  dtCrowdAgentParams params{};
  params.radius = agent->radius_;
  params.height = agent->height_;
  params.maxAcceleration = agent->acceleration_;
  params.maxSpeed = agent->isStopped_ || agent->braking_ ? 0 : agent->speed_;
  params.collisionQueryRange = agent->radius_ * 12;
  params.pathOptimizationRange = agent->radius_ * 30;
  params.separationWeight = 2;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
  if (agent->avoidance_ != ObstacleAvoidanceType::NoObstacleAvoidance) {
    params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    params.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(agent->avoidance_) - 1);
  }
  params.userData = agent;
  impl_->crowd->updateAgentParameters(agent->crowdIndex_, &params);
  agent->paramsDirty_ = false;
}

unsigned char NavMeshWorld::TargetState(const NavMeshAgent* agent) const {
  if (agent->crowdIndex_ < 0) return DT_CROWDAGENT_TARGET_NONE;
  return impl_->crowd->getAgent(agent->crowdIndex_)->targetState;
}

float NavMeshWorld::RemainingDistance(const NavMeshAgent* agent) const {
  if (agent->crowdIndex_ < 0 || !agent->hasDestination_) return 0;
  const dtCrowdAgent* a = impl_->crowd->getAgent(agent->crowdIndex_);
  // Unknown while looking, or when no path was found: never a false arrival.
  if (a->targetState != DT_CROWDAGENT_TARGET_VALID || a->targetReplan) return std::numeric_limits<float>::infinity();
  // Walks the straight segments from the agent through its next corners. The crowd holds only the
  // first few, so unless the last one is the path's end, the rest is added as a straight line and
  // the result can be shorter than the real route.
  float total = 0;
  const float* from = a->npos;
  for (int i = 0; i < a->ncorners; ++i) {
    total += Distance(from, &a->cornerVerts[i * 3]);
    from = &a->cornerVerts[i * 3];
  }
  const bool reachesEnd = a->ncorners > 0 && (a->cornerFlags[a->ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
  if (!reachesEnd) total += Distance(from, a->targetPos);
  return total;
}

base::Vector3 NavMeshWorld::Velocity(const NavMeshAgent* agent) const {
  if (agent->crowdIndex_ < 0) return {};
  const dtCrowdAgent* a = impl_->crowd->getAgent(agent->crowdIndex_);
  return {a->vel[0], a->vel[1], a->vel[2]};
}

base::Vector3 NavMeshWorld::Position(const NavMeshAgent* agent) const {
  if (agent->crowdIndex_ < 0) return agent->transform()->position();
  const dtCrowdAgent* a = impl_->crowd->getAgent(agent->crowdIndex_);
  return {a->npos[0], a->npos[1] + agent->baseOffset_, a->npos[2]};
}

}  // namespace engine
