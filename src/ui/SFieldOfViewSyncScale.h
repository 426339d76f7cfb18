// On any scene object: once the camera is adjusted (SCameraAdjust), scales the object by the
// same factor, from the local scale it had when created.
#pragma once

#include <memory>

#include "platform/base/Vector3.h"
#include "platform/engine/MonoBehaviour.h"

namespace Master {

class SFieldOfViewSyncScale : public engine::MonoBehaviour {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

 private:
  base::Vector3 _rawScale{1, 1, 1};
};

}  // namespace Master
