/*
 * Keeps parameters in one map keyed by hash and logs what is set, fired or played into a bounded
 * ring. The overloads taking a name hash it and reach the same entry as those taking a hash.
 * Setters go through Slot, which creates a missing entry; getters go through Find, which creates
 * nothing, and read 0 or false for an unknown parameter.
 */
#include "platform/engine/animation/Animator.h"

#include <string>

#include "platform/engine/Time.h"

namespace engine {

// fired_ is left out along with the events, so the clone counts its triggers from 0.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      parameters_(other.parameters_),
      state_(other.state_),
      speed_(other.speed_),
      limit_(other.limit_) {}

int32_t Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and builds.
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    // The cast keeps bytes above 127 from being sign-extended, so the result is the same whether
    // char is signed or not.
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

Animator::Parameter& Animator::Slot(int32_t hash, std::string_view name) {
  auto [it, added] = parameters_.try_emplace(hash);
  // An entry first set by hash 42 is named "#42" and keeps that name even if it is later set by
  // name, so its events must be looked up under "#42".
  if (added || it->second.name.empty()) {
    it->second.name = name.empty() ? "#" + std::to_string(hash) : std::string(name);
  }
  return it->second;
}

const Animator::Parameter* Animator::Find(int32_t hash) const {
  const auto it = parameters_.find(hash);
  return it == parameters_.end() ? nullptr : &it->second;
}

void Animator::SetNumber(int32_t hash, std::string_view name, double value, AnimatorEvent::Kind kind) {
  // Must be read before Slot, which creates the entry with 0: otherwise a first SetBool(false)
  // would compare equal and go unrecorded.
  const bool known = Find(hash) != nullptr;
  Parameter& p = Slot(hash, name);
  if (known && p.number == value) return;
  p.number = value;
  Record(kind, p.name, value);
}

void Animator::Record(AnimatorEvent::Kind kind, const std::string& name, double value) {
  events_.Push(limit_, Time::frameCount(), kind, name, value);
}

void Animator::SetBool(std::string_view name, bool value) {
  SetNumber(StringToHash(name), name, value ? 1.0f : 0.0f, AnimatorEvent::Kind::Bool);
}
void Animator::SetBool(int32_t hash, bool value) {
  SetNumber(hash, {}, value ? 1.0f : 0.0f, AnimatorEvent::Kind::Bool);
}
bool Animator::GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
bool Animator::GetBool(int32_t hash) const {
  const Parameter* p = Find(hash);
  return p != nullptr && p->number != 0;
}

void Animator::SetTrigger(std::string_view name) {
  Parameter& p = Slot(StringToHash(name), name);
  p.number = 1;
  ++fired_;
  Record(AnimatorEvent::Kind::Trigger, p.name, 0);
}
void Animator::SetTrigger(int32_t hash) {
  Parameter& p = Slot(hash, {});
  p.number = 1;
  ++fired_;
  Record(AnimatorEvent::Kind::Trigger, p.name, 0);
}
void Animator::ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
void Animator::ResetTrigger(int32_t hash) {
  // Resetting an unknown trigger creates it with 0 and still records the reset.
  Parameter& p = Slot(hash, {});
  p.number = 0;
  Record(AnimatorEvent::Kind::ResetTrigger, p.name, 0);
}
// Triggers share the number field with bools, and reading one does not consume it.
bool Animator::IsTriggerSet(std::string_view name) const { return GetBool(StringToHash(name)); }

void Animator::SetFloat(std::string_view name, float value) {
  SetNumber(StringToHash(name), name, value, AnimatorEvent::Kind::Float);
}
void Animator::SetFloat(int32_t hash, float value) { SetNumber(hash, {}, value, AnimatorEvent::Kind::Float); }
float Animator::GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
float Animator::GetFloat(int32_t hash) const {
  const Parameter* p = Find(hash);
  return p == nullptr ? 0 : static_cast<float>(p->number);
}

void Animator::SetInteger(std::string_view name, int32_t value) {
  SetNumber(StringToHash(name), name, value, AnimatorEvent::Kind::Integer);
}
void Animator::SetInteger(int32_t hash, int32_t value) { SetNumber(hash, {}, value, AnimatorEvent::Kind::Integer); }
int32_t Animator::GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
int32_t Animator::GetInteger(int32_t hash) const {
  const Parameter* p = Find(hash);
  // The cast truncates toward zero: a parameter set to 2.7 by SetFloat reads as 2 here.
  return p == nullptr ? 0 : static_cast<int32_t>(p->number);
}

void Animator::Play(std::string_view stateName) {
  state_ = stateName;
  Record(AnimatorEvent::Kind::Play, state_, 0);
}

const AnimatorEvent* Animator::LastEvent(AnimatorEvent::Kind kind, std::string_view name) const {
  // Walks from newest to oldest; i stays one above the index so the unsigned counter stops at 0.
  // The returned pointer refers to a ring slot, which a later Push may overwrite or move.
  for (size_t i = events_.size(); i > 0; --i) {
    const AnimatorEvent& event = events_[i - 1];
    if (event.kind == kind && event.name == name) return &event;
  }
  return nullptr;
}

void Animator::historyLimit(size_t limit) {
  limit_ = limit;
  // A lower limit drops the oldest events at once instead of waiting for the next Push.
  events_.Trim(limit_);
}

}  // namespace engine
