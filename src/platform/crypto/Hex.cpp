/*
 * Turns bytes into hexadecimal text: both cases share one loop that looks up the high nibble
 * first, so 0x4F gives "4f" or "4F".
 */
#include "platform/crypto/Hex.h"

#include <string_view>

namespace crypto {
namespace {

std::string Format(ByteView data, std::string_view digits) {
  std::string out;
  out.reserve(data.size() * 2);
  for (uint8_t b : data) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 0x0F]);
  }
  return out;
}

}  // namespace

std::string Hex::Lower(ByteView data) { return Format(data, "0123456789abcdef"); }
std::string Hex::Upper(ByteView data) { return Format(data, "0123456789ABCDEF"); }

}  // namespace crypto
