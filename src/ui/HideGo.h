// A scene component whose listed scene objects are hidden while any dialog is open.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Master {

class HideGo : public engine::MonoBehaviour {
 public:
  // The last one created (null once it is destroyed).
  static HideGo* Instance();

  void Awake() override;
  void OnDestroy() override;
  void Hide();
  void Show();
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  // The objects to hide, set in the scene; destroyed ones are skipped.
  std::vector<engine::ObjectRef<engine::GameObject>> list;

 private:
  void SetAll(bool active);
};

}  // namespace Master
