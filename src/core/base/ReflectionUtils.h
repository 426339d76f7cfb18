// Subclass discovery without run-time reflection: start-up announces the
// subclasses (see PresenterRegistry); they are listed per base type and kept
// in the system state.
#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/base/ISRemoveAbleContainer.h"

namespace Master {

class ReflectionUtils {
 public:
  // Records that `derived` is a concrete subclass of `base`; repeats are ignored.
  static void RegisterSubClass(std::type_index base, std::type_index derived);
  // The registered subclasses of `base`, in registration order.
  static std::vector<std::type_index> GetSubClassName(std::type_index base);
  // Readable (demangled) name of a type.
  static std::string TypeName(std::type_index type);

  // The object's public "listener" (a property `listener()` first, else a
  // field `listener`) when it is an ISRemoveAbleContainer; null otherwise.
  template <class T>
  static ISRemoveAbleContainer* GetListenerContainer(T& object) {
    if constexpr (requires { object.listener(); }) {
      return AsContainer(object.listener());
    } else if constexpr (requires { object.listener; }) {
      return AsContainer(object.listener);
    } else {
      return nullptr;
    }
  }

 private:
  template <class V>
  static ISRemoveAbleContainer* AsContainer(V&& value) {
    using Plain = std::remove_cvref_t<V>;
    if constexpr (std::is_pointer_v<Plain>) {
      using Pointee = std::remove_cv_t<std::remove_pointer_t<Plain>>;
      if constexpr (std::is_base_of_v<ISRemoveAbleContainer, Pointee>)
        return value;
      else if constexpr (std::is_polymorphic_v<Pointee>)
        return dynamic_cast<ISRemoveAbleContainer*>(value);
      else
        return nullptr;
    } else if constexpr (std::is_lvalue_reference_v<V> && !std::is_const_v<std::remove_reference_t<V>>) {
      if constexpr (std::is_base_of_v<ISRemoveAbleContainer, Plain>)
        return &value;
      else if constexpr (std::is_polymorphic_v<Plain>)
        return dynamic_cast<ISRemoveAbleContainer*>(&value);
      else
        return nullptr;
    } else {
      // A temporary or a const view cannot be kept and removed from later.
      return nullptr;
    }
  }
};

}  // namespace Master
