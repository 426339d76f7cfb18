// Which parts of a log-in form failed their checks (a flag set).
#pragma once

#include <cstdint>

namespace account {

enum class InputFormatErrorTag : int32_t {
  None = 0,
  FirstName = 1,
  LastName = 2,
  Email = 4,
  // Never computed: its value shares bits with FirstName and Email.
  Phone = 5,
  Pwd = 8,
  PwdConfirm = 16,
  Agree = 32,
  SecureCode = 64,
  // Never computed.
  ZipCode = 128,
};

constexpr InputFormatErrorTag operator|(InputFormatErrorTag a, InputFormatErrorTag b) {
  return static_cast<InputFormatErrorTag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr InputFormatErrorTag& operator|=(InputFormatErrorTag& a, InputFormatErrorTag b) { return a = a | b; }
// Whether every bit of `flag` is set in `tag`.
constexpr bool HasFlag(InputFormatErrorTag tag, InputFormatErrorTag flag) {
  return (static_cast<int32_t>(tag) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

}  // namespace account
