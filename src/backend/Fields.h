// Reading the fields of a request record. A missing or null field reads as its default; a
// field of the wrong kind throws BadField, which the router answers as BadRequest.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/Answer.h"

namespace backend {

class BadField : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string TextField(const Json& record, const char* key);
// An integer given as a JSON number or as decimal text.
std::optional<int64_t> IntegerField(const Json& record, const char* key);
std::vector<std::string> TextListField(const Json& record, const char* key);

// The account id a request names: "user_id", "userId" and "account_info"."user_id" (text or
// number). nullopt when none is set; BadField when they disagree or one is not an id.
std::optional<int64_t> NamedAccountId(const Json& record);

}  // namespace backend
