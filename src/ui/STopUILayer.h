// The always-on-top container of tips and overlays: root-sized, sorting order 1000 on the UI
// root, with named child layers made on first use.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/uitk/GComponent.h"

namespace Master {

class STopUILayer : public uitk::GComponent {
 public:
  static constexpr const char* kName = "UITopLayer";
  static constexpr int32_t kSortingOrder = 1000;

  // Made on first use on the current UI root (again when that root or the layer has gone);
  // null when there is no UI root.
  static STopUILayer* instance();
  // Whether a live top layer exists (nothing is made).
  static bool exists();

  // The named layer, made on first use: root-sized, following the top layer, not opaque.
  uitk::GComponent* GetLayer(std::string_view layerName);
  uitk::GComponent* operator[](std::string_view layerName) { return GetLayer(layerName); }
  uitk::GComponent* SetLayerOrder(std::string_view layerName, int32_t order);

 private:
  std::map<std::string, std::weak_ptr<uitk::GComponent>, std::less<>> _layers;
};

}  // namespace Master
