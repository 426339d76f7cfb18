// Reads the Android bridge descriptor (the current activity's text, a JSON
// object) naming the native bridge class, its instance field and the native
// method names of each call shape, for both directions.
#pragma once

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/bridge/CallShape.h"

namespace sdk::bridge {

class AndroidClass {
 public:
  static void build();
  // Logs the descriptor as read so far: never built (no Android bridge), the raw text is empty.
  static void Log();

  static bool parsed() { return State().parsed; }
  static const std::string& _jsonString() { return State().jsonString; }
  static const nlohmann::json& jObject() { return State().jObject; }
  static const std::string& _BridgeClass() { return State().bridgeClass; }
  static const std::string& _BridgeInstance() { return State().bridgeInstance; }
  static const std::string& _ILaneClass() { return State().iLaneClass; }
  // Native method to call on the bridge object for a shape ("_BridgeOnMethod" ...).
  static const std::string& BridgeMethod(CallShape shape) { return State().bridgeMethods[Index(shape)]; }
  // Name under which the native side calls back for a shape ("_ILaneOnMethod" ...).
  static const std::string& ILaneMethod(CallShape shape) { return State().iLaneMethods[Index(shape)]; }

 private:
  // Kept in the system state.
  struct Descriptor {
    bool parsed = false;
    std::string jsonString;
    nlohmann::json jObject;
    std::string bridgeClass;
    std::string bridgeInstance;
    std::array<std::string, kCallShapeCount> bridgeMethods;
    std::string iLaneClass;
    std::array<std::string, kCallShapeCount> iLaneMethods;
  };
  static Descriptor& State();
  static std::size_t Index(CallShape shape) { return static_cast<std::size_t>(shape); }
};

}  // namespace sdk::bridge
