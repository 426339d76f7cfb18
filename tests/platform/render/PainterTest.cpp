// Painter primitives on an offscreen target: rounded corners stay clear and are smoothed,
// outlines leave the inside alone, alpha blends, nine slices keep their borders (also when a
// stretched slice becomes fills), and the grayed look.
#include "platform/render/Painter.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/render/OffscreenTarget.h"

namespace {

using render::OffscreenTarget;
using render::Painter;
using render::Rgba8;

constexpr uint32_t kBlack = 0x000000FF;
constexpr uint32_t kGold = 0xD9A441FF;

uint8_t Red(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 24); }

// Both ways of filling: through the renderer, and straight into the target's pixels.
class PainterTest : public ::testing::TestWithParam<bool> {
 protected:
  void Draw(const std::function<void(Painter&)>& draw) {
    painter.Clear({0, 0, 0, 1});
    draw(painter);
    target.Present();
  }

  OffscreenTarget target{200, 200};
  Painter painter{target.renderer(), GetParam() ? target.directPixels() : nullptr};
};

INSTANTIATE_TEST_SUITE_P(Fills, PainterTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Direct" : "Renderer"; });

TEST_P(PainterTest, RoundedFillLeavesCornersClearAndSmoothsTheCurve) {
  Draw([](Painter& p) { p.FillRoundedRect({20, 20, 160, 120}, 40, {0xD9, 0xA4, 0x41, 255}); });
  EXPECT_EQ(target.PixelAt(100, 80), kGold);  // middle
  EXPECT_EQ(target.PixelAt(21, 21), kBlack);  // cut corner
  EXPECT_EQ(target.PixelAt(100, 20), kGold);  // straight top edge
  EXPECT_EQ(target.PixelAt(20, 80), kGold);   // straight left edge
  // Along the diagonal of the top-left curve some pixel is part-covered.
  bool partial = false;
  for (int d = 20; d < 40; ++d) {
    const uint8_t r = Red(target.PixelAt(d, d));
    partial = partial || (r > 0 && r < 0xD9);
  }
  EXPECT_TRUE(partial);
}

TEST_P(PainterTest, OutlineDrawsOnlyTheRim) {
  Draw([](Painter& p) { p.StrokeRoundedRect({20, 20, 160, 120}, 32, 4, {0xD9, 0xA4, 0x41, 255}); });
  EXPECT_EQ(target.PixelAt(100, 21), kGold);
  EXPECT_EQ(target.PixelAt(178, 80), kGold);
  EXPECT_EQ(target.PixelAt(100, 80), kBlack);
  EXPECT_EQ(target.PixelAt(100, 26), kBlack);
  EXPECT_EQ(target.PixelAt(21, 21), kBlack);
}

TEST_P(PainterTest, AlphaBlendsOverWhatIsThere) {
  Draw([](Painter& p) {
    p.FillRect({0, 0, 200, 200}, {255, 255, 255, 255});
    p.FillRect({0, 0, 100, 200}, {0, 0, 0, 153});  // black at 60%
  });
  const uint8_t dimmed = Red(target.PixelAt(50, 50));
  EXPECT_NEAR(dimmed, 102, 2);
  EXPECT_EQ(Red(target.PixelAt(150, 50)), 255);
  EXPECT_EQ(target.PixelAt(50, 50) & 0xFF, 0xFFu);  // still opaque
}

TEST_P(PainterTest, NineSliceKeepsBordersAndStretchesTheMiddle) {
  // 30x30 picture: a 10-pixel red frame around a white middle.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(picture, nullptr, 0xFFFF0000);
  const SDL_Rect middle{10, 10, 10, 10};
  SDL_FillRect(picture, &middle, 0xFFFFFFFF);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer(), picture);
  Draw([&](Painter& p) { p.DrawNineSlice(texture, 30, 30, middle, {0, 0, 200, 100}, 1.0f, {}, picture); });
  SDL_FreeSurface(picture);
  EXPECT_EQ(target.PixelAt(5, 50), 0xFF0000FF);    // left border, 10 wide
  EXPECT_EQ(target.PixelAt(12, 50), 0xFFFFFFFF);   // middle starts after 10 pixels
  EXPECT_EQ(target.PixelAt(187, 50), 0xFFFFFFFF);  // and ends 10 before the right
  EXPECT_EQ(target.PixelAt(195, 50), 0xFF0000FF);
  SDL_DestroyTexture(texture);
}

TEST(GrayedTest, KeepsFortyPercentSaturationAndSixtyPercentAlpha) {
  const base::Color gold{0xD9 / 255.0f, 0xA4 / 255.0f, 0x41 / 255.0f, 1};
  const base::Color g = render::Grayed(gold);
  const float grey = 0.299f * gold.r + 0.587f * gold.g + 0.114f * gold.b;
  EXPECT_NEAR(g.r - grey, 0.4f * (gold.r - grey), 1e-5);
  EXPECT_NEAR(g.b - grey, 0.4f * (gold.b - grey), 1e-5);
  EXPECT_NEAR(g.a, 0.6f, 1e-6);
}

}  // namespace
