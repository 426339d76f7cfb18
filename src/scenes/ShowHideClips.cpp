#include "scenes/ShowHideClips.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRemap.h"
#include "platform/engine/animation/Animator.h"

namespace scenes {

void ShowHideClips::RemapReferences(const engine::ObjectRemap& remap) {
  for (auto*& target : targets) remap.Remap(target);
}

void ShowHideClips::LateUpdate() {
  auto* animator = GetComponent<engine::Animator>();
  if (animator == nullptr) return;
  // A clip plays through once: the trigger is used up, "hide" winning when both were fired.
  const bool show = animator->IsTriggerSet("show");
  const bool hide = animator->IsTriggerSet("hide");
  if (!show && !hide) return;
  animator->ResetTrigger("show");
  animator->ResetTrigger("hide");
  for (engine::GameObject* target : targets) {
    if (target != nullptr) target->SetActive(!hide);
  }
}

}  // namespace scenes
