// Base of presenters: framework-level services that receive the player's
// frame, second-tick and lifecycle calls. Larger Priority() runs earlier.
#pragma once

#include <cstdint>
#include <string>

#include "core/Util.h"

namespace Master {

class SPresenter {
 public:
  virtual ~SPresenter() = default;

  virtual int32_t Priority() { return 0; }
  virtual void Update(float /*dt*/) {}
  virtual void OnSecondTick() {}
  virtual const std::string& logTag() const { return _logTag; }
  virtual void OnAwake() {}
  virtual void OnInit() = 0;
  virtual void OnNewDay() {}
  virtual void OnOfflineTimeTick(int64_t /*offlineTime*/) {}
  virtual void OnEnter() {}
  virtual void OnEnterMainScene() {}
  virtual void OnExitMainScene() {}

  // The framework log line for logTag() and the values.
  template <class... V>
  std::string ToLogMessage(const V&... values) const {
    return Util::ToLogMessage(logTag(), values...);
  }
  template <class... V>
  void LogDebug(const V&... values) const {
    Util::LogDebug(logTag(), values...);
  }

 protected:
  std::string _logTag = "Presenter";
};

}  // namespace Master
