// The current level (0-based) and the record level of the run.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/DataEvent.h"
#include "platform/engine/MonoBehaviour.h"

namespace battle {

class PlayerData : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Awake() override;

  int32_t GetLevel() const { return level; }
  int32_t GetRecordLevel() const { return recordLevel; }
  // One level up; raises LevelChange and keeps the record.
  void SetLevel();
  void SetRecordLevel();

  std::shared_ptr<DataEvent> LevelChange;
  int32_t level = 0;
  int32_t recordLevel = 0;
};

}  // namespace battle
