/*
 * Holds the meta game's shared values and loads its tables on the first request. Later calls to
 * Data return a pointer into the same stored tables.
 */
#include "meta/MetaState.h"

#include "core/base/SystemState.h"
#include "platform/engine/Debug.h"

namespace meta {

MetaState& MetaState::Get() { return Master::SystemState::Of<MetaState>(); }

const MetaData* MetaState::Data() {
  MetaState& state = Get();
  // A stored error blocks another attempt, so a failed load is logged once and later calls return
  // null at once.
  if (!state.data && state.dataError.empty()) {
    MetaDataResult loaded = MetaDataLoader::Load();
    if (loaded) {
      state.data = std::move(loaded.data);
    } else {
      state.dataError = loaded.error;
      engine::Debug::LogError("Meta tables not loaded: " + loaded.error);
    }
  }
  return state.data ? &*state.data : nullptr;
}

}  // namespace meta
