// Static shortcuts for a dialog class: T::OpenDialog(args...) and T::isShowing().
#pragma once

#include <memory>
#include <utility>

#include "ui/SDialog.h"
#include "ui/SDialogManager.h"

namespace Master {

template <class T>
class SDialogX : public SDialog {
 public:
  template <class... A>
  static std::shared_ptr<T> OpenDialog(A&&... args) {
    return SDialogManager::instance().OpenDialog<T>(std::forward<A>(args)...);
  }
  static bool isShowing() { return SDialogManager::instance().HasDialog<T>(); }
};

}  // namespace Master
