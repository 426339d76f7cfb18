// A presenter with a cached static Instance(): the player's presenter of type
// T, created on first use. The cache lives in the system state.
#pragma once

#include "core/SPlayer.h"
#include "core/SPresenter.h"
#include "core/base/SystemState.h"

namespace Master {

template <class T>
class Presenter : public SPresenter {
 public:
  static T* Instance() {
    T*& s_instance = SystemState::Of<Cache>().instance;
    if (!s_instance) s_instance = SPlayer::GetPresenter<T>();
    return s_instance;
  }

 private:
  struct Cache {
    T* instance = nullptr;
  };
};

}  // namespace Master
