// The log-in host: a scene object kept across scene loads that starts the system. Created: the
// player core starts, the "UserLogin" package is added and the screens' hooks are installed.
// Started: the main scene is entered. First frame: the quiet log-in of the last user, once.
#pragma once

#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace account {

class UserLoginObj : public engine::MonoBehaviour {
 public:
  // The single instance, or null.
  static UserLoginObj* instance();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  bool quietLoginDone() const { return _quietLoginDone; }

 private:
  bool _quietLoginDone = false;
};

}  // namespace account
