/*
 * Receives calls from the native side by method name and answers them from registered handlers.
 * Invoke maps the name to a shape through the descriptor, Unpack turns the argument list into
 * typed fields, and Dispatch runs the handlers registered for that shape. Bad arguments or an
 * empty key end early with the shape's default answer, while an unknown name throws. The
 * descriptor must have been built before, because the names come from it.
 */
#include "sdk/bridge/android/AndroidCall.h"

#include <array>
#include <stdexcept>
#include <typeinfo>

#include "core/base/SystemState.h"
#include "core/base/TextCompare.h"
#include "sdk/SdkLog.h"
#include "sdk/SdkText.h"
#include "sdk/bridge/android/AndroidClass.h"
#include "sdk/bridge/android/NativeValue.h"

namespace sdk::bridge {

namespace {

// Indexed by the numeric value of CallShape, so the order here must follow the enum.
constexpr std::array<const char*, kCallShapeCount> kLabels = {
    "[on]:",        "[Do]:",      "[Is]:",       "[jump]:",      "[set]:",      "[getInt]:",
    "[getString]:", "[getLong]:", "[getFloat]:", "[getDouble]:", "[getObject]:"};

const char* Label(CallShape shape) { return kLabels[static_cast<size_t>(shape)]; }

// Builds the argument text for the log, unwrapping boxed values first: a key "a", a boxed 3 and a
// text "x" are joined with commas and no spaces.
std::string Join(const std::vector<std::any>& args) {
  std::string out;
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) out += ",";
    out += SdkText::Of(NativeValue::Unwrap(args[i]));
  }
  return out;
}

// Accepts the value plain or boxed, but only as exactly T. Throws std::invalid_argument for a
// missing or mistyped argument, which Invoke turns into a default answer.
template <class T>
T Required(const std::vector<std::any>& args, size_t index, const char* typeName) {
  if (index >= args.size()) throw std::invalid_argument("missing argument " + std::to_string(index));
  if (auto value = NativeValue::Unbox<T>(args[index])) return *value;
  throw std::invalid_argument("argument " + std::to_string(index) + " is not " + typeName);
}

// A missing or null text becomes empty.
std::string OptionalText(const std::vector<std::any>& args, size_t index) {
  // Only absence and null are forgiven; a present value of another type still throws through
  // Required.
  if (index >= args.size() || !NativeValue::Unwrap(args[index]).has_value()) return {};
  return Required<std::string>(args, index, "a string");
}

// Handlers in list order; the first that answers wins.
template <class D, class... A>
auto FirstAnswer(const std::vector<D>& handlers, const A&... args) {
  using R = decltype(std::declval<const D&>()(args...));
  // The size is read again on each pass and the handler is copied before the call, so a handler
  // that changes the list while running neither invalidates an iterator nor destroys the callable
  // being executed.
  for (size_t i = 0; i < handlers.size(); ++i) {
    const D handler = handlers[i];
    R answer = handler(args...);
    // An answer of false or 0 still counts as an answer and stops the search; only an empty result
    // moves on to the next handler.
    if (answer.has_value()) return answer;
  }
  return R{};
}

// Has no early exit on a result, unlike FirstAnswer, but an exception from one handler keeps the
// later ones from running.
template <class D, class... A>
void RunAll(const std::vector<D>& handlers, const A&... args) {
  for (size_t i = 0; i < handlers.size(); ++i) {
    const D handler = handlers[i];
    handler(args...);
  }
}

}  // namespace

std::shared_ptr<AndroidCall>& AndroidCall::_imp() { return Master::SystemState::Of<LastCreated>().receiver; }

// Replaces the remembered receiver. An earlier one lives on only while someone else, such as its
// bridge, still holds it.
std::shared_ptr<AndroidCall> AndroidCall::Create(const std::string& javaInterface) {
  _imp() = std::make_shared<AndroidCall>(javaInterface);
  return _imp();
}

std::any AndroidCall::Invoke(const std::string& methodName, const std::vector<std::any>& args) {
  const CallShape* match = nullptr;
  for (const CallShape& shape : kCallShapes) {
    const std::string& name = AndroidClass::ILaneMethod(shape);
    // Shapes the descriptor leaves unnamed have an empty name and are skipped, or an empty
    // methodName would match them. If two shapes share a name, the first in kCallShapes order
    // wins.
    if (!name.empty() && Master::EqualsIgnoreCase(name, methodName)) {
      match = &shape;
      break;
    }
  }
  if (!match) throw std::invalid_argument("No such proxy method: " + methodName);
  const CallShape shape = *match;

  // Joined before unpacking so that the error log can show the arguments even when they cannot be
  // unpacked.
  const std::string joined = Join(args);
  Unpacked in;
  try {
    in = Unpack(shape, args);
  } catch (const std::exception& e) {
    SdkLog::LogError(SdkText::ShortTypeName(typeid(*this)), ".", CallShapeName(shape), "(", joined,
                     ") parameter is invalid :", e.what());
    // The native caller gets a value of the type it expects instead of an exception. The try
    // covers unpacking only, so exceptions from handlers do reach the caller.
    return DefaultAnswer(shape);
  }
  // Without a key no handler runs and nothing is logged.
  if (in.key.empty()) return DefaultAnswer(shape);
  return Dispatch(shape, in, joined);
}

