/*
 * Shows what a url points at inside the loader's box: an image's texture, a movie clip's first
 * frame or a live component. A new url clears the old content, loads the new and ends in
 * UpdateLayout, which works out scale and offset. A loaded component is tied to the loader through
 * _host and is not among any parent's children here, so stage changes, hit tests and disposal are
 * passed on to it by hand.
 */
#include "platform/uitk/GLoader.h"

#include <algorithm>

#include "platform/uitk/GComponent.h"
#include "platform/uitk/PackageItem.h"
#include "platform/uitk/UIPackage.h"

namespace uitk {

GLoader::GLoader() = default;

GLoader::~GLoader() {
  // Another holder may keep the component alive, so its link back must not outlive the loader.
  if (_content) _content->_host = nullptr;
}

void GLoader::url(std::string value) {
  if (value == _url) return;
  _url = std::move(value);
  LoadContent();
}

void GLoader::fill(FillType value) {
  _fill = value;
  UpdateLayout();
}

void GLoader::align(AlignType value) {
  _align = value;
  UpdateLayout();
}

void GLoader::verticalAlign(VertAlignType value) {
  _verticalAlign = value;
  UpdateLayout();
}

void GLoader::autoSize(bool value) {
  _autoSize = value;
  UpdateLayout();
}

void GLoader::shrinkOnly(bool value) {
  _shrinkOnly = value;
  UpdateLayout();
}

void GLoader::color(Color value) {
  _color = value;
  MarkChanged();
}

void GLoader::texture(TexturePtr value) {
  // _url stays as it is, so setting that same url afterwards returns early and keeps this texture.
  ClearContent();
  _texture = std::move(value);
  UpdateLayout();
}

GComponent* GLoader::component() const { return _content.get(); }

void GLoader::ClearContent() {
  if (_content) {
    // The component is told it leaves the stage before it is unlinked and disposed.
    if (onStage()) static_cast<GObject*>(_content.get())->NotifyStage(false);
    _content->_host = nullptr;
    _content->Dispose();
    _content.reset();
  }
  _texture.reset();
  MarkChanged();
}

void GLoader::LoadContent() {
  ClearContent();
  if (_url.empty()) {
    UpdateLayout();
    return;
  }
  PackageItem* item = UIPackage::GetItemByURL(_url);
  if (item == nullptr) {
    // An address outside the packages (a picture to fetch) is the owner's to fill in through texture().
    UpdateLayout();
    return;
  }
  if (item->type == PackageItemType::Image) {
    _texture = item->texture;
  } else if (item->type == PackageItemType::MovieClip) {
    if (!item->frames.empty()) {
      if (PackageItem* frame = item->owner->GetItem(item->frames.front())) _texture = frame->texture;
    }
  } else if (item->type == PackageItemType::Component) {
    GObjectPtr made = UIPackage::CreateObjectFromURL(_url);
    // An object that is not a component is dropped, leaving the loader empty.
    if (auto com = std::dynamic_pointer_cast<GComponent>(made)) {
      _content = std::move(com);
      _content->_host = this;
      if (onStage()) static_cast<GObject*>(_content.get())->NotifyStage(true);
    }
  }
  UpdateLayout();
}

void GLoader::UpdateLayout() {
  // SetSize below can come back through HandleSizeChanged; the flag stops that recursion.
  if (_updatingLayout) return;
  _updatingLayout = true;
  float cw = 0, ch = 0;
  if (_content) {
    cw = _content->sourceWidth() > 0 ? _content->sourceWidth() : _content->width();
    ch = _content->sourceHeight() > 0 ? _content->sourceHeight() : _content->height();
  } else if (_texture) {
    cw = static_cast<float>(_texture->width());
    ch = static_cast<float>(_texture->height());
  }
  // The box takes the content's size here, so the scale stays 1 and the fill type is not applied.
  if (_autoSize && cw > 0) SetSize(cw, ch);
  float sx = 1, sy = 1;
  const float w = width(), h = height();
  if (cw > 0 && ch > 0 && !_autoSize) {
    const float rx = w / cw, ry = h / ch;
    // For content of 100 by 50 in a box of 200 by 200, rx is 2 and ry is 4. Scale takes 2 and fits
    // it whole at 200 by 100; ScaleNoBorder takes 4 and covers the box at 400 by 200.
    switch (_fill) {
      case FillType::None: break;
      case FillType::Scale: sx = sy = std::min(rx, ry); break;
      case FillType::ScaleMatchHeight: sx = sy = ry; break;
      case FillType::ScaleMatchWidth: sx = sy = rx; break;
      case FillType::ScaleFree:
        sx = rx;
        sy = ry;
        break;
      case FillType::ScaleNoBorder: sx = sy = std::max(rx, ry); break;
    }
    if (_shrinkOnly) {
      sx = std::min(sx, 1.0f);
      sy = std::min(sy, 1.0f);
    }
  }
  const float dw = cw * sx, dh = ch * sy;
  // Offsets go negative when the content is larger than the box: 400 centred in 200 gives -100.
  float ox = 0, oy = 0;
  if (_align == AlignType::Center) ox = (w - dw) / 2;
  if (_align == AlignType::Right) ox = w - dw;
  if (_verticalAlign == VertAlignType::Middle) oy = (h - dh) / 2;
  if (_verticalAlign == VertAlignType::Bottom) oy = h - dh;
  _contentRect = {ox, oy, dw, dh};
  if (_content) {
    _content->SetScale(sx, sy);
    _content->SetXY(ox, oy);
  }
  MarkChanged();
  _updatingLayout = false;
}

void GLoader::HandleSizeChanged() { UpdateLayout(); }

void GLoader::NotifyStage(bool added) {
  GObject::NotifyStage(added);
  if (_content) static_cast<GObject*>(_content.get())->NotifyStage(added);
}

GObject* GLoader::HitTestTree(Vector2 local) {
  if (!internalVisible() || !touchable() || isDisposed()) return nullptr;
  if (_content) {
    GObject* content = _content.get();
    // The component is tried first, with the point taken into its own space; the loader's box is
    // the fallback.
    if (GObject* hit = content->HitTestTree(content->localTransform().Inverse().Apply(local))) return hit;
  }
  return HitTestLocal(local) ? this : nullptr;
}

void GLoader::Dispose() {
  if (isDisposed()) return;
  if (_content) {
    _content->_host = nullptr;
    _content->Dispose();
    _content.reset();
  }
  GObject::Dispose();
}

void GLoader::ConstructFromResource(const PackageItem* item) { GObject::ConstructFromResource(item); }

}  // namespace uitk
