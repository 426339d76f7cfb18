// A character class like "[0-9a-z@._-]" or "[^ ]", matched by code point.
#pragma once

#include <cstdint>
#include <string_view>

namespace uitk::detail {

// True when `cp` is in the class; an empty or malformed pattern allows everything.
bool CharClassMatches(std::string_view pattern, uint32_t cp);

}  // namespace uitk::detail
