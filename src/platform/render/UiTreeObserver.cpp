/*
 * Walks a tree of toolkit objects depth first and turns each visible one into painter calls.
 * Transform, alpha and grayed state pass down by value, so a parent affects its whole subtree
 * while siblings cannot affect each other. Shapes and pictures are reduced to a screen box, and
 * text goes run by run through the frame's text cache. A component clips and shifts its children
 * before the walk continues into them, and a focused text input gets a border and a caret on top
 * of its text.
 */
#include "platform/render/UiTreeObserver.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Frame.h"
#include "platform/uitk/FontLibrary.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GImage.h"
#include "platform/uitk/GLoader.h"
#include "platform/uitk/GMovieClip.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/GTextField.h"
#include "platform/uitk/GTextInput.h"
#include "platform/uitk/PackageItem.h"
#include "platform/uitk/Stage.h"

namespace render {
namespace {

using uitk::Matrix2D;
using uitk::Vector2;

Matrix2D Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }

// The length of the pair (a, b), so 3 and 4 give 5. It is never negative: a mirrored axis reports
// the same scale as a plain one.
float ScaleX(const Matrix2D& m) { return std::hypot(m.a, m.b); }
float ScaleY(const Matrix2D& m) { return std::hypot(m.c, m.d); }
// Skew counts as well, since either off-diagonal term is enough; the tolerance absorbs float
// rounding.
bool Rotated(const Matrix2D& m) { return std::fabs(m.b) > 1e-4f || std::fabs(m.c) > 1e-4f; }
double Degrees(const Matrix2D& m) { return std::atan2(m.b, m.a) * 180.0 / M_PI; }

// The screen box of (x, y, w, h) in the space of `m`. With rotation: the box of the same size
// about the transformed centre (drawn rotated where the primitive allows).
SDL_FRect Box(const Matrix2D& m, float x, float y, float w, float h) {
  if (!Rotated(m)) {
    const Vector2 p0 = m.Apply({x, y});
    const Vector2 p1 = m.Apply({x + w, y + h});
    // A negative scale swaps the corners, so the smaller one becomes the origin. With x scaled by
    // -1 and moved to 50, a width of 10 gives corners 50 and 40, hence x 40 and width 10.
    return {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
  }
  const Vector2 c = m.Apply({x + w / 2, y + h / 2});
  const float sw = w * ScaleX(m);
  const float sh = h * ScaleY(m);
  return {c.x - sw / 2, c.y - sh / 2, sw, sh};
}

Rgba8 Tint(base::Color c, float alpha, bool grayed) { return Rgba8::From(grayed ? Grayed(c) : c, alpha); }

void DrawPicture(Frame& frame, const uitk::TexturePtr& texture, const uitk::PackageItem* item, const Matrix2D& m,
                 const SDL_FRect& box, base::Color color, float alpha, bool grayed) {
  // Nothing is drawn until the texture has a surface, as the image cache builds its picture from
  // that surface.
  if (!texture || texture->surface() == nullptr) return;
  const Picture& picture = frame.images.FromSurface(texture->surface(), texture, grayed);
  if (picture.texture == nullptr) return;
  // A grayed picture carries its look in its pixels; the tint only fades it.
  const Rgba8 tint =
      Rgba8::From(grayed ? base::Color{Grayed(color).r, Grayed(color).g, Grayed(color).b, color.a} : color, alpha);
  if (item != nullptr && item->scale9 && !Rotated(m)) {
    const int left = static_cast<int>(item->scale9Grid[0]);
    const int top = static_cast<int>(item->scale9Grid[1]);
    const int right = static_cast<int>(item->scale9Grid[2]);
    const int bottom = static_cast<int>(item->scale9Grid[3]);
    // The item's grid holds border sizes in the order left, top, right, bottom, while the painter
    // wants the middle as a rectangle. A picture 100 wide with borders 20 and 30 gives x 20 and
    // width 50.
    const SDL_Rect grid{left, top, picture.width - left - right, picture.height - top - bottom};
    frame.painter.DrawNineSlice(picture.texture, picture.width, picture.height, grid, box,
                                std::min(ScaleX(m), ScaleY(m)), tint, picture.pixels);
    return;
  }
  if (Rotated(m)) {
    frame.painter.DrawTextureRotated(picture.texture, box, Degrees(m), tint);
  } else {
    frame.painter.DrawTexture(picture.texture, nullptr, box, tint);
  }
}

}  // namespace

UiTreeObserver::UiTreeObserver(uitk::Stage& stage) : _stage(&stage) {}
UiTreeObserver::UiTreeObserver(std::weak_ptr<uitk::GObject> object) : _object(std::move(object)) {}

void UiTreeObserver::Draw(Frame& frame) {
  // The count starts again each frame, before any early return, so a vanished object reports zero.
  _drawn = 0;
  if (_stage != nullptr) {
    if (uitk::GRoot* root = _stage->root()) DrawObject(frame, *root, Matrix2D{}, Look{});
    return;
  }
  // The lock keeps the object alive for the whole draw; an object that has ended or been disposed
  // of draws nothing.
  auto object = _object.lock();
  if (!object || object->isDisposed()) return;
  Matrix2D parent{};
  Look look;
  // Starting from the parent's accumulated state puts the object where the full tree would. Its
  // own transform and alpha are left out here because DrawObject applies them, and they must count
  // only once.
  if (uitk::GComponent* up = object->parent()) {
    parent = up->globalTransform();
    look.alpha = up->effectiveAlpha();
    look.grayed = up->effectiveGrayed();
  }
  DrawObject(frame, *object, parent, look);
}

void UiTreeObserver::DrawObject(Frame& frame, uitk::GObject& object, const Matrix2D& parent, Look look) {
  if (!object.internalVisible() || object.isDisposed()) return;
  // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. At zero the whole subtree is
  // skipped and not counted.
  look.alpha *= object.alpha();
  look.grayed = look.grayed || object.grayed();
  if (look.alpha <= 0.0f) return;
  // The local transform applies first, then the parent's, so positions are relative to the parent.
  const Matrix2D m = parent * object.localTransform();
  const float w = object.width();
  const float h = object.height();
  ++_drawn;

  switch (object.type()) {
    case uitk::ObjectType::Graph: {
      auto& graph = static_cast<uitk::GGraph&>(object);
      const SDL_FRect box = Box(m, 0, 0, w, h);
      // The painter takes radius and line width in target pixels. The smaller scale keeps them
      // even under unequal scaling: a radius of 10 at scales 2 and 3 becomes 20.
      const float scale = std::min(ScaleX(m), ScaleY(m));
      float radius = 0;
      switch (graph.shape()) {
        case uitk::GraphShape::Empty: break;
        case uitk::GraphShape::Rect: break;
        case uitk::GraphShape::RoundRect: radius = graph.cornerRadius() * scale; break;
        case uitk::GraphShape::Ellipse: radius = std::min(box.w, box.h) / 2; break;
      }
      if (graph.shape() == uitk::GraphShape::Empty) break;
      frame.painter.FillRoundedRect(box, radius, Tint(graph.fillColor(), look.alpha, look.grayed));
      if (graph.lineSize() > 0) {
        frame.painter.StrokeRoundedRect(box, radius, graph.lineSize() * scale,
                                        Tint(graph.lineColor(), look.alpha, look.grayed));
      }
      break;
    }
    case uitk::ObjectType::Image: {
      auto& image = static_cast<uitk::GImage&>(object);
      DrawPicture(frame, image.texture(), image.packageItem(), m, Box(m, 0, 0, w, h), image.color(), look.alpha,
                  look.grayed);
      break;
    }
    case uitk::ObjectType::MovieClip: {
      auto& clip = static_cast<uitk::GMovieClip&>(object);
      DrawPicture(frame, clip.texture(), nullptr, m, Box(m, 0, 0, w, h), base::Color{}, look.alpha, look.grayed);
      break;
    }
    case uitk::ObjectType::Loader:
    case uitk::ObjectType::Loader3D: {
      auto& loader = static_cast<uitk::GLoader&>(object);
      const uitk::Rect r = loader.contentRect();
      if (loader.texture()) {
        // The item is looked up for its nine-slice grid; a null one means a plain stretched
        // picture.
        const uitk::PackageItem* item = uitk::UIPackage::GetItemByURL(loader.url());
        DrawPicture(frame, loader.texture(), item, m, Box(m, r.x, r.y, r.width, r.height), loader.color(), look.alpha,
                    look.grayed);
      } else if (uitk::GComponent* content = loader.component()) {
        // The loader places and scales its content itself: a child in all but name.
        DrawObject(frame, *content, m, look);
      }
      break;
    }
    case uitk::ObjectType::TextField:
    case uitk::ObjectType::RichTextField:
    case uitk::ObjectType::TextInput: DrawText(frame, static_cast<uitk::GTextField&>(object), m, look); break;
    case uitk::ObjectType::Group:
    case uitk::ObjectType::Object: break;
    // Other types draw only if they are components, and then only through their children.
    default:
      if (uitk::GComponent* component = object.asCom()) DrawChildren(frame, *component, m, look);
      break;
  }
}

// Children draw in list order, so later ones cover earlier ones. The clip uses the component's own
// box, without the content offset, so shifted content moves beneath a fixed window. Each push
// needs its pop, or the clip would reach the siblings drawn next.
void UiTreeObserver::DrawChildren(Frame& frame, uitk::GComponent& component, const Matrix2D& self, Look look) {
  const bool clip = component.overflow() != uitk::OverflowType::Visible;
  if (clip) frame.painter.PushClip(Box(self, 0, 0, component.width(), component.height()));
  const Vector2 offset = component.contentOffset();
  const Matrix2D inner = self * Translate(offset.x, offset.y);
  for (const uitk::GObjectPtr& child : component.children()) DrawObject(frame, *child, inner, look);
  if (clip) frame.painter.PopClip();
}

void UiTreeObserver::DrawText(Frame& frame, uitk::GTextField& field, const Matrix2D& m, Look look) {
  const uitk::TextLayout& layout = field.layout();
  const float sx = ScaleX(m);
  const float sy = ScaleY(m);
  const uitk::TextFormat& format = field.textFormat();
  for (const uitk::GlyphRun& run : layout.runs) {
    if (run.face == nullptr || run.text.empty()) continue;
    const TextPicture& picture = frame.texts.Get(run.face->handle(), run.text);
    if (picture.texture == nullptr) continue;
    const Vector2 at = m.Apply({run.x, run.y});
    // The cached picture is in the font's own pixels, so its size is scaled here to match the
    // field on screen.
    const SDL_FRect box{at.x, at.y, static_cast<float>(picture.width) * sx, static_cast<float>(picture.height) * sy};
    if (format.outline > 0) {
      // Offset copies in the outline colour make the outline: 8 around, 16 with the enhanced effect.
      const float o = format.outline * std::min(sx, sy);
      const Rgba8 outline = Tint(format.outlineColor, look.alpha, look.grayed);
      // An observer made for a single object holds no stage and asks for the current one; with
      // none at all, 8 copies are used.
      uitk::Stage* stage = _stage != nullptr ? _stage : uitk::Stage::Current();
      const int steps = stage != nullptr && stage->config().enhancedTextOutlineEffect ? 16 : 8;
      for (int i = 0; i < steps; ++i) {
        // The copies are spread evenly round a circle of radius `o`: with 8 steps they are 45
        // degrees apart, and step 1 shifts by about 0.71 of `o` on both axes. They are drawn
        // before the text so that it covers their middle.
        const double angle = 2.0 * M_PI * i / steps;
        SDL_FRect shifted = box;
        shifted.x += static_cast<float>(std::cos(angle)) * o;
        shifted.y += static_cast<float>(std::sin(angle)) * o;
        frame.painter.DrawTexture(picture.texture, nullptr, shifted, outline);
      }
    }
    frame.painter.DrawTexture(picture.texture, nullptr, box, Tint(run.color, look.alpha, look.grayed));
  }
  if (field.type() == uitk::ObjectType::TextInput) {
    auto& input = static_cast<uitk::GTextInput&>(field);
    if (input.focused()) {
      // The border stands 8 units outside the field on each side, so 200 by 40 becomes 216 by 56.
      // Box scales those units, while the radius and line width must be scaled by hand.
      frame.painter.StrokeRoundedRect(Box(m, -8, -8, field.width() + 16, field.height() + 16), 16 * std::min(sx, sy),
                                      4 * std::min(sx, sy), Tint(input.highlightColor(), look.alpha, look.grayed));
      DrawCaret(frame, input, m, look);
    }
  }
}

// Walks the runs, using up the caret's characters until one run holds the position, then measures
// the text before it. With runs "Hello" and "wor" and the caret at 7, the first uses 5 and the
// second stops after "wo".
void UiTreeObserver::DrawCaret(Frame& frame, uitk::GTextInput& input, const Matrix2D& m, Look look) {
  const uitk::TextLayout& layout = input.layout();
  // Where the caret stands: after `caret` characters of the shown runs (before the prompt).
  int left = input.showingPrompt() ? 0 : input.caretPosition();
  // With no runs the caret stands at the field's origin, as tall as the font size.
  float x = 0;
  float y = 0;
  float h = static_cast<float>(input.fontSize());
  if (!layout.runs.empty()) {
    x = layout.runs.front().x;
    y = layout.runs.front().y;
    h = layout.runs.front().height;
  }
  for (const uitk::GlyphRun& run : layout.runs) {
    size_t bytes = 0;
    int inRun = 0;
    while (bytes < run.text.size() && inRun < left) {
      const auto lead = static_cast<unsigned char>(run.text[bytes]);
      // The lead byte gives the length of a UTF-8 character, so the caret steps over whole
      // characters: 0xC3 shifted right by 5 is 6, hence 2 bytes.
      bytes += lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
      ++inRun;
    }
    x = run.x;
    y = run.y;
    h = run.height;
    // The run ended before the caret was reached. Its right edge is kept as the position in case
    // no run follows.
    if (bytes >= run.text.size() && inRun < left) {
      x = run.x + run.width;
      left -= inRun;
      continue;
    }
    int width = 0;
    if (run.face != nullptr && bytes > 0) {
      // A character cut short at the end can push `bytes` past the text, so the length is capped.
      // The member string reuses its storage between frames.
      _scratch.assign(run.text, 0, std::min(bytes, run.text.size()));
      TTF_SizeUTF8(run.face->handle(), _scratch.c_str(), &width, nullptr);
    }
    x = run.x + static_cast<float>(width);
    break;
  }
  // In the text's own colour, so it shows on any field.
  frame.painter.FillRect(Box(m, x, y, 3, h), Tint(input.textFormat().color, look.alpha, look.grayed));
}

}  // namespace render
