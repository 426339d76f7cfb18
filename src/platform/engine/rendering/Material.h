// A look shared by renderers: a name, a main colour and named number properties
// (for example "_StencilComp"). Materials are shared through std::shared_ptr; copying one
// (Material(other)) makes an independent material, as a per-object instance does.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/Color.h"

namespace engine {

using base::Color;

class Material {
 public:
  explicit Material(std::string name = "Default-Material", Color color = {}) : name_(std::move(name)), color_(color) {}
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  static std::shared_ptr<Material> Create(std::string name, Color color = {}) {
    return std::make_shared<Material>(std::move(name), color);
  }

  const std::string& name() const { return name_; }
  void name(std::string value) { name_ = std::move(value); }
  Color color() const { return color_; }
  void color(Color value) { color_ = value; }

  bool HasProperty(std::string_view property) const { return properties_.contains(property); }
  void SetFloat(std::string_view property, float value) { properties_.insert_or_assign(std::string(property), value); }
  float GetFloat(std::string_view property) const;
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
  int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }

 private:
  std::string name_;
  Color color_;
  std::map<std::string, float, std::less<>> properties_;
};

inline float Material::GetFloat(std::string_view property) const {
  const auto it = properties_.find(property);
  return it == properties_.end() ? 0.0f : it->second;
}

}  // namespace engine
