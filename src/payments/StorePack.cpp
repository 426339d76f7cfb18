/*
 * Finds a store pack by id; the result points into the constant pack table, so it stays valid.
 */
#include "payments/StorePack.h"

namespace CompleteProject {

const StorePack* FindStorePack(std::string_view id) {
  for (const StorePack& pack : kStorePacks) {
    if (pack.id == id) return &pack;
  }
  return nullptr;
}

}  // namespace CompleteProject
