#include "ui/HideGo.h"

#include "core/base/SystemState.h"

namespace Master {
namespace {

struct HideGoState {
  HideGo* instance = nullptr;
};

}  // namespace

HideGo* HideGo::Instance() {
  return SystemState::Has<HideGoState>() ? SystemState::Of<HideGoState>().instance : nullptr;
}

void HideGo::Awake() { SystemState::Of<HideGoState>().instance = this; }

void HideGo::OnDestroy() {
  // A destroyed scene's component must not be reached by the next dialog.
  if (Instance() == this) SystemState::Of<HideGoState>().instance = nullptr;
}

void HideGo::Hide() { SetAll(false); }

void HideGo::Show() { SetAll(true); }

void HideGo::SetAll(bool active) {
  for (const auto& ref : list) {
    if (engine::GameObject* object = ref.get()) object->SetActive(active);
  }
}

}  // namespace Master
