/*
 * Keeps one entry per presenter class in registration order and looks entries up by type with a
 * linear scan.
 */
#include "core/PresenterRegistry.h"

#include <algorithm>

#include "core/base/SystemState.h"

namespace Master {

namespace {
struct Registered {
  std::vector<PresenterRegistry::Entry> entries;
};
}  // namespace

std::vector<PresenterRegistry::Entry>& PresenterRegistry::entries() { return SystemState::Of<Registered>().entries; }

void PresenterRegistry::Add(Entry entry) {
  auto& all = entries();
  const bool known = std::any_of(all.begin(), all.end(), [&](const Entry& e) { return e.type == entry.type; });
  if (known) return;
  // The type must be read before the entry is moved into the list.
  ReflectionUtils::RegisterSubClass(typeid(SPresenter), entry.type);
  all.push_back(std::move(entry));
}

// Growing the list can move its entries, so use the returned pointer before another class is
// registered.
const PresenterRegistry::Entry* PresenterRegistry::Find(std::type_index type) {
  for (const Entry& e : entries()) {
    if (e.type == type) return &e;
  }
  return nullptr;
}

}  // namespace Master
