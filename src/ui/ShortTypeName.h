// A class's name without its namespaces ("Master::TestDialo" -> "TestDialo"): the key of a
// dialog class in the dialog manager.
#pragma once

#include <string>
#include <typeindex>

namespace Master {

std::string ShortTypeName(std::type_index type);

}  // namespace Master
