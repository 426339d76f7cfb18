/*
 * Keeps a map from names to functions that open a dialog through the manager. The map lives in the
 * system state and is created on first access.
 */
#include "ui/DialogRegistry.h"

#include <map>

#include "core/base/SystemState.h"
#include "ui/TestDialo.h"

namespace Master {
namespace {

struct RegistryState {
  // The transparent comparator lets Open search with a string_view without building a string.
  std::map<std::string, DialogRegistry::Opener, std::less<>> openers;
};

RegistryState& State() { return SystemState::Of<RegistryState>(); }

}  // namespace

void DialogRegistry::Add(std::string name, Opener opener) { State().openers[std::move(name)] = std::move(opener); }

void DialogRegistry::RegisterFrameworkDialogs() { Register<TestDialo>(); }

std::shared_ptr<SDialog> DialogRegistry::Open(std::string_view name) {
  auto& openers = State().openers;
  auto it = openers.find(name);
  return it == openers.end() ? nullptr : it->second();
}

std::vector<std::string> DialogRegistry::Names() {
  std::vector<std::string> names;
  // The names come out in the map's sorted order.
  for (const auto& [name, opener] : State().openers) names.push_back(name);
  return names;
}

}  // namespace Master
