/*
 * Checks both directions of the Android bridge without a device. A fake runtime supplies a JSON
 * descriptor that names the native class and its methods. Calls made by the game land in a
 * recording object under those names, and calls from the native side are played through the
 * receiver's Invoke, which passes them to the registered handlers. The fixture installs the fake,
 * builds the descriptor and creates the receiver in that order, as each step needs the one before.
 * One test uses the plain SdkFixture instead, to show what happens with no activity.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "SdkFixture.h"
#include "sdk/bridge/android/AndroidBridge.h"
#include "sdk/bridge/android/AndroidCall.h"
#include "sdk/bridge/android/AndroidClass.h"
#include "sdk/bridge/android/IosClass.h"
#include "sdk/bridge/android/NativeRuntime.h"
#include "sdk/bridge/android/NativeValue.h"

namespace {

using sdk::SdkAction;
using sdk::bridge::AndroidBridge;
using sdk::bridge::AndroidCall;
using sdk::bridge::AndroidClass;
using sdk::bridge::NativeObject;
using sdk::bridge::NativeRuntime;
using sdk::bridge::NativeValue;
using sdktest::SdkFixture;

// Maps each call shape to a method name: "bridge" for calls from the game to the native side,
// "ILane" for calls coming back. The names differ from the shapes, as "nSet" does from "set", so
// code that ignored the descriptor would fail the tests.
constexpr const char* kDescriptor = R"({
  "bridge": {"clazz": "com.example.sdk.Bridge", "instance": "INSTANCE", "on": "nOn", "do": "nDo", "is": "nIs",
             "jump": "nJump", "set": "nSet", "getInt": "nGetInt", "getString": "nGetString",
             "getLong": "nGetLong", "getFloat": "nGetFloat", "getDouble": "nGetDouble", "getObject": "nGetObject"},
  "ILane": {"clazz": "com.example.sdk.ILane", "on": "onCall", "do": "doCall", "is": "isCall", "jump": "jumpCall",
            "set": "setCall", "getInt": "getIntCall", "getString": "getStringCall", "getLong": "getLongCall",
            "getFloat": "getFloatCall", "getDouble": "getDoubleCall", "getObject": "getObjectCall"}})";

// The native bridge object: records calls, answers per method.
class FakeBridgeObject final : public NativeObject {
 public:
  std::vector<std::pair<std::string, std::vector<std::any>>> calls;
  std::map<std::string, std::any> answers;
  std::any Call(const std::string& method, const std::vector<std::any>& args) override {
    calls.emplace_back(method, args);
    auto it = answers.find(method);
    // A method with no prepared answer gives an empty value, which plays the part of a null from
    // the native side.
    return it == answers.end() ? std::any() : it->second;
  }
  std::shared_ptr<NativeObject> GetStatic(const std::string&) override { return nullptr; }
};

// Plays the native class, whose one useful feature is a static field holding the bridge. The field
// name has to match "instance" in the descriptor.
class FakeClass final : public NativeObject {
 public:
  explicit FakeClass(std::shared_ptr<FakeBridgeObject> instance) : instance_(std::move(instance)) {}
  std::any Call(const std::string&, const std::vector<std::any>&) override { return {}; }
  std::shared_ptr<NativeObject> GetStatic(const std::string& field) override {
    return field == "INSTANCE" ? instance_ : nullptr;
  }

 private:
  std::shared_ptr<FakeBridgeObject> instance_;
};

class FakeNative final : public NativeRuntime {
 public:
  std::shared_ptr<FakeBridgeObject> bridge = std::make_shared<FakeBridgeObject>();
  std::optional<std::string> CurrentActivityText() override { return kDescriptor; }
  std::shared_ptr<NativeObject> FindClass(const std::string& name) override {
    // Each lookup makes a new class object, but they all share one bridge, so the recorded calls
    // collect in a single list. Other class names give null.
    return name == "com.example.sdk.Bridge" ? std::make_shared<FakeClass>(bridge) : nullptr;
  }
};

class AndroidBridgeTest : public SdkFixture {
 protected:
  // native has its initial value before this body runs. The runtime must be installed before
  // build() asks it for the descriptor, and the receiver's class name is known only after build().
  AndroidBridgeTest() {
    NativeRuntime::Install(native);
    AndroidClass::build();
    receiver = AndroidCall::Create(AndroidClass::_ILaneClass());
  }
  // Removes the fake, so a test that expects no activity does not find one left over from here.
  ~AndroidBridgeTest() override { NativeRuntime::Install(nullptr); }

  std::shared_ptr<FakeNative> native = std::make_shared<FakeNative>();
  std::shared_ptr<AndroidCall> receiver;
};

// Checks the Java class name as well as the value. An answer that is not boxed fails the test and
// gives a default T, and a boxed value of another C++ type makes the last cast throw.
template <class T>
T Unboxed(const std::any& value, const char* className) {
  const auto* boxed = std::any_cast<NativeValue>(&value);
  EXPECT_NE(boxed, nullptr);
  if (!boxed) return T{};
  EXPECT_EQ(boxed->className, className);
  return std::any_cast<T>(boxed->value);
}

TEST_F(SdkFixture, WithoutAnActivityTheDescriptorIsAForcedWarning) {
  // Ordinary logging is off, yet both warnings below must still appear.
  sdk::SdkTest::NeedLog(false);
  AndroidClass::Log();  // never read: the raw text is empty
  AndroidClass::build();
  AndroidClass::Log();  // no activity: the text is "null"
  EXPECT_EQ(ExactLines(engine::LogLevel::Warning, "UBridge:clazz: "), 1u);
  EXPECT_EQ(ExactLines(engine::LogLevel::Warning, "UBridge:clazz: null"), 1u);
  // Without a native side the Android bridge refuses to be made, while the iOS class just answers
  // null.
  EXPECT_THROW(AndroidBridge::Create(), std::runtime_error);
  EXPECT_EQ(sdk::bridge::IosClass::Create(), nullptr);
}

TEST_F(AndroidBridgeTest, DescriptorNamesAreReadAndLogged) {
  EXPECT_EQ(AndroidClass::_BridgeClass(), "com.example.sdk.Bridge");
  EXPECT_EQ(AndroidClass::BridgeMethod(sdk::bridge::CallShape::GetObject), "nGetObject");
  EXPECT_EQ(AndroidClass::ILaneMethod(sdk::bridge::CallShape::Jump), "jumpCall");
  AndroidClass::Log();
  // The descriptor is written with "bridge" first, but the logged text begins with "ILane": it is
  // written out anew from the parsed document, not copied.
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "UBridge:clazz: {\"ILane\""), 1u);
}

TEST_F(AndroidBridgeTest, CallsGoToTheNamedNativeMethods) {
  auto bridge = AndroidBridge::Create();
  // Construction hands the native side its callback receiver, unboxed.
  ASSERT_EQ(native->bridge->calls.size(), 1u);
  // These names refer into the list of calls, and a further recorded call may move its elements.
  // They are therefore used up before Set is called.
  const auto& [method, args] = native->bridge->calls[0];
  EXPECT_EQ(method, "nSet");
  EXPECT_EQ(std::any_cast<std::string>(args[0]), "game");
  // The cast throws unless the argument is the bare receiver pointer, so it also proves that no
  // box was put around it.
  EXPECT_EQ(std::any_cast<std::shared_ptr<AndroidCall>>(args[4]), AndroidCall::Get());

  bridge->Set("k", 1, true, "s", std::any(int64_t{5}));
  // The object comes fifth, after key, number, flag and string. Unlike the receiver above, a plain
  // 64-bit number is boxed as a Java Long.
  EXPECT_EQ(Unboxed<int64_t>(native->bridge->calls.back().second[4], "java.lang.Long"), 5);

  // One answer is boxed and the other is a bare number. Both forms have to be understood.
  native->bridge->answers["nIs"] = NativeValue::Box(true);
  native->bridge->answers["nGetInt"] = int32_t{12};
  EXPECT_TRUE(bridge->Is("sdkReady", 0, ""));
  EXPECT_EQ(bridge->GetInt("versionCode", 0, ""), 12);
  // A null native answer reads as the "no value" default.
  EXPECT_EQ(bridge->GetString("host", 0, ""), "");
  // The default depends on the type: an empty string above, -1 for a long.
  EXPECT_EQ(bridge->GetLong("ab_ntpTime", 0, ""), -1);
  bridge->Jump("market", "s", 3);
  const auto& jumpArgs = native->bridge->calls.back().second;
  EXPECT_EQ(native->bridge->calls.back().first, "nJump");
  EXPECT_EQ(std::any_cast<std::string>(jumpArgs[1]), "s");
  EXPECT_EQ(std::any_cast<int32_t>(jumpArgs[2]), 3);
}

// method is the name from the descriptor that the native side calls; shape is the name that the
// log line uses for it.
struct BadArgs {
  const char* method;
  std::vector<std::any> args;
  const char* shape;
};

TEST_F(AndroidBridgeTest, MalformedArgumentsAnswerTheDefaultAndLogAnError) {
  int handled = 0;
  receiver->actions().Add(SdkAction::IsAction(&handled, [&handled](const std::string&, int32_t, const std::string&) {
    ++handled;
    return std::optional<bool>(true);
  }));
  // The lists fail in different ways: too few arguments, a word where the number belongs, a number
  // as the key, or a number as the last string of getInt. A list of key and number alone is not
  // wrong for every shape, as the getString call in the next test shows.
  const std::vector<BadArgs> cases = {
      {"isCall", {}, "is"},
      {"isCall", {std::string("k")}, "is"},
      {"isCall", {std::string("k"), std::string("one")}, "is"},
      {"isCall", {int32_t{1}, int32_t{1}}, "is"},
      {"doCall", {std::string("k"), int32_t{1}}, "do"},
      {"jumpCall", {std::string("k"), std::string("s")}, "jump"},
      {"getIntCall", {std::string("k"), int32_t{1}, int32_t{2}}, "getInt"},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so the single error counted below belongs to this call.
    log.Clear();
    const std::any answer = receiver->Invoke(c.method, c.args);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, std::string("UBridge:AndroidCall.") + c.shape + "("), 1u) << c.method;
    EXPECT_TRUE(log.Contains(") parameter is invalid :")) << c.method;
    // The default follows the shape: 0 for getInt, nothing at all for do, and a boxed false for is
    // and jump.
    if (std::string(c.shape) == "getInt") {
      EXPECT_EQ(Unboxed<int32_t>(answer, "java.lang.Integer"), 0);
    } else if (std::string(c.shape) == "do") {
      EXPECT_FALSE(answer.has_value());
    } else {
      EXPECT_FALSE(Unboxed<bool>(answer, "java.lang.Boolean"));
    }
  }
  // The handler would have answered true, so this shows that malformed calls are turned away
  // before any handler is asked.
  EXPECT_EQ(handled, 0);
}

TEST_F(AndroidBridgeTest, TheFirstHandlerThatAnswersWins) {
  std::vector<std::string> asked;
  // Makes a handler that notes its name before answering, so asked also lists handlers that had no
  // answer to give.
  const auto handler = [&asked](const char* name, std::optional<std::string> answer) {
    return SdkAction::GetStringAction(name, [&asked, name, answer](const std::string&, int32_t, const std::string&) {
      asked.push_back(name);
      return answer;
    });
  };
  receiver->actions().Add(handler("none", std::nullopt));
  receiver->actions().Add(handler("first", std::string("x")));
  receiver->actions().Add(handler("second", std::string("y")));

  // The method name is matched without regard to case, the number may come boxed, and the closing
  // string may be left out.
  const std::any answer = receiver->Invoke("GETSTRINGCALL", {std::string("k"), NativeValue::Box(int32_t{1})});
  EXPECT_EQ(Unboxed<std::string>(answer, "java.lang.String"), "x");
  // Handlers are asked in the order they were added. An empty answer passes the question on, and
  // "x" ends the search, so "second" is not reached.
  EXPECT_EQ(asked, (std::vector<std::string>{"none", "first"}));
  EXPECT_TRUE(log.Contains("UBridge:Called[getString]:k--k,1=>x"));

  // With no answer at all the result is the empty default; objects pass unboxed.
  EXPECT_FALSE(receiver->Invoke("getObjectCall", {std::string("k"), int32_t{0}}).has_value());
  receiver->actions().Add(SdkAction::GetObjectAction(
      &asked, [](const std::string&, int32_t, const std::string&) { return std::any(int32_t{5}); }));
  // The cast to a plain int32_t would throw if the object had been put in a box.
  EXPECT_EQ(std::any_cast<int32_t>(receiver->Invoke("getObjectCall", {std::string("k"), int32_t{0}})), 5);
}

TEST_F(AndroidBridgeTest, NewsRunsEveryHandlerOfItsShape) {
  std::vector<std::string> seen;
  for (const char* name : {"a", "b"}) {
    receiver->actions().Add(
        SdkAction::OnAction(name, [&seen, name](const std::string& key, int32_t i, const std::string& s) {
          seen.push_back(std::string(name) + key + std::to_string(i) + "[" + s + "]");
        }));
  }
  receiver->Invoke("onCall", {std::string("ad_onAdShow"), int32_t{4}});
  receiver->Invoke("onCall", {std::any(), int32_t{4}});  // a null key answers at once
  // Both handlers run, since this shape has no answer that could stop the round. Each entry is
  // name, key, number and string: "a" + "ad_onAdShow" + "4" + "[]", where the omitted string
  // arrives empty.
  EXPECT_EQ(seen, (std::vector<std::string>{"aad_onAdShow4[]", "bad_onAdShow4[]"}));
  EXPECT_TRUE(log.Contains("UBridge:Called[on]:ad_onAdShow--ad_onAdShow,4"));
  // An unknown method name is an exception, unlike malformed arguments, which get a default answer
  // and a log line.
  EXPECT_THROW(receiver->Invoke("toString", {}), std::invalid_argument);
}

}  // namespace
