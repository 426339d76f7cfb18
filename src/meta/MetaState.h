// The meta game's process-wide values (statics of its scene objects) and its tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "meta/data/MetaData.h"

namespace meta {

struct MetaState {
  // TimeLastSession.ts: seconds between the last "LastSession" and this scene; never negative.
  int64_t ts = 0;
  // EarnBuild._inGame: the offline income was worked out in this process.
  bool _inGame = false;
  // The tables, loaded on first use; `dataError` names the problem when they are missing.
  std::optional<MetaData> data;
  std::string dataError;

  static MetaState& Get();
  // The tables, or null (the error is logged once and kept in dataError).
  static const MetaData* Data();
};

}  // namespace meta
