// One item of a UI package: an image, a sound, a component or a movie clip, addressed as
// "ui://Package/Item" (by name or id).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/uitk/Texture.h"

namespace uitk {

class UIPackage;

enum class PackageItemType : uint8_t { Image, Sound, Component, MovieClip, Misc };

class PackageItem {
 public:
  UIPackage* owner = nullptr;
  PackageItemType type = PackageItemType::Misc;
  std::string id;
  std::string name;
  std::string file;        // file beside the description, for images, sounds and misc data
  std::string objectType;  // components: "", "Button", "Label", "ProgressBar", "Slider", "ComboBox", ...
  float width = 0;
  float height = 0;
  // Images: the decoded picture (nullptr when it could not be loaded: `broken`).
  TexturePtr texture;
  bool scale9 = false;
  float scale9Grid[4] = {0, 0, 0, 0};  // left, top, right, bottom insets
  // Sounds and misc: the raw bytes, or an object the loader returned.
  std::vector<uint8_t> bytes;
  void* object = nullptr;
  bool toolkitOwnsObject = false;
  // Movie clips: frame images (item ids or names of this package) and seconds per frame.
  std::vector<std::string> frames;
  float interval = 0.1f;
  bool swing = false;
  // Components: the description, read by the builder.
  nlohmann::json description;
  bool broken = false;

  // "ui://Package/Item".
  std::string url() const;
};

}  // namespace uitk
