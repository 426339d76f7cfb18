// Shows what a url names: a package image (as a texture), a movie clip's frames or a whole
// component (as content), fitted into the box by its fill type. A texture can also be given
// directly (a picture fetched from the network).
#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Texture.h"

namespace uitk {

using base::Color;

class GLoader : public GObject {
 public:
  GLoader();
  ~GLoader() override;
  ObjectType type() const override { return ObjectType::Loader; }

  std::string url() const { return _url; }
  void url(std::string value);
  std::string icon() const override { return _url; }
  void icon(std::string value) override { url(std::move(value)); }
  FillType fill() const { return _fill; }
  void fill(FillType value);
  AlignType align() const { return _align; }
  void align(AlignType value);
  VertAlignType verticalAlign() const { return _verticalAlign; }
  void verticalAlign(VertAlignType value);
  // Takes the content's natural size.
  bool autoSize() const { return _autoSize; }
  void autoSize(bool value);
  bool shrinkOnly() const { return _shrinkOnly; }
  void shrinkOnly(bool value);
  Color color() const { return _color; }
  void color(Color value);

  // The shown picture (nullptr when the url names a component or nothing).
  TexturePtr texture() const { return _texture; }
  void texture(TexturePtr value);
  // The component made from the url, when it names one.
  GComponent* component() const;
  // Where the content sits inside the box (after fill and alignment), in the loader's space.
  Rect contentRect() const { return _contentRect; }

  void Dispose() override;
  void ConstructFromResource(const PackageItem* item) override;

 protected:
  GObject* HitTestTree(Vector2 local) override;
  void HandleSizeChanged() override;
  void NotifyStage(bool added) override;

 private:
  void LoadContent();
  void ClearContent();
  void UpdateLayout();

  std::string _url;
  FillType _fill = FillType::None;
  AlignType _align = AlignType::Left;
  VertAlignType _verticalAlign = VertAlignType::Top;
  bool _autoSize = false;
  bool _shrinkOnly = false;
  bool _updatingLayout = false;
  Color _color{1, 1, 1, 1};
  TexturePtr _texture;
  std::shared_ptr<GComponent> _content;
  Rect _contentRect;
};

}  // namespace uitk
