#include "ui/ShortTypeName.h"

#include "core/base/ReflectionUtils.h"

namespace Master {

std::string ShortTypeName(std::type_index type) {
  std::string name = ReflectionUtils::TypeName(type);
  // Namespaces of template arguments stay: only the outer name is cut.
  const size_t templateStart = name.find('<');
  const size_t lastScope = name.rfind("::", templateStart);
  if (lastScope != std::string::npos && (templateStart == std::string::npos || lastScope < templateStart)) {
    name.erase(0, lastScope + 2);
  }
  return name;
}

}  // namespace Master
