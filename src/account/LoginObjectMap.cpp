#include "account/LoginObjectMap.h"

#include "platform/uitk/GComponent.h"

namespace account {

void LoginObjectMap::Init(uitk::GComponent* container) {
  _children.clear();
  if (!container) return;
  for (const auto& child : container->children()) _children.emplace(child->name(), child.get());
}

uitk::GObject* LoginObjectMap::Get(std::string_view path) const {
  const size_t dot = path.find('.');
  auto it = _children.find(path.substr(0, dot));
  if (it == _children.end()) return nullptr;
  if (dot == std::string_view::npos) return it->second;
  uitk::GComponent* nested = it->second->asCom();
  return nested ? nested->GetChildByPath(path.substr(dot + 1)) : nullptr;
}

uitk::GComponent* LoginObjectMap::GetCom(std::string_view path) const {
  uitk::GObject* found = Get(path);
  return found ? found->asCom() : nullptr;
}

}  // namespace account
