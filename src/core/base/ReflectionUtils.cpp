#include "core/base/ReflectionUtils.h"

#include "core/base/SystemState.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace Master {

namespace {
struct SubClassTable {
  std::vector<std::pair<std::type_index, std::type_index>> pairs;
};
std::vector<std::pair<std::type_index, std::type_index>>& SubClasses() {
  return SystemState::Of<SubClassTable>().pairs;
}
}  // namespace

void ReflectionUtils::RegisterSubClass(std::type_index base, std::type_index derived) {
  auto& all = SubClasses();
  const auto entry = std::make_pair(base, derived);
  if (std::find(all.begin(), all.end(), entry) == all.end()) all.push_back(entry);
}

std::vector<std::type_index> ReflectionUtils::GetSubClassName(std::type_index base) {
  std::vector<std::type_index> found;
  for (const auto& [b, derived] : SubClasses()) {
    if (b == base) found.push_back(derived);
  }
  return found;
}

std::string ReflectionUtils::TypeName(std::type_index type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace Master
