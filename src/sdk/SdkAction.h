// The eleven handler shapes the native side may call back into. Each carries the
// key, integer, (bool,) string triple of its call shape; an empty optional, an
// empty string optional or an empty std::any means "no answer".
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Delegate.h"

namespace sdk {

class SdkAction {
 public:
  using OnAction = Master::Delegate<void(const std::string& key, int32_t intValue, const std::string& strValue)>;
  using DoAction =
      Master::Delegate<void(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue)>;
  using IsAction =
      Master::Delegate<std::optional<bool>(const std::string& key, int32_t intValue, const std::string& strValue)>;
  using JumpAction =
      Master::Delegate<std::optional<bool>(const std::string& key, const std::string& strValue, int32_t intValue)>;
  using SetAction = Master::Delegate<void(const std::string& key, int32_t intValue, bool boolValue,
                                          const std::string& strValue, const std::any& anyObject)>;
  using GetIntAction =
      Master::Delegate<std::optional<int32_t>(const std::string& key, int32_t intValue, const std::string& strValue)>;
  using GetStringAction = Master::Delegate<std::optional<std::string>(const std::string& key, int32_t intValue,
                                                                      const std::string& strValue)>;
  using GetLongAction =
      Master::Delegate<std::optional<int64_t>(const std::string& key, int32_t intValue, const std::string& strValue)>;
  using GetFloatAction =
      Master::Delegate<std::optional<float>(const std::string& key, int32_t intValue, const std::string& strValue)>;
  // Answers a double so its type stays distinct from GetFloatAction (overloads pick by type).
  using GetDoubleAction =
      Master::Delegate<std::optional<double>(const std::string& key, int32_t intValue, const std::string& strValue)>;
  using GetObjectAction =
      Master::Delegate<std::any(const std::string& key, int32_t intValue, const std::string& strValue)>;
};

}  // namespace sdk
