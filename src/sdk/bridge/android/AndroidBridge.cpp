/*
 * Sends typed calls to a native object by method name and turns its loosely typed answers back
 * into C++ values. Create has to come first: it loads the descriptor, finds the native instance,
 * makes the receiver for calls in the other direction and passes that receiver over with Set.
 * After that the typed methods funnel through Invoke, which picks the method name by shape, and
 * getters replace an unusable answer with a default.
 */
#include "sdk/bridge/android/AndroidBridge.h"

#include <stdexcept>

#include "sdk/SdkConst.h"
#include "sdk/bridge/android/AndroidClass.h"
#include "sdk/bridge/android/NativeRuntime.h"
#include "sdk/bridge/android/NativeValue.h"

namespace sdk::bridge {

namespace C = sdk::SdkConst;

std::unique_ptr<AndroidBridge> AndroidBridge::Create() {
  // Must run before the lookups below, since the class, instance and interface names are read from
  // the state it fills.
  AndroidClass::build();
  if (!AndroidClass::parsed()) throw std::runtime_error("no Android bridge descriptor");
  auto bridgeClass = NativeRuntime::Current().FindClass(AndroidClass::_BridgeClass());
  if (!bridgeClass) throw std::runtime_error("native bridge class not found: " + AndroidClass::_BridgeClass());
  auto bridgeObject = bridgeClass->GetStatic(AndroidClass::_BridgeInstance());
  if (!bridgeObject) throw std::runtime_error("native bridge instance missing: " + AndroidClass::_BridgeInstance());
  // The receiver becomes the last created one here, and the bridge shares ownership of it.
  std::unique_ptr<AndroidBridge> bridge(
      new AndroidBridge(bridgeObject, AndroidCall::Create(AndroidClass::_ILaneClass())));
  // The native side learns whom to call back.
  bridge->Set(C::GAME, 0, false, "", std::any(bridge->call));
  return bridge;
}

// The name is looked up in the descriptor state on each call, so a later AndroidClass::build()
// also affects bridges that already exist.
std::any AndroidBridge::Invoke(CallShape shape, const std::vector<std::any>& args) {
  return _androidJavaObject->Call(AndroidClass::BridgeMethod(shape), args);
}

void AndroidBridge::On(const std::string& key, int32_t intValue, const std::string& strValue) {
  Invoke(CallShape::On, {key, intValue, strValue});
}

void AndroidBridge::Do(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue) {
  Invoke(CallShape::Do, {key, intValue, boolValue, strValue});
}

bool AndroidBridge::Is(const std::string& key, int32_t intValue, const std::string& strValue) {
  // An empty answer or one of another type counts as false; an int32_t 1, for example, is not read
  // as true.
  return NativeValue::Unbox<bool>(Invoke(CallShape::Is, {key, intValue, strValue})).value_or(false);
}

// Jump passes the text before the integer, the reverse of the other shapes, and
// AndroidCall::Unpack expects the same order.
bool AndroidBridge::Jump(const std::string& key, const std::string& strValue, int32_t intValue) {
  return NativeValue::Unbox<bool>(Invoke(CallShape::Jump, {key, strValue, intValue})).value_or(false);
}

void AndroidBridge::Set(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
                        const std::any& anyObject) {
  // Only the free-form object is boxed here; the other arguments travel as plain values.
  Invoke(CallShape::Set, {key, intValue, boolValue, strValue, NativeValue::Box(anyObject)});
}

int32_t AndroidBridge::GetInt(const std::string& key, int32_t intValue, const std::string& strValue) {
  return NativeValue::Unbox<int32_t>(Invoke(CallShape::GetInt, {key, intValue, strValue})).value_or(C::DEFAULT_INT);
}

std::string AndroidBridge::GetString(const std::string& key, int32_t intValue, const std::string& strValue) {
  return NativeValue::Unbox<std::string>(Invoke(CallShape::GetString, {key, intValue, strValue}))
      .value_or(C::DEFAULT_STRING);
}

int64_t AndroidBridge::GetLong(const std::string& key, int32_t intValue, const std::string& strValue) {
  // Unbox matches the exact type and never widens, so an int32_t answer of 5 gives DEFAULT_LONG,
  // not 5.
  return NativeValue::Unbox<int64_t>(Invoke(CallShape::GetLong, {key, intValue, strValue})).value_or(C::DEFAULT_LONG);
}

float AndroidBridge::GetFloat(const std::string& key, int32_t intValue, const std::string& strValue) {
  return NativeValue::Unbox<float>(Invoke(CallShape::GetFloat, {key, intValue, strValue})).value_or(C::DEFAULT_FLOAT);
}

double AndroidBridge::GetDouble(const std::string& key, int32_t intValue, const std::string& strValue) {
  return NativeValue::Unbox<double>(Invoke(CallShape::GetDouble, {key, intValue, strValue}))
      .value_or(C::DEFAULT_DOUBLE);
}

std::any AndroidBridge::GetObject(const std::string& key, int32_t intValue, const std::string& strValue) {
  // The answer is handed on untouched: it may be empty, or still be a NativeValue that the caller
  // has to unwrap.
  return Invoke(CallShape::GetObject, {key, intValue, strValue});
}

}  // namespace sdk::bridge
