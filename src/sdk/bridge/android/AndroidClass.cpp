/*
 * Turns the activity's JSON text into a table of native names held in shared state. build fills a
 * local descriptor and then replaces the state in one step, so the accessors give empty names
 * until it has run.
 */
#include "sdk/bridge/android/AndroidClass.h"

#include "core/base/SystemState.h"
#include "sdk/SdkLog.h"
#include "sdk/bridge/android/NativeRuntime.h"

namespace sdk::bridge {

namespace {

// Gives an empty name for a missing key, a non-string value or a parent that is not an object, so
// a partial descriptor does not throw.
std::string Name(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return {};
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

AndroidClass::Descriptor& AndroidClass::State() { return Master::SystemState::Of<Descriptor>(); }

void AndroidClass::build() {
  Descriptor d;
  d.jsonString = NativeRuntime::Current().CurrentActivityText().value_or("null");
  // The last argument turns parse exceptions off; malformed text gives a discarded value, which is
  // not an object and leaves parsed false.
  d.jObject = nlohmann::json::parse(d.jsonString, nullptr, false);
  d.parsed = d.jObject.is_object();
  if (d.parsed) {
    const auto bridge = d.jObject.value("bridge", nlohmann::json::object());
    const auto iLane = d.jObject.value("ILane", nlohmann::json::object());
    d.bridgeClass = Name(bridge, "clazz");
    d.bridgeInstance = Name(bridge, "instance");
    d.iLaneClass = Name(iLane, "clazz");
    for (CallShape shape : kCallShapes) {
      d.bridgeMethods[Index(shape)] = Name(bridge, CallShapeName(shape));
      d.iLaneMethods[Index(shape)] = Name(iLane, CallShapeName(shape));
    }
  }
  State() = std::move(d);
}

void AndroidClass::Log() {
  const Descriptor& d = State();
  if (d.parsed) {
    SdkLog::Log("clazz: ", d.jObject);
  } else {
    SdkLog::LogWarning(true, "clazz: ", d.jsonString);
  }
}

}  // namespace sdk::bridge
