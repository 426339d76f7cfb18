// Animation parameters of a model: bools, triggers, floats and integers by name (or by the
// hash StringToHash gives), the current state, speed and the enabled flag. There is no
// state machine: what matters to the game is what was set and fired, so each change is
// recorded with its frame number for tests and for drawing.
//
// Bool, float and integer changes are recorded only when the value changes; every
// SetTrigger, ResetTrigger and Play is recorded. The record keeps the latest
// historyLimit() entries; firedCount() counts every trigger ever fired.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Behaviour.h"
#include "platform/engine/animation/AnimatorEventLog.h"

namespace engine {

class Animator : public Behaviour {
 public:
  Animator() = default;
  // A clone keeps the parameters and starts with an empty record.
  Animator(const Animator& other);
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  static int32_t StringToHash(std::string_view name);

  void SetBool(std::string_view name, bool value);
  void SetBool(int32_t hash, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int32_t hash) const;
  void SetTrigger(std::string_view name);
  void SetTrigger(int32_t hash);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int32_t hash);
  // Set and not reset since.
  bool IsTriggerSet(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int32_t hash, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int32_t hash) const;
  void SetInteger(std::string_view name, int32_t value);
  void SetInteger(int32_t hash, int32_t value);
  int32_t GetInteger(std::string_view name) const;
  int32_t GetInteger(int32_t hash) const;

  void Play(std::string_view stateName);
  const std::string& currentState() const { return state_; }
  float speed() const { return speed_; }
  void speed(float value) { speed_ = value; }

  const AnimatorEventLog& events() const { return events_; }
  // The latest event of this kind and name, or nullptr.
  const AnimatorEvent* LastEvent(AnimatorEvent::Kind kind, std::string_view name) const;
  size_t firedCount() const { return fired_; }
  size_t historyLimit() const { return limit_; }
  void historyLimit(size_t limit);
  void ClearEvents() { events_.clear(); }

 private:
  struct Parameter {
    std::string name;
    double number = 0;  // bools and triggers: 0 or 1; exact for every int32
  };
  // The parameter for this hash, created with `name` when missing ("" = named by its hash).
  Parameter& Slot(int32_t hash, std::string_view name);
  const Parameter* Find(int32_t hash) const;
  void SetNumber(int32_t hash, std::string_view name, double value, AnimatorEvent::Kind kind);
  void Record(AnimatorEvent::Kind kind, const std::string& name, double value);

  std::unordered_map<int32_t, Parameter> parameters_;
  std::string state_;
  float speed_ = 1;
  AnimatorEventLog events_;
  size_t limit_ = 64;
  size_t fired_ = 0;
};

}  // namespace engine
