// Drawing primitives over one SDL renderer, in target pixels: rectangles with rounded,
// anti-aliased corners (filled or outlined), textures (plain, tinted, nine-sliced, rotated) and
// a clip stack. Corners come from small coverage masks made once per radius, so a rounded
// rectangle costs a few fills and four corner copies.
#pragma once

#include <SDL.h>

#include <map>
#include <tuple>
#include <vector>

#include "platform/base/Color.h"

namespace render {

// A colour with 8-bit channels, ready for SDL.
struct Rgba8 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  static Rgba8 From(base::Color c, float alpha = 1.0f);
};

// "Grayed" look: 40% of the saturation and 60% of the alpha.
base::Color Grayed(base::Color c);

class Painter {
 public:
  // `direct`: the renderer's own ARGB8888 target surface, for fills written straight into it
  // (much faster than the software renderer's blended fills); nullptr draws everything
  // through the renderer.
  explicit Painter(SDL_Renderer* renderer, SDL_Surface* direct = nullptr);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* renderer() const { return _renderer; }

  void Clear(base::Color c);
  void FillRect(const SDL_FRect& r, Rgba8 c);
  void FillRoundedRect(const SDL_FRect& r, float radius, Rgba8 c);
  // An outline `width` pixels thick inside the rectangle.
  void StrokeRoundedRect(const SDL_FRect& r, float radius, float width, Rgba8 c);
  // Draws `src` of the texture (all of it when null) into `dst`, tinted and faded by `c`.
  void DrawTexture(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, Rgba8 c);
  // The same about dst's centre, `degrees` clockwise.
  void DrawTextureRotated(SDL_Texture* texture, const SDL_FRect& dst, double degrees, Rgba8 c);
  // Nine slices: `grid` is the stretchable middle, in texture pixels; the borders keep their size
  // (scaled by `borderScale`). With the picture's `pixels`, a stretched slice of one colour (or
  // of one colour per row or column) is drawn as fills instead of a scaled copy.
  void DrawNineSlice(SDL_Texture* texture, int texW, int texH, const SDL_Rect& grid, const SDL_FRect& dst,
                     float borderScale, Rgba8 c, const SDL_Surface* pixels = nullptr);

  // Clips to the intersection of `r` and the current clip.
  void PushClip(const SDL_FRect& r);
  void PopClip();

 private:
  SDL_Texture* Corner(int radius, int ring);
  void Corners(const SDL_FRect& r, float radius, int ring, Rgba8 c);
  void DirectFill(const SDL_FRect& r, Rgba8 c);
  // How a slice of a picture may be drawn without scaling it.
  struct SliceLook {
    enum Kind : uint8_t { General, Uniform, Rows, Columns } kind = General;
    std::vector<uint32_t> colours;  // ARGB: one, or one per row / column
  };
  const SliceLook& Look(const SDL_Surface* pixels, const SDL_Rect& slice);
  void DrawSlice(SDL_Texture* texture, const SDL_Surface* pixels, const SDL_Rect& s, const SDL_FRect& d, Rgba8 c);

  SDL_Renderer* _renderer;
  SDL_Surface* _direct;
  std::map<std::tuple<const SDL_Surface*, int, int, int, int>, SliceLook> _slices;
  std::map<std::pair<int, int>, SDL_Texture*> _corners;
  std::vector<SDL_Rect> _clips;
};

}  // namespace render
