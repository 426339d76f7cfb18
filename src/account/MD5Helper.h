// The envelope's request signature digest.
#pragma once

#include <string>
#include <string_view>

namespace account {

class MD5Helper {
 public:
  // MD5 of the text's bytes as 32 upper-case hexadecimal digits.
  static std::string CreateMD5(std::string_view text);
};

}  // namespace account
