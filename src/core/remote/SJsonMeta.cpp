/*
 * Writes the two failure messages of LoadOrigin: a plain log for a missing asset, an error for
 * unusable text.
 */
#include "core/remote/SJsonMeta.h"

#include "platform/engine/Debug.h"

namespace Master {

void SJsonMeta::LogNotFound(std::string_view name) { engine::Debug::Log("Not Found Json File:" + std::string(name)); }

void SJsonMeta::LogBadJson(std::string_view name, const std::string& error) {
  engine::Debug::LogError("Bad Json File:" + std::string(name) + " " + error);
}

}  // namespace Master
