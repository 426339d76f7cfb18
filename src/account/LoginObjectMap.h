// A name -> child map of a container's direct children; a dotted path ("pwdInput.viewBtn")
// walks into nested components.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace uitk {
class GComponent;
class GObject;
}  // namespace uitk

namespace account {

class LoginObjectMap {
 public:
  LoginObjectMap() = default;
  explicit LoginObjectMap(uitk::GComponent* container) { Init(container); }

  void Init(uitk::GComponent* container);
  // The child at `path`, or null.
  uitk::GObject* Get(std::string_view path) const;
  uitk::GComponent* GetCom(std::string_view path) const;

 private:
  std::map<std::string, uitk::GObject*, std::less<>> _children;
};

}  // namespace account
