// The narrow view of a native (Android) object or class the bridge needs:
// call a method by name, read a static field. Nothing implements it on Linux.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace sdk::bridge {

class NativeObject {
 public:
  virtual ~NativeObject() = default;
  // An empty std::any is a null answer.
  virtual std::any Call(const std::string& method, const std::vector<std::any>& args) = 0;
  virtual std::shared_ptr<NativeObject> GetStatic(const std::string& field) = 0;
};

}  // namespace sdk::bridge
