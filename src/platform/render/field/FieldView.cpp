/*
 * Turns the running scene into a flat top-down picture, rebuilding its draw lists from the live
 * objects on each frame. Draw first collects visible shapes and UI elements, then fits the
 * world-to-pixel mapping to them, and only then paints, since every position and size on the
 * ground depends on that mapping. Shapes come first, then images, then text, so labels stay
 * readable. The lists hold plain pointers into the scene and are refilled at the start of the next
 * Draw. Font handles and shape pictures persist between frames.
 */
#include "platform/render/field/FieldView.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/detail/ObjectRegistry.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/Frame.h"
#include "platform/render/field/FieldFonts.h"

namespace render {
namespace {

using base::Color;
using base::Vector3;

constexpr Color kSlate{0x5B / 255.0f, 0x6B / 255.0f, 0x82 / 255.0f, 1};
constexpr Color kHealth{0x3F / 255.0f, 0xA3 / 255.0f, 0x4D / 255.0f, 1};
constexpr Color kHealthTrack{0x6E / 255.0f, 0x1A / 255.0f, 0x14 / 255.0f, 1};
constexpr Color kOutline{0x10 / 255.0f, 0x10 / 255.0f, 0x10 / 255.0f, 1};
// Filled images take this height whatever their rect says; the default width below applies only
// when the rect has none.
constexpr float kBarHeight = 8;
constexpr float kDefaultBarWidth = 64;
constexpr int kMinFontSize = 28;

Color Darker(Color c) { return {c.r * 0.45f, c.g * 0.45f, c.b * 0.45f, c.a}; }
bool IsWhite(Color c) { return c.r == 1 && c.g == 1 && c.b == 1; }

// The shape's footprint on the ground, in world units: centre x/z and half sizes.
struct Footprint {
  float x, z, halfX, halfZ;
  bool round;
};

// Projects the collider's world-space size onto x/z. A capsule lying along x (direction 0) or z
// (direction 2) is stretched on that axis; an upright one shows only its radius.
Footprint ColliderFootprint(const engine::Collider& collider) {
  const engine::Transform* t = collider.transform();
  const Vector3 c = t->TransformPoint(collider.center());
  const engine::ColliderSize s = collider.WorldSize(t->lossyScale());
  switch (s.shape) {
    case engine::ColliderShape::Box: return {c.x, c.z, s.halfExtents.x, s.halfExtents.z, false};
    case engine::ColliderShape::Sphere: return {c.x, c.z, s.radius, s.radius, true};
    case engine::ColliderShape::Capsule: {
      // The half length is at least the radius: height 1 with radius 0.8 gives 0.8, not 0.5, so
      // the footprint does not become narrower than the capsule's round ends.
      const float half = std::max(s.height / 2, s.radius);
      return {c.x, c.z, s.direction == 0 ? half : s.radius, s.direction == 2 ? half : s.radius, true};
    }
  }
  return {c.x, c.z, 0.5f, 0.5f, false};
}

bool HasRoundCollider(const engine::GameObject& object) {
  return object.GetComponent<engine::SphereCollider>() != nullptr ||
         object.GetComponent<engine::CapsuleCollider>() != nullptr;
}

Footprint RendererFootprint(const engine::Renderer& renderer) {
  const engine::Bounds b = renderer.bounds();
  return {b.center.x, b.center.z, b.size.x / 2, b.size.z / 2, HasRoundCollider(*renderer.gameObject())};
}

const engine::Canvas* CanvasOf(const engine::Graphic& g) { return g.canvas(); }

}  // namespace

FieldView::FieldView(FieldViewOptions options) : _options(options) {}
// Defined here, where FieldFonts is a complete type, because the header only forward-declares it
// and unique_ptr needs the full type to delete it.
FieldView::~FieldView() = default;

// Gathers at most one shape per active object, plus its enabled graphics that have a canvas.
// Without a current Runtime both lists stay empty, and the picture is just the ground.
void FieldView::Collect() {
  _drawables.clear();
  _graphics.clear();
  if (!engine::Runtime::HasCurrent()) return;
  int order = 0;
  for (const auto& object : engine::Runtime::Current().objects().objects()) {
    if (object == nullptr || !object->activeInHierarchy()) continue;
    const engine::Renderer* renderer = nullptr;
    for (const auto& component : object->components()) {
      const engine::Component* c = component.get();
      if (const auto* r = dynamic_cast<const engine::Renderer*>(c)) {
        // The first enabled renderer wins, but the loop goes on because later components may still
        // be graphics.
        if (r->enabled() && renderer == nullptr) renderer = r;
      } else if (const auto* g = dynamic_cast<const engine::Graphic*>(c)) {
        if (g->enabled() && g->canvas() != nullptr) _graphics.push_back(g);
      }
    }
    if (renderer != nullptr) {
      _drawables.push_back({renderer, nullptr, renderer->bounds().center.y, order++});
      continue;
    }
    // A collider with nothing drawn for it is shown as its volume.
    for (const auto& component : object->components()) {
      if (const auto* col = dynamic_cast<const engine::Collider*>(component.get()); col && col->inWorld()) {
        _drawables.push_back({nullptr, col, col->transform()->position().y, order++});
        break;
      }
    }
  }
  // Lower things first; the renderer's sorting order before height, then creation order
  // (std::sort with that last key: stable_sort would take a buffer every frame).
  std::sort(_drawables.begin(), _drawables.end(), [](const Shape& a, const Shape& b) {
    // Bare colliders count as sorting order 0, so they mix with default renderers by height. The
    // unique order value settles ties and keeps overlaps from flickering between frames.
    const int sa = a.renderer ? a.renderer->sortingOrder() : 0;
    const int sb = b.renderer ? b.renderer->sortingOrder() : 0;
    if (sa != sb) return sa < sb;
    if (a.height != b.height) return a.height < b.height;
    return a.order < b.order;
  });
}

void FieldView::Fit(const Frame& frame) {
  float minX = _options.minX, maxX = _options.maxX, minZ = _options.minZ, maxZ = _options.maxZ;
  float margin = 0;
  // An empty or reversed range on either axis discards the whole given area and fits the shapes
  // instead. The margin applies only in this case; an explicit area uses the full frame.
  if (minX >= maxX || minZ >= maxZ) {
    minX = minZ = std::numeric_limits<float>::max();
    maxX = maxZ = std::numeric_limits<float>::lowest();
    for (const Shape& s : _drawables) {
      const Footprint f = s.renderer ? RendererFootprint(*s.renderer) : ColliderFootprint(*s.collider);
      minX = std::min(minX, f.x - f.halfX);
      maxX = std::max(maxX, f.x + f.halfX);
      minZ = std::min(minZ, f.z - f.halfZ);
      maxZ = std::max(maxZ, f.z + f.halfZ);
    }
    // With no shapes the extreme start values would remain, so a 2 x 2 area around the world
    // origin stands in.
    if (_drawables.empty()) minX = minZ = -1, maxX = maxZ = 1;
    margin = _options.marginPx;
  }
  // The lower limit avoids dividing by zero when everything lies on one line.
  const float spanX = std::max(maxX - minX, 1e-3f);
  const float spanZ = std::max(maxZ - minZ, 1e-3f);
  // At least one usable pixel remains even when the margins exceed the frame, which keeps the
  // scale positive.
  const float usableW = std::max(1.0f, static_cast<float>(frame.width) - 2 * margin);
  const float usableH = std::max(1.0f, static_cast<float>(frame.height) - 2 * margin);
  _mapping.scale = std::min(usableW / spanX, usableH / spanZ);
  // Centred in the frame.
  const float cx = (minX + maxX) / 2, cz = (minZ + maxZ) / 2;
  _mapping.originX = frame.width / 2.0f - cx * _mapping.scale;
  // Added rather than subtracted because pixel y grows downwards while world z grows upwards.
  _mapping.originY = frame.height / 2.0f + cz * _mapping.scale;
}

void FieldView::Draw(Frame& frame) {
  _shapes = _bars = _labels = 0;
  Collect();
  Fit(frame);
  // The ground covers the frame: a clear, not a blended fill.
  frame.painter.Clear(_options.ground);
  for (const Shape& s : _drawables) DrawShape(frame, s);
  // Bars and blocks under the labels.
  for (const auto* g : _graphics) {
    if (dynamic_cast<const engine::Text*>(g) == nullptr) DrawGraphic(frame, *g);
  }
  for (const auto* g : _graphics) {
    if (dynamic_cast<const engine::Text*>(g) != nullptr) DrawGraphic(frame, *g);
  }
}

void FieldView::DrawShape(Frame& frame, const Shape& shape) {
  const Footprint f = shape.renderer ? RendererFootprint(*shape.renderer) : ColliderFootprint(*shape.collider);
  // Tiny or very distant shapes keep at least 2 pixels per side, so they do not vanish.
  const float w = std::max(2.0f, 2 * f.halfX * _mapping.scale);
  const float h = std::max(2.0f, 2 * f.halfZ * _mapping.scale);
  const SDL_FRect r{_mapping.ToX(f.x) - w / 2, _mapping.ToY(f.z) - h / 2, w, h};
  // A round footprint gets half its shorter side, making a disc or a pill. A box gets a quarter of
  // it, capped at 6: a 40 x 16 box has corners of 4.
  const float radius = f.round ? std::min(w, h) / 2 : std::min(6.0f, std::min(w, h) / 4);
  ++_shapes;
  if (shape.renderer != nullptr) {
    const auto& material = shape.renderer->sharedMaterial();
    const Color fill = material ? material->color() : kSlate;
    // Outlines scale with the shape: a large unit (a boss) gets a heavier one.
    const float outline = fill.a >= 0.99f ? std::clamp(std::min(w, h) / 12, 1.0f, 6.0f) : 0.0f;
    // Whole pixels, so a cached picture of the shape lands where the shape would.
    const SDL_FRect snapped{std::round(r.x), std::round(r.y), std::round(w), std::round(h)};
    // The cache gives nullptr for sides above its limit or when a texture cannot be made; the
    // direct fill and stroke below cover both cases. Radius and outline are rounded as well, so
    // nearly equal shapes share one picture.
    if (SDL_Texture* picture = _pictures.Get(frame.painter.renderer(), static_cast<int>(snapped.w),
                                             static_cast<int>(snapped.h), static_cast<int>(std::round(radius)),
                                             static_cast<int>(std::round(outline)), fill, Darker(fill))) {
      frame.painter.DrawTexture(picture, nullptr, snapped, Rgba8{});
      return;
    }
    frame.painter.FillRoundedRect(r, radius, Rgba8::From(fill));
    // The outline width is zero for translucent fills. For opaque ones it is a twelfth of the
    // shorter side, held to 1..6 pixels: 36 gives 3, and 96 would give 8 but is capped at 6.
    if (outline > 0) frame.painter.StrokeRoundedRect(r, radius, outline, Rgba8::From(Darker(fill)));
    return;
  }
  if (shape.collider->isTrigger()) {
    frame.painter.FillRoundedRect(r, radius, Rgba8::From({1, 1, 1, 0.18f}));
  } else {
    frame.painter.StrokeRoundedRect(r, radius, 2, Rgba8::From(kSlate));
  }
}

void FieldView::DrawGraphic(Frame& frame, const engine::Graphic& graphic) {
  const engine::Canvas* canvas = CanvasOf(graphic);
  const engine::Rect& rect = graphic.rect();
  const auto* image = dynamic_cast<const engine::Image*>(&graphic);
  const auto* text = dynamic_cast<const engine::Text*>(&graphic);

  // The element's box in pixels (top-left origin); w/h 0 = size from its content.
  float cx = 0, cy = 0, w = rect.width, h = rect.height;
  // World-space elements are placed by their transform, and their size is used as pixels without
  // the field's scale, so bars and labels do not shrink when the view covers more ground.
  if (canvas->renderMode() == engine::RenderMode::WorldSpace) {
    const Vector3 p = graphic.transform()->position();
    cx = _mapping.ToX(p.x);
    cy = _mapping.ToY(p.z);
  } else {
    // A screen element has no position other than its rect, so an empty one cannot be placed.
    if (rect.empty()) return;
    cx = rect.x + rect.width / 2;
    // Flips the bottom-left origin to the frame's top-left: in a 1920-high frame, a rect at y 100
    // with height 40 is centred at 1920 - 120 = 1800.
    cy = static_cast<float>(frame.height) - (rect.y + rect.height / 2);
  }

  if (image != nullptr) {
    if (image->type() == engine::Image::Type::Filled) {
      if (w <= 0) w = kDefaultBarWidth;
      h = kBarHeight;
      const SDL_FRect track{cx - w / 2, cy - h / 2, w, h};
      frame.painter.FillRect(track, Rgba8::From(kHealthTrack));
      // Pure white is taken to mean that no tint was chosen and becomes health green; any other
      // colour is kept.
      const Color fill = IsWhite(image->color()) ? kHealth : image->color();
      if (image->fillMethod() == engine::Image::FillMethod::Vertical) {
        // Vertical bars fill from the bottom: at 0.25 the 8-pixel bar has 2 filled pixels,
        // starting 6 below the track's top. Other fill methods grow from the left.
        const float filled = h * image->fillAmount();
        frame.painter.FillRect({track.x, track.y + h - filled, w, filled}, Rgba8::From(fill));
      } else {
        frame.painter.FillRect({track.x, track.y, w * image->fillAmount(), h}, Rgba8::From(fill));
      }
      ++_bars;
    } else if (w > 0 && h > 0) {
      // A plain image has no default size, so one without a positive width and height draws
      // nothing and is not counted.
      frame.painter.FillRoundedRect({cx - w / 2, cy - h / 2, w, h}, 4, Rgba8::From(image->color()));
      ++_bars;
    }
    return;
  }
  if (text == nullptr || text->text().empty()) return;
  // Fonts are started only when the first non-empty label appears, so a scene without text does
  // not load the font library.
  if (!_fonts) _fonts = std::make_unique<FieldFonts>();
  TTF_Font* font = _fonts->Get(std::max(kMinFontSize, text->fontSize()));
  if (font == nullptr) return;
  const TextPicture& run = frame.texts.Get(font, text->text());
  if (run.texture == nullptr) return;
  // Centred using the rendered text's size, not the rect's, and rounded so the glyphs are not
  // resampled between pixels.
  const SDL_FRect at{std::round(cx - run.width / 2.0f), std::round(cy - run.height / 2.0f),
                     static_cast<float>(run.width), static_cast<float>(run.height)};
  // A 2 px dark outline: the run drawn dark around its place, then in its colour on top.
  const Rgba8 dark = Rgba8::From(kOutline, text->color().a);
  for (int dx = -2; dx <= 2; dx += 2) {
    for (int dy = -2; dy <= 2; dy += 2) {
      // Skips the centre, leaving eight dark copies at offsets of -2, 0 and 2; the coloured run
      // covers that place afterwards.
      if (dx == 0 && dy == 0) continue;
      frame.painter.DrawTexture(run.texture, nullptr, {at.x + dx, at.y + dy, at.w, at.h}, dark);
    }
  }
  frame.painter.DrawTexture(run.texture, nullptr, at, Rgba8::From(text->color()));
  ++_labels;
}

}  // namespace render
