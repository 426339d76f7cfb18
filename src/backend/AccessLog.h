// One JSON line per request: when, who, what address, how it ended, how long it took. Never
// bodies, headers or query strings (they may carry passwords, tokens or e-mails).
#pragma once

#include <cstdint>
#include <string>

namespace backend {

struct AccessRecord {
  int64_t timeMs = 0;
  std::string remote;
  std::string method;
  std::string path;
  int status = 0;
  int32_t code = 0;  // the reply's result code; 0 when the address is not a protocol one
  bool envelope = false;
  double durationMs = 0;
};

std::string AccessLine(const AccessRecord& record);

}  // namespace backend
