/*
 * Makes a driver component when the system state holds none, and lets it step the current UI stage
 * each frame. The pointer in DriverState links the two: while it is set, Ensure makes no second
 * driver.
 */
#include "ui/UiStageDriver.h"

#include "core/base/SystemState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Stage.h"

namespace Master {
namespace {

struct DriverState {
  UiStageDriver* driver = nullptr;
};

}  // namespace

void UiStageDriver::Ensure() {
  if (!engine::Runtime::HasCurrent()) return;
  DriverState& state = SystemState::Of<DriverState>();
  if (state.driver) return;
  engine::GameObject* host = engine::GameObject::Create("UIStage");
  engine::Object::DontDestroyOnLoad(host);
  state.driver = host->AddComponent<UiStageDriver>();
}

void UiStageDriver::Update() {
  if (uitk::Stage* stage = uitk::Stage::Current()) stage->Update(engine::Time::unscaledDeltaTime());
}

void UiStageDriver::OnDestroy() {
  if (!SystemState::Has<DriverState>()) return;
  DriverState& state = SystemState::Of<DriverState>();
  // Compared first, so destroying some other driver leaves the registered one; once reset, Ensure
  // can make another.
  if (state.driver == this) state.driver = nullptr;
}

}  // namespace Master
