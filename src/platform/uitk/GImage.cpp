/*
 * Holds an image's texture, tint and flips, marks the object changed on each set, starts
 * untouchable and takes its first texture from the package item.
 */
#include "platform/uitk/GImage.h"

#include "platform/uitk/PackageItem.h"

namespace uitk {

GImage::GImage() { touchable(false); }

void GImage::color(Color value) {
  _color = value;
  MarkChanged();
}

void GImage::flip(bool fx, bool fy) {
  _flipX = fx;
  _flipY = fy;
  MarkChanged();
}

void GImage::texture(TexturePtr value) {
  _texture = std::move(value);
  MarkChanged();
}

void GImage::ConstructFromResource(const PackageItem* item) {
  GObject::ConstructFromResource(item);
  if (item != nullptr) texture(item->texture);
}

}  // namespace uitk
