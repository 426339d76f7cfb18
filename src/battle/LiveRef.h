// A reference to a scene object that may be destroyed while it is held: get() turns null once
// the object is gone. Objects that are referenced this way carry a Lifeline.
#pragma once

#include <memory>

namespace battle {

// Member of a referenced component; a copy (a clone) gets its own life.
class Lifeline {
 public:
  Lifeline() : token_(std::make_shared<char>()) {}
  Lifeline(const Lifeline&) : Lifeline() {}
  Lifeline& operator=(const Lifeline&) { return *this; }
  const std::shared_ptr<char>& token() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class LiveRef {
 public:
  LiveRef() = default;
  LiveRef(T* object) { Set(object); }  // NOLINT: reads like a plain pointer
  LiveRef& operator=(T* object) {
    Set(object);
    return *this;
  }
  T* get() const { return life_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  void Set(T* object) {
    object_ = object;
    if (object != nullptr) {
      life_ = object->lifeline().token();
    } else {
      life_.reset();
    }
  }
  T* object_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace battle
