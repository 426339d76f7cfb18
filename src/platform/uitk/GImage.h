// A package image, drawn stretched to the object's size and tinted by a colour.
#pragma once

#include "platform/base/Color.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Texture.h"

namespace uitk {

using base::Color;

class GImage : public GObject {
 public:
  GImage();
  ObjectType type() const override { return ObjectType::Image; }

  Color color() const { return _color; }
  void color(Color value);
  bool flipX() const { return _flipX; }
  bool flipY() const { return _flipY; }
  void flip(bool fx, bool fy);
  TexturePtr texture() const { return _texture; }
  void texture(TexturePtr value);

  void ConstructFromResource(const PackageItem* item) override;

 private:
  Color _color{1, 1, 1, 1};
  bool _flipX = false;
  bool _flipY = false;
  TexturePtr _texture;
};

}  // namespace uitk
