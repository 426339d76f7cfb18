// dynamic_cast for the lookups that run every frame (GetComponent, FindObjectsOfType): each
// concrete type is cast once, and the answer (not a T, or where the T part sits in the object)
// is kept per thread. A full dynamic_cast walks the class tree comparing type names, which
// here costs string compares per step; the kept answer is one hash look-up.
#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine::detail {

template <class T, class From>
T* CastComponent(From* from) {
  if constexpr (std::is_base_of_v<T, From>) {
    return from;
  } else {
    if (from == nullptr) return nullptr;
    // Every object of one complete type has its parts at the same offsets, so the offset
    // found once holds for all of them.
    constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    thread_local const std::type_info* lastType = nullptr;
    thread_local std::ptrdiff_t lastOffset = kNotA;
    const std::type_info* type = &typeid(*from);
    std::ptrdiff_t offset;
    if (type == lastType) {
      offset = lastOffset;
    } else if (auto it = offsets.find(type); it != offsets.end()) {
      offset = it->second;
    } else {
      T* cast = dynamic_cast<T*>(from);
      offset = cast == nullptr ? kNotA : reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(from);
      offsets.emplace(type, offset);
    }
    lastType = type;
    lastOffset = offset;
    if (offset == kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(const_cast<std::remove_const_t<From>*>(from)) + offset);
  }
}

}  // namespace engine::detail
