// Maps objects of an Instantiate source hierarchy to their clones; anything outside the
// source hierarchy maps to itself. Components use it in Component::RemapReferences.
#pragma once

#include <unordered_map>

#include "platform/engine/Object.h"

namespace engine {

class ObjectRemap {
 public:
  void Add(const Object* original, Object* clone) { map_[original] = clone; }
  Object* MapObject(const Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? const_cast<Object*>(original) : it->second;
  }
  template <class T>
  T* Map(T* original) const {
    if (original == nullptr) return nullptr;
    return dynamic_cast<T*>(MapObject(original));
  }
  // Remaps a reference in place.
  template <class T>
  void Remap(T*& reference) const {
    reference = Map(reference);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
