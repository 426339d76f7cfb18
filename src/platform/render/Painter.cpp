/*
 * Draws fills, rounded shapes, textures and nine-slice boxes through an SDL renderer. When the
 * target's ARGB8888 pixels are at hand, FillRect() writes them directly, after a flush that keeps
 * the drawing order. Rounded shapes are made of rectangles and cached corner masks, and the edges
 * and centre of a nine-slice become plain fills where their source pixels allow it. The clip stack
 * is kept here as well as in the renderer, because direct writes do not pass through the
 * renderer's clip.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

// Clamping keeps the cast in range, and rounding goes to the nearest step: 0.5 gives 127.5, stored
// as 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Share of a pixel (px, py) inside the disc of radius r centred at (r, r), 4x4 samples.
float DiscCoverage(int px, int py, float r) {
  // A ring as wide as its radius asks for an inner disc of radius 0, which covers nothing.
  if (r <= 0) return 0;
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel. For r = 1 and pixel (0, 0), 13 of the
      // 16 are inside, giving 0.8125.
      const float dx = static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / 4.0f - r;
      const float dy = static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / 4.0f - r;
      if (dx * dx + dy * dy <= r * r) ++inside;
    }
  }
  return static_cast<float>(inside) / 16.0f;
}

void Apply(SDL_Texture* texture, Rgba8 c) {
  // These settings stay on the texture until changed, so a cached texture has to get them again
  // before it is drawn in another colour.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

Rgba8 Rgba8::From(base::Color c, float alpha) {
  // The extra alpha multiplies the colour's own: 0.5 and 0.5 give 0.25, stored as 64.
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha)};
}

base::Color Grayed(base::Color c) {
  const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  constexpr float kSaturation = 0.4f;
  constexpr float kAlpha = 0.6f;
  // Each channel keeps 40% of its distance from the grey. Opaque pure red has grey 0.299, so red
  // becomes 0.299 + 0.701 * 0.4 = 0.5794, green and blue become 0.1794, and alpha 0.6.
  return {grey + (c.r - grey) * kSaturation, grey + (c.g - grey) * kSaturation, grey + (c.b - grey) * kSaturation,
          c.a * kAlpha};
}

Painter::Painter(SDL_Renderer* renderer, SDL_Surface* direct) : _renderer(renderer), _direct(direct) {
  // DirectFill() packs its pixels as ARGB8888; with another format the fills go through the
  // renderer instead.
  if (_direct != nullptr && _direct->format->format != SDL_PIXELFORMAT_ARGB8888) _direct = nullptr;
}

Painter::~Painter() {
  // The renderer must still exist at this point, since the corner textures were made with it.
  for (auto& [key, texture] : _corners) SDL_DestroyTexture(texture);
}

void Painter::Clear(base::Color c) {
  const Rgba8 k = Rgba8::From(c);
  SDL_SetRenderDrawColor(_renderer, k.r, k.g, k.b, k.a);
  SDL_RenderClear(_renderer);
}

void Painter::FillRect(const SDL_FRect& r, Rgba8 c) {
  if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
  if (_direct != nullptr) return DirectFill(r, c);
  // An opaque fill simply replaces what is there, so it needs no blending.
  SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(_renderer, &r);
}

SDL_Texture* Painter::Corner(int radius, int ring) {
  // Ring 0 means a filled corner. The colour is not part of the key, because the mask is white and
  // Apply() tints it for each use.
  const auto key = std::make_pair(radius, ring);
  if (auto found = _corners.find(key); found != _corners.end()) return found->second;
  // One quarter (the top-left); the others are the same mask flipped.
  SDL_Surface* mask = SDL_CreateRGBSurfaceWithFormat(0, radius, radius, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* texture = nullptr;
  if (mask != nullptr) {
    const float outer = static_cast<float>(radius);
    const float inner = static_cast<float>(radius - ring);
    for (int y = 0; y < radius; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(mask->pixels) + y * mask->pitch);
      for (int x = 0; x < radius; ++x) {
        float cover = DiscCoverage(x, y, outer);
        if (ring > 0) {
          // Inner disc shares the outer one's centre.
          const float shift = outer - inner;
          // Subtracting the inner disc leaves the ring. With radius 8 and ring 2 the shift is 2,
          // so pixel (5, 5) is tested as (3, 3) in a disc of radius 6; pixels before the shift lie
          // outside the inner disc.
          cover -= (x >= shift && y >= shift)
                       ? DiscCoverage(x - static_cast<int>(shift), y - static_cast<int>(shift), inner)
                       : 0.0f;
        }
        row[x] = (static_cast<uint32_t>(Channel(cover)) << 24) | 0x00FFFFFFu;
      }
    }
    texture = SDL_CreateTextureFromSurface(_renderer, mask);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(mask);
  }
  // A failure is cached as null as well, and Corners() then draws nothing for that key.
  _corners.emplace(key, texture);
  return texture;
}

void Painter::Corners(const SDL_FRect& r, float radius, int ring, Rgba8 c) {
  const int size = std::max(1, static_cast<int>(std::lround(radius)));
  SDL_Texture* corner = Corner(size, ring);
  if (corner == nullptr) return;
  Apply(corner, c);
  const float s = static_cast<float>(size);
  const SDL_FRect spots[4] = {
      {r.x, r.y, s, s}, {r.x + r.w - s, r.y, s, s}, {r.x, r.y + r.h - s, s, s}, {r.x + r.w - s, r.y + r.h - s, s, s}};
  // Matches spots by index: top-left, top-right, bottom-left, bottom-right.
  const SDL_RendererFlip flips[4] = {SDL_FLIP_NONE, SDL_FLIP_HORIZONTAL, SDL_FLIP_VERTICAL,
                                     static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)};
  for (int i = 0; i < 4; ++i) SDL_RenderCopyExF(_renderer, corner, nullptr, &spots[i], 0.0, nullptr, flips[i]);
}

void Painter::FillRoundedRect(const SDL_FRect& r, float radius, Rgba8 c) {
  if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
  // Limited to half the shorter side, then rounded because masks have whole sizes: a 20 by 10 box
  // with radius 8 gets 5.
  radius = std::round(std::min({radius, r.w / 2, r.h / 2}));
  if (radius < 1) return FillRect(r, c);
  // The three bands leave out the corner squares that Corners() fills; painting those here would
  // blend a translucent colour twice. At height 20 and radius 10 the middle band has no height and
  // FillRect() skips it.
  FillRect({r.x + radius, r.y, r.w - 2 * radius, radius}, c);
  FillRect({r.x, r.y + radius, r.w, r.h - 2 * radius}, c);
  FillRect({r.x + radius, r.y + r.h - radius, r.w - 2 * radius, radius}, c);
  Corners(r, radius, 0, c);
}

void Painter::StrokeRoundedRect(const SDL_FRect& r, float radius, float width, Rgba8 c) {
  if (c.a == 0 || r.w <= 0 || r.h <= 0 || width <= 0) return;
  width = std::max(1.0f, std::round(width));
  radius = std::round(std::min({radius, r.w / 2, r.h / 2}));
  // A radius below the line width leaves no room for a ring, so the corners are drawn square. The
  // side strips start below the top strip and end above the bottom one, so a corner is not painted
  // by both.
  if (radius < width) {
    FillRect({r.x, r.y, r.w, width}, c);
    FillRect({r.x, r.y + r.h - width, r.w, width}, c);
    FillRect({r.x, r.y + width, width, r.h - 2 * width}, c);
    FillRect({r.x + r.w - width, r.y + width, width, r.h - 2 * width}, c);
    return;
  }
  // The straight edges run between the corner squares. For a 100 by 40 box with radius 8 and width
  // 2 the top strip is 84 by 2 and starts at x + 8.
  FillRect({r.x + radius, r.y, r.w - 2 * radius, width}, c);
  FillRect({r.x + radius, r.y + r.h - width, r.w - 2 * radius, width}, c);
  FillRect({r.x, r.y + radius, width, r.h - 2 * radius}, c);
  FillRect({r.x + r.w - width, r.y + radius, width, r.h - 2 * radius}, c);
  Corners(r, radius, static_cast<int>(width), c);
}

void Painter::DrawTexture(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, Rgba8 c) {
  if (texture == nullptr || c.a == 0 || dst.w <= 0 || dst.h <= 0) return;
  Apply(texture, c);
  SDL_RenderCopyF(_renderer, texture, src, &dst);
}

void Painter::DrawTextureRotated(SDL_Texture* texture, const SDL_FRect& dst, double degrees, Rgba8 c) {
  if (texture == nullptr || c.a == 0) return;
  Apply(texture, c);
  // With a null centre SDL turns the picture about the middle of dst, clockwise.
  SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, degrees, nullptr, SDL_FLIP_NONE);
}

void Painter::DirectFill(const SDL_FRect& r, Rgba8 c) {
  // Pixel centres inside the rectangle, as the renderer fills them.
  SDL_Rect box{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)), 0, 0};
  // Both edges are rounded, not the width, so boxes that share an edge meet without a gap: x 0.4
  // with width 1.2 covers 0 to 2, and a neighbour starting at 1.6 begins at 2.
  box.w = static_cast<int>(std::lround(r.x + r.w)) - box.x;
  box.h = static_cast<int>(std::lround(r.y + r.h)) - box.y;
  SDL_Rect bounds{0, 0, _direct->w, _direct->h};
  if (!_clips.empty()) bounds = _clips.back();
  SDL_Rect area;
  if (!SDL_IntersectRect(&box, &bounds, &area)) return;
  // Whatever the renderer still holds is drawn first, so the order of drawing stays.
  SDL_RenderFlush(_renderer);
  const uint32_t colour =
      (static_cast<uint32_t>(c.a) << 24) | (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
  auto* base = static_cast<uint8_t*>(_direct->pixels);
  if (c.a == 255) {
    for (int y = area.y; y < area.y + area.h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(base + y * _direct->pitch) + area.x;
      std::fill(row, row + area.w, colour);
    }
    return;
  }
  // dst = src * a + dst * (1 - a), two channels at a time, alpha mapped to 0..256.
  const uint32_t a = c.a + (c.a >> 7);
  // The line above turns 255 into 256 and leaves values under 128 as they are. The two weights add
  // up to 256, which lets a shift by 8 stand in for a division.
  const uint32_t ia = 256 - a;
  // Red and blue lie 16 bits apart and a product is at most 255 * 256, so one multiplication
  // serves both without either running into the other.
  const uint32_t srcRB = (colour & 0x00FF00FFu) * a;
  // Over an opaque or translucent pixel the result's alpha is a + dst.a * (1 - a): blend 255.
  const uint32_t srcAG = (((colour >> 8) & 0x000000FFu) | 0x00FF0000u) * a;
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(base + y * _direct->pitch) + area.x;
    for (int x = 0; x < area.w; ++x) {
      const uint32_t d = row[x];
      // Blue 200 at alpha 128 over blue 100 has weights 129 and 127: (100 * 127 + 200 * 129) >> 8
      // = 150.
      const uint32_t rb = ((d & 0x00FF00FFu) * ia + srcRB) >> 8;
      // Alpha and green were shifted down before the multiplication, so their results already
      // stand in the right bytes and need no shift back.
      const uint32_t ag = ((d >> 8) & 0x00FF00FFu) * ia + srcAG;
      row[x] = (rb & 0x00FF00FFu) | (ag & 0xFF00FF00u);
    }
  }
}

// Finds out whether a source rectangle is one flat colour, or flat along its rows or columns. The
// answer is stored per surface and rectangle, so the pixels are scanned once and not at each draw.
const Painter::SliceLook& Painter::Look(const SDL_Surface* pixels, const SDL_Rect& s) {
  const auto key = std::make_tuple(pixels, s.x, s.y, s.w, s.h);
  if (auto found = _slices.find(key); found != _slices.end()) return found->second;
  SliceLook look;
  if (pixels != nullptr && pixels->format->format == SDL_PIXELFORMAT_ARGB8888 && s.w > 0 && s.h > 0) {
    const auto at = [&](int x, int y) {
      return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) +
                                               (s.y + y) * pixels->pitch)[s.x + x];
    };
    bool rows = true;
    bool columns = true;
    for (int y = 0; y < s.h && (rows || columns); ++y) {
      for (int x = 0; x < s.w && (rows || columns); ++x) {
        // Each pixel is compared with the first of its row and the first of its column. A slice
        // with lines AA and BB keeps rows and loses columns; the scan stops once both are lost.
        rows = rows && at(x, y) == at(0, y);
        columns = columns && at(x, y) == at(x, 0);
      }
    }
    if (rows && columns) {
      look.kind = SliceLook::Uniform;
      look.colours = {at(0, 0)};
    } else if (rows) {
      look.kind = SliceLook::Rows;
      for (int y = 0; y < s.h; ++y) look.colours.push_back(at(0, y));
    } else if (columns) {
      look.kind = SliceLook::Columns;
      for (int x = 0; x < s.w; ++x) look.colours.push_back(at(x, 0));
    }
  }
  return _slices.emplace(key, std::move(look)).first->second;
}

// Draws an edge or the centre of a nine-slice, as solid fills where Look() found flat colours and
// otherwise as a scaled copy of the texture.
void Painter::DrawSlice(SDL_Texture* texture, const SDL_Surface* pixels, const SDL_Rect& s, const SDL_FRect& d,
                        Rgba8 c) {
  const SliceLook& look = Look(pixels, s);
  // Each colour of the slice, tinted and faded as the texture would be.
  const auto tinted = [&](uint32_t argb) {
    // Channel 200 with tint 128 gives 200 * 128 / 255 = 100; the fraction is dropped.
    return Rgba8{static_cast<uint8_t>(((argb >> 16) & 0xFF) * c.r / 255),
                 static_cast<uint8_t>(((argb >> 8) & 0xFF) * c.g / 255),
                 static_cast<uint8_t>((argb & 0xFF) * c.b / 255), static_cast<uint8_t>((argb >> 24) * c.a / 255)};
  };
  const bool sameHeight = std::fabs(d.h - static_cast<float>(s.h)) < 0.01f;
  const bool sameWidth = std::fabs(d.w - static_cast<float>(s.w)) < 0.01f;
  switch (look.kind) {
    case SliceLook::Uniform: return FillRect(d, tinted(look.colours[0]));
    case SliceLook::Rows:
      // The fills are one pixel high, one for each source row, so they fit only an unscaled
      // height. A stretched slice leaves the switch and is copied from the texture.
      if (!sameHeight) break;
      for (int y = 0; y < s.h; ++y) FillRect({d.x, d.y + static_cast<float>(y), d.w, 1}, tinted(look.colours[y]));
      return;
    case SliceLook::Columns:
      if (!sameWidth) break;
      for (int x = 0; x < s.w; ++x) FillRect({d.x + static_cast<float>(x), d.y, 1, d.h}, tinted(look.colours[x]));
      return;
    case SliceLook::General: break;
  }
  Apply(texture, c);
  SDL_RenderCopyF(_renderer, texture, &s, &d);
}

void Painter::DrawNineSlice(SDL_Texture* texture, int texW, int texH, const SDL_Rect& grid, const SDL_FRect& dst,
                            float borderScale, Rgba8 c, const SDL_Surface* pixels) {
  if (texture == nullptr || c.a == 0) return;
  Apply(texture, c);
  // The grid is the middle cell in texture pixels. A texture 30 wide with grid.x 10 and grid.w 10
  // is cut at 0, 10, 20 and 30.
  const int sx[4] = {0, grid.x, grid.x + grid.w, texW};
  const int sy[4] = {0, grid.y, grid.y + grid.h, texH};
  float left = static_cast<float>(grid.x) * borderScale;
  float right = static_cast<float>(texW - grid.x - grid.w) * borderScale;
  float top = static_cast<float>(grid.y) * borderScale;
  float bottom = static_cast<float>(texH - grid.y - grid.h) * borderScale;
  // Borders wider than the box shrink together.
  if (left + right > dst.w && left + right > 0) {
    // Borders of 30 and 10 in a box 20 wide get k = 0.5 and become 15 and 5, which keeps their
    // proportion and leaves the middle no width.
    const float k = dst.w / (left + right);
    left *= k, right *= k;
  }
  if (top + bottom > dst.h && top + bottom > 0) {
    const float k = dst.h / (top + bottom);
    top *= k, bottom *= k;
  }
  const float dx[4] = {dst.x, dst.x + left, dst.x + dst.w - right, dst.x + dst.w};
  const float dy[4] = {dst.y, dst.y + top, dst.y + dst.h - bottom, dst.y + dst.h};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      const SDL_FRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      // Skips cells without area, such as that middle column or a border the grid leaves at zero.
      if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
      // The four corner cells are copied as they are; only the edges and the centre go through the
      // search for flat colours.
      if (row == 1 || col == 1) {
        DrawSlice(texture, pixels, s, d, c);
      } else {
        SDL_RenderCopyF(_renderer, texture, &s, &d);
      }
    }
  }
}

void Painter::PushClip(const SDL_FRect& r) {
  // Rounds outwards so that partly covered pixels stay inside: x 1.5 with width 2 runs from 1 to
  // 4, which is 3 wide.
  SDL_Rect next{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                static_cast<int>(std::ceil(r.x + r.w) - std::floor(r.x)),
                static_cast<int>(std::ceil(r.y + r.h) - std::floor(r.y))};
  if (!_clips.empty()) {
    SDL_Rect both;
    // Without an overlap an empty rectangle is still pushed, so the matching PopClip() removes
    // this entry and not the outer one.
    if (!SDL_IntersectRect(&next, &_clips.back(), &both)) both = {next.x, next.y, 0, 0};
    next = both;
  }
  _clips.push_back(next);
  SDL_RenderSetClipRect(_renderer, &next);
}

void Painter::PopClip() {
  if (_clips.empty()) return;
  _clips.pop_back();
  // A null rectangle turns clipping off in SDL. Otherwise the outer clip returns, which PushClip()
  // had already cut to those around it.
  SDL_RenderSetClipRect(_renderer, _clips.empty() ? nullptr : &_clips.back());
}

}  // namespace render
