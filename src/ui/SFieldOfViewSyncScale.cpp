#include "ui/SFieldOfViewSyncScale.h"

#include "platform/engine/Transform.h"
#include "ui/SCameraAdjust.h"

namespace Master {

void SFieldOfViewSyncScale::Awake() { _rawScale = transform()->localScale(); }

void SFieldOfViewSyncScale::Start() {
  SCameraAdjust* adjust = SCameraAdjust::instance();
  if (!adjust) return;
  adjust->listener.OnFieldOfViewUpdate(this, [this] {
    const SCameraAdjust* camera = SCameraAdjust::instance();
    if (camera) transform()->localScale(_rawScale * camera->fixScale());
  });
}

void SFieldOfViewSyncScale::OnDestroy() {
  if (SCameraAdjust* adjust = SCameraAdjust::instance()) adjust->listener.Remove(this);
}

}  // namespace Master
