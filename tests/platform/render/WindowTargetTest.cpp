// A window target under the dummy video driver: the design size is kept whatever the window's
// size, and frames go through the same renderer as offscreen ones.
#include "platform/render/WindowTarget.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/render/Renderer.h"

namespace {

// Records what the renderer passes to an observer and also paints a shape, so each frame puts a
// real drawing call through the window target.
struct CountingObserver : render::DrawObserver {
  void Draw(render::Frame& frame) override {
    ++frames;
    width = frame.width;
    frame.painter.FillRoundedRect({10, 10, 200, 120}, 24, {0xD9, 0xA4, 0x41, 255});
  }
  int frames = 0;
  int width = 0;
};

TEST(WindowTargetTest, KeepsTheDesignSizeAndDrawsFrames) {
  // Set before the window is created, so that no display is needed; the final 1 replaces a value
  // already in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  auto window = std::make_unique<render::WindowTarget>("Brindlekeep", 1080, 1920, 640);
  EXPECT_EQ(window->width(), 1080);
  EXPECT_EQ(window->height(), 1920);
  int w = 0, h = 0;
  SDL_GetWindowSize(window->window(), &w, &h);
  EXPECT_EQ(h, 640);
  // The width follows from the requested height of 640 and the design's shape: 640 * 1080 / 1920 =
  // 360.
  EXPECT_EQ(w, 360);
  // The renderer takes ownership and leaves `window` null, so the window's size has to be read
  // before this.
  render::Renderer renderer(std::move(window));
  CountingObserver scene;
  renderer.Add(&scene, render::kSceneLayer);
  renderer.DrawFrame();
  renderer.DrawFrame();
  EXPECT_EQ(scene.frames, 2);
  EXPECT_EQ(scene.width, 1080);
  EXPECT_EQ(renderer.frameCount(), 2u);
}

TEST(RendererTest, DrawsObserversInLayerOrder) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // The observers share one log by reference, so its contents are the order of the Draw calls.
  struct Recording : render::DrawObserver {
    Recording(std::vector<int>& into, int who) : log(into), id(who) {}
    void Draw(render::Frame&) override { log.push_back(id); }
    std::vector<int>& log;
    int id;
  };
  std::vector<int> log;
  Recording ui(log, 1), field(log, 2), labels(log, 3);
  render::Renderer renderer(std::make_unique<render::WindowTarget>("order", 1080, 1920, 640));
  renderer.Add(&ui, render::kUiLayer);
  renderer.Add(&field, render::kSceneLayer);
  renderer.Add(&labels, render::kSceneLayer);
  renderer.DrawFrame();
  // The scene layer comes first although ui was added first; within that layer, field (2) and
  // labels (3) keep the order in which they were added.
  EXPECT_EQ(log, (std::vector<int>{2, 3, 1}));
  renderer.Remove(&field);
  log.clear();
  renderer.DrawFrame();
  EXPECT_EQ(log, (std::vector<int>{3, 1}));
}

}  // namespace
