/*
 * Keeps a string-keyed map of type-erased values inside the system state, so the entries end with
 * that state. The other methods all reach the map through objs().
 */
#include "core/ShareObject.h"

#include "core/base/SystemState.h"

namespace Master {

namespace {
struct SharedObjects {
  std::map<std::string, std::any> objects;
};
}  // namespace

std::map<std::string, std::any>& ShareObject::objs() { return SystemState::Of<SharedObjects>().objects; }

void ShareObject::Add(const std::string& key, std::any value) { objs()[key] = std::move(value); }

std::any ShareObject::Get(const std::string& key) {
  // Looks up with find, since operator[] would insert an empty entry for an unknown key. The
  // caller gets a copy of the stored std::any.
  const auto& objects = objs();
  const auto it = objects.find(key);
  return it == objects.end() ? std::any{} : it->second;
}

bool ShareObject::ContainsKey(const std::string& key) { return objs().contains(key); }
bool ShareObject::Has(const std::string& key) { return ContainsKey(key); }
void ShareObject::Remove(const std::string& key) { objs().erase(key); }
void ShareObject::Clear() { objs().clear(); }

}  // namespace Master
