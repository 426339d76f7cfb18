// A callable with an identity, so callback lists can find and remove it again.
// Two delegates are equal when they wrap the same free function, the same
// object + member function, or were built with the same explicit key.
// Copies share the callable, so copying one (as callback lists do before a
// call) never allocates.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace Master {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;

  // Free function; identity is the function's address.
  Delegate(R (*fn)(Args...)) {  // NOLINT(google-explicit-constructor)
    if (fn) {
      fn_ = std::make_shared<const Function>(fn);
      key_.object = reinterpret_cast<const void*>(fn);
      key_.kind = Kind::Function;
    }
  }

  // Member function of a live object; identity is (object, member).
  template <class T>
  Delegate(T* object, R (T::*method)(Args...))
      : fn_(std::make_shared<const Function>(
            [object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); })) {
    key_.object = object;
    key_.kind = Kind::Member;
    static_assert(sizeof(method) <= sizeof(key_.method));
    std::memcpy(key_.method.data(), &method, sizeof(method));
  }

  // Any callable under an explicit key chosen by the caller.
  template <class F>
  Delegate(const void* key, F&& callable) : fn_(std::make_shared<const Function>(std::forward<F>(callable))) {
    key_.object = key;
    key_.kind = Kind::Keyed;
  }

  R operator()(Args... args) const { return (*fn_)(std::forward<Args>(args)...); }
  explicit operator bool() const { return fn_ && static_cast<bool>(*fn_); }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    if (a.key_.kind == Kind::None || b.key_.kind == Kind::None) return false;
    return a.key_.kind == b.key_.kind && a.key_.object == b.key_.object && a.key_.method == b.key_.method;
  }

 private:
  enum class Kind : unsigned char { None, Function, Member, Keyed };
  struct Key {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    Kind kind = Kind::None;
  };

  using Function = std::function<R(Args...)>;

  std::shared_ptr<const Function> fn_;
  Key key_;
};

}  // namespace Master
