// The callback receiver the native side calls into (the interface named by
// "ILane"): unpacks the native arguments, runs the handlers of that shape and
// boxes the first answer for the native side.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "sdk/bridge/ActionLists.h"
#include "sdk/bridge/CallShape.h"

namespace sdk::bridge {

class AndroidCall {
 public:
  explicit AndroidCall(std::string javaInterface) : _javaInterface(std::move(javaInterface)) {}

  // A new receiver, also remembered as the last created.
  static std::shared_ptr<AndroidCall> Create(const std::string& javaInterface);
  static std::shared_ptr<AndroidCall> Get() { return _imp(); }

  // Entry point of the native side. Throws std::invalid_argument for a method no shape is named after.
  std::any Invoke(const std::string& methodName, const std::vector<std::any>& args);

  ActionLists& actions() { return _actions; }
  const std::string& javaInterface() const { return _javaInterface; }

 private:
  struct Unpacked {
    std::string key;
    int32_t intValue = 0;
    bool boolValue = false;
    std::string strValue;
    std::any anyObject;
  };
  static Unpacked Unpack(CallShape shape, const std::vector<std::any>& args);
  std::any Dispatch(CallShape shape, const Unpacked& in, const std::string& joinedArgs);
  static std::any DefaultAnswer(CallShape shape);

  std::string _javaInterface;
  ActionLists _actions;
  struct LastCreated {
    std::shared_ptr<AndroidCall> receiver;
  };
  // The receiver created last, kept in the system state.
  static std::shared_ptr<AndroidCall>& _imp();
};

}  // namespace sdk::bridge
