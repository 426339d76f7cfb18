// A callable with an identity, so callback lists can find and remove it again.
// Two delegates are equal when they wrap the same free function, the same
// object + member function, or were built with the same explicit key.
// The callable lives inside the delegate (small-buffer storage), so making,
// copying and calling one never allocates; a callable too large for the
// buffer is refused at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace Master {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  // Room for the captures of a typical lambda (a few pointers and a string).
  static constexpr size_t kInlineSize = 8 * sizeof(void*);

  Delegate() = default;

  // Free function; identity is the function's address.
  Delegate(R (*fn)(Args...)) {  // NOLINT(google-explicit-constructor)
    if (!fn) return;
    Store(fn);
    key_.object = reinterpret_cast<const void*>(fn);
    key_.kind = Kind::Function;
  }

  // Member function of a live object; identity is (object, member).
  template <class T>
  Delegate(T* object, R (T::*method)(Args...)) {
    Store(Bound<T>{object, method});
    key_.object = object;
    key_.kind = Kind::Member;
    static_assert(sizeof(method) <= sizeof(key_.method));
    std::memcpy(key_.method.data(), &method, sizeof(method));
  }

  // Any callable under an explicit key chosen by the caller.
  template <class F>
  Delegate(const void* key, F&& callable) {
    Store(std::forward<F>(callable));
    key_.object = key;
    key_.kind = Kind::Keyed;
  }

  Delegate(const Delegate& other) : invoke_(other.invoke_), manage_(other.manage_), key_(other.key_) {
    CopyFrom(other);
  }
  Delegate(Delegate&& other) noexcept : invoke_(other.invoke_), manage_(other.manage_), key_(other.key_) {
    MoveFrom(other);
  }
  Delegate& operator=(const Delegate& other) {
    if (this != &other) {
      Delegate copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  Delegate& operator=(Delegate&& other) noexcept {
    if (this != &other) {
      Destroy();
      invoke_ = other.invoke_;
      manage_ = other.manage_;
      key_ = other.key_;
      MoveFrom(other);
    }
    return *this;
  }
  ~Delegate() { Destroy(); }

  R operator()(Args... args) const { return invoke_(buffer_, std::forward<Args>(args)...); }
  explicit operator bool() const { return invoke_ != nullptr; }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    if (a.key_.kind == Kind::None || b.key_.kind == Kind::None) return false;
    return a.key_.kind == b.key_.kind && a.key_.object == b.key_.object && a.key_.method == b.key_.method;
  }

 private:
  enum class Kind : unsigned char { None, Function, Member, Keyed };
  enum class Op : unsigned char { Copy, Move, Destroy };
  struct Key {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    Kind kind = Kind::None;
  };

  template <class T>
  struct Bound {
    T* object;
    R (T::*method)(Args...);
    R operator()(Args... args) const { return (object->*method)(std::forward<Args>(args)...); }
  };

  struct Buffer {
    alignas(std::max_align_t) unsigned char bytes[kInlineSize];
  };
  using Invoke = R (*)(const Buffer&, Args...);
  // Copies, moves or destroys the stored callable; null when a byte copy does.
  using Manage = void (*)(Op, Buffer* to, Buffer* from);

  template <class F>
  void Store(F&& callable) {
    using Stored = std::decay_t<F>;
    static_assert(sizeof(Stored) <= kInlineSize, "callable too large for a Delegate: capture less");
    static_assert(alignof(Stored) <= alignof(std::max_align_t));
    static_assert(std::is_copy_constructible_v<Stored>);
    if constexpr (std::is_constructible_v<bool, const Stored&>) {
      if (!static_cast<bool>(callable)) return;  // an empty std::function stays empty
    }
    ::new (static_cast<void*>(&buffer_)) Stored(std::forward<F>(callable));
    invoke_ = [](const Buffer& buffer, Args... args) -> R {
      return (*std::launder(reinterpret_cast<const Stored*>(&buffer)))(std::forward<Args>(args)...);
    };
    if constexpr (!std::is_trivially_copyable_v<Stored>) {
      manage_ = [](Op op, Buffer* to, Buffer* from) {
        auto* source = std::launder(reinterpret_cast<Stored*>(from));
        switch (op) {
          case Op::Copy: ::new (static_cast<void*>(to)) Stored(*source); break;
          case Op::Move: ::new (static_cast<void*>(to)) Stored(std::move(*source)); break;
          case Op::Destroy: source->~Stored(); break;
        }
      };
    }
  }

  void CopyFrom(const Delegate& other) {
    if (manage_)
      manage_(Op::Copy, &buffer_, const_cast<Buffer*>(&other.buffer_));
    else if (invoke_)
      std::memcpy(&buffer_, &other.buffer_, sizeof(Buffer));
  }
  void MoveFrom(Delegate& other) {
    if (manage_)
      manage_(Op::Move, &buffer_, &other.buffer_);
    else if (invoke_)
      std::memcpy(&buffer_, &other.buffer_, sizeof(Buffer));
  }
  void Destroy() {
    if (manage_) manage_(Op::Destroy, nullptr, &buffer_);
    invoke_ = nullptr;
    manage_ = nullptr;
  }

  Invoke invoke_ = nullptr;
  Manage manage_ = nullptr;
  Key key_;
  Buffer buffer_{};
};

}  // namespace Master
