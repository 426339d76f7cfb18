// A presenter with a cached static Instance(): the player's presenter of type
// T, created on first use.
#pragma once

#include "core/SPlayer.h"
#include "core/SPresenter.h"

namespace Master {

template <class T>
class Presenter : public SPresenter {
 public:
  static T* Instance() {
    if (!s_instance) s_instance = SPlayer::GetPresenter<T>();
    return s_instance;
  }

 private:
  static inline T* s_instance = nullptr;
};

}  // namespace Master
