/*
 * Tests one code point against a bracketed class, decoding the pattern afresh on each call and
 * keeping no state.
 */
#include "platform/uitk/detail/CharClass.h"

#include <vector>

#include "platform/uitk/detail/Utf8.h"

namespace uitk::detail {

bool CharClassMatches(std::string_view pattern, uint32_t cp) {
  if (pattern.size() < 2 || pattern.front() != '[' || pattern.back() != ']') return true;
  std::string_view body = pattern.substr(1, pattern.size() - 2);
  bool negate = false;
  if (!body.empty() && body.front() == '^') {
    negate = true;
    body.remove_prefix(1);
  }
  std::vector<uint32_t> cps;
  std::vector<bool> escaped;
  for (size_t pos = 0; pos < body.size();) {
    uint32_t c = NextCodepoint(body, pos);
    bool esc = false;
    if (c == '\\' && pos < body.size()) {
      c = NextCodepoint(body, pos);
      esc = true;
    }
    cps.push_back(c);
    escaped.push_back(esc);
  }
  bool in = false;
  for (size_t i = 0; i < cps.size(); ++i) {
    // An unescaped dash between two entries makes an inclusive range; elsewhere it is literal, as
    // at the end of "[0-9-]".
    if (i + 2 < cps.size() && cps[i + 1] == '-' && !escaped[i + 1]) {
      if (cp >= cps[i] && cp <= cps[i + 2]) in = true;
      i += 2;
    } else if (cps[i] == cp) {
      in = true;
    }
  }
  // Negation flips the result, so "[]" matches nothing and "[^]" everything.
  return in != negate;
}

}  // namespace uitk::detail
