// The factories of every concrete presenter class the program defines, kept in
// the system state. Start-up registers each subsystem's classes with an explicit
// Register<T>() call before SPlayer::CheckInit, which creates one of each
// (LoadAllPresenter).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/SPresenter.h"
#include "core/base/ISRemoveAbleContainer.h"
#include "core/base/ReflectionUtils.h"

namespace Master {

class PresenterRegistry {
 public:
  struct Entry {
    std::type_index type;
    std::string name;
    std::function<std::unique_ptr<SPresenter>()> create;
    // The presenter's "listener" container, if it has one.
    std::function<ISRemoveAbleContainer*(SPresenter&)> listenerOf;
  };

  // Registers T once; repeats are ignored.
  template <class T>
  static void Register() {
    static_assert(std::is_base_of_v<SPresenter, T>, "presenters derive from SPresenter");
    static_assert(!std::is_abstract_v<T>, "only concrete presenters are created");
    static_assert(std::is_default_constructible_v<T>, "presenters are created with their default constructor");
    Add(Entry{typeid(T), ReflectionUtils::TypeName(typeid(T)), [] { return std::unique_ptr<SPresenter>(new T()); },
              [](SPresenter& p) { return ReflectionUtils::GetListenerContainer(static_cast<T&>(p)); }});
  }

  // The entry of a registered class, or null.
  static const Entry* Find(std::type_index type);

 private:
  static void Add(Entry entry);
  static std::vector<Entry>& entries();
};

}  // namespace Master
