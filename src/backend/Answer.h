// What a handler gives back, before it is written as a plain reply or sealed in an envelope.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "backend/ResultCode.h"

namespace backend {

using Json = nlohmann::ordered_json;

struct Answer {
  ResultCode code = ResultCode::Ok;
  std::string message;
  Json data;  // null on a refusal
  std::optional<int64_t> goldCoin;

  static Answer Ok(Json data = Json::object()) { return Answer{ResultCode::Ok, "", std::move(data), std::nullopt}; }
  static Answer Refuse(ResultCode code, std::string message) {
    return Answer{code, std::move(message), nullptr, std::nullopt};
  }
  bool ok() const { return code == ResultCode::Ok; }
};

}  // namespace backend