// Reads the arguments by position: key, integer, then a bool for Do and Set, then text, then an
// object for Set. Extra arguments are ignored.
AndroidCall::Unpacked AndroidCall::Unpack(CallShape shape, const std::vector<std::any>& args) {
  Unpacked in;
  if (args.empty()) throw std::invalid_argument("missing argument 0");
  // A null key is an empty key.
  if (NativeValue::Unwrap(args[0]).has_value()) in.key = Required<std::string>(args, 0, "a string");
  // Jump carries its text at index 1 and its integer at index 2, so it cannot share the path
  // below.
  if (shape == CallShape::Jump) {
    in.strValue = OptionalText(args, 1);
    in.intValue = Required<int32_t>(args, 2, "a 32-bit integer");
    return in;
  }
  in.intValue = Required<int32_t>(args, 1, "a 32-bit integer");
  // The index moves past the bool only where there is one: On reads its text at 2, whereas Set
  // reads the bool at 2, the text at 3 and the object at 4.
  size_t next = 2;
  if (shape == CallShape::Do || shape == CallShape::Set) in.boolValue = Required<bool>(args, next++, "a bool");
  in.strValue = OptionalText(args, next++);
  // The object is optional; when the list ends before it, anyObject stays empty.
  if (shape == CallShape::Set && next < args.size()) in.anyObject = NativeValue::Unwrap(args[next]);
  return in;
}

// On, Do and Set log before their handlers run and return an empty answer. The other shapes log
// afterwards, because their line includes the result.
std::any AndroidCall::Dispatch(CallShape shape, const Unpacked& in, const std::string& joined) {
  const std::string& k = in.key;
  const auto logged = [&](const auto& result) { SdkLog::Log("Called", Label(shape), k, "--", joined, "=>", result); };
  switch (shape) {
    case CallShape::On:
      SdkLog::Log("Called", Label(shape), k, "--", joined);
      RunAll(_actions.Of<SdkAction::OnAction>(), k, in.intValue, in.strValue);
      return {};
    case CallShape::Do:
      SdkLog::Log("Called", Label(shape), k, "--", joined);
      RunAll(_actions.Of<SdkAction::DoAction>(), k, in.intValue, in.boolValue, in.strValue);
      return {};
    case CallShape::Set:
      SdkLog::Log("Called", Label(shape), k, "--", joined);
      RunAll(_actions.Of<SdkAction::SetAction>(), k, in.intValue, in.boolValue, in.strValue, in.anyObject);
      return {};
    case CallShape::Is: {
      const bool r = FirstAnswer(_actions.Of<SdkAction::IsAction>(), k, in.intValue, in.strValue).value_or(false);
      logged(r);
      return NativeValue::Box(r);
    }
    case CallShape::Jump: {
      // Jump handlers take the text before the integer, matching the order on the wire.
      const bool r = FirstAnswer(_actions.Of<SdkAction::JumpAction>(), k, in.strValue, in.intValue).value_or(false);
      logged(r);
      return NativeValue::Box(r);
    }
    case CallShape::GetInt: {
      const int32_t r = FirstAnswer(_actions.Of<SdkAction::GetIntAction>(), k, in.intValue, in.strValue).value_or(0);
      logged(r);
      return NativeValue::Box(r);
    }
    case CallShape::GetString: {
      std::string r = FirstAnswer(_actions.Of<SdkAction::GetStringAction>(), k, in.intValue, in.strValue).value_or("");
      logged(r);
      return NativeValue::Box(std::move(r));
    }
    case CallShape::GetLong: {
      const int64_t r = FirstAnswer(_actions.Of<SdkAction::GetLongAction>(), k, in.intValue, in.strValue).value_or(0);
      logged(r);
      return NativeValue::Box(r);
    }
    case CallShape::GetFloat: {
      const float r = FirstAnswer(_actions.Of<SdkAction::GetFloatAction>(), k, in.intValue, in.strValue).value_or(0);
      logged(r);
      return NativeValue::Box(r);
    }
    case CallShape::GetDouble: {
      const double r = FirstAnswer(_actions.Of<SdkAction::GetDoubleAction>(), k, in.intValue, in.strValue).value_or(0);
      logged(r);
      return NativeValue::Box(r);
    }
    case CallShape::GetObject: {
      // Here the handler's result is itself a std::any, so an empty one means no answer. The
      // object goes back unboxed, unlike the typed results above.
      std::any r = FirstAnswer(_actions.Of<SdkAction::GetObjectAction>(), k, in.intValue, in.strValue);
      logged(r);
      return r;
    }
  }
  return {};
}

// Mirrors what Dispatch returns when no handler answers, so the native side sees the same typed
// value in both cases. On, Do, Set and GetObject get an empty answer.
std::any AndroidCall::DefaultAnswer(CallShape shape) {
  switch (shape) {
    case CallShape::Is:
    case CallShape::Jump: return NativeValue::Box(false);
    case CallShape::GetInt: return NativeValue::Box(int32_t{0});
    case CallShape::GetString: return NativeValue::Box(std::string());
    case CallShape::GetLong: return NativeValue::Box(int64_t{0});
    case CallShape::GetFloat: return NativeValue::Box(0.0f);
    case CallShape::GetDouble: return NativeValue::Box(0.0);
    default: return {};
  }
}

}  // namespace sdk::bridge
