// A scene component whose object is active exactly while a dialog is open.
#pragma once

#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace Master {

class DialogMask : public engine::MonoBehaviour {
 public:
  void Awake() override;
  void OnDestroy() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

 private:
  void Refresh();
};

}  // namespace Master
