// The desktop window under SDL's dummy video driver: a few frames on fixed steps, the mouse
// as touch, and the window's pixels checked where the menu, the field and a dialog are.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "account/AccountDialog.h"
#include "account/UserLoginObj.h"
#include "app/CommandLine.h"
#include "app/DesktopRun.h"
#include "platform/engine/GameObject.h"
#include "platform/render/OffscreenTarget.h"
#include "support/RuntimeFixture.h"
#include "ui/SDialogManager.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb At(const render::OffscreenTarget& shot, int x, int y) {
  const uint32_t p = shot.PixelAt(x, y);
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
          static_cast<int>((p >> 8) & 0xFF)};  // 0xRRGGBBAA
}

bool Near(Rgb a, Rgb b, int tolerance = 24) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class WindowRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    options.assetsDir = BK_ASSETS_DIR;
    options.dataDir = data.path();
    options.frames = 6;
    options.realTime = false;
    options.screenshot = shots.path() / "shot.png";
  }
  // Runs the window and keeps what the picture shows at the test's points.
  app::DesktopResult Run(const std::function<void(const render::OffscreenTarget&)>& check) {
    options.inspectShot = [&](const render::OffscreenTarget& shot) {
      width = shot.width();
      height = shot.height();
      check(shot);
    };
    return app::RunDesktop(options);
  }

  bktest::FreshSystemState fresh;
  bktest::TempDir data;
  bktest::TempDir shots;
  app::DesktopOptions options;
  int width = 0;
  int height = 0;
};

// The Play button of the menu: design rect x 300..780, y 1376..1520 from the top.
constexpr int kPlayX = 150;
constexpr int kPlayY = 700;
constexpr Rgb kGround{0x3C, 0x5A, 0x3A};

TEST_F(WindowRunTest, ShowsTheMenuAtPhoneSizeAndWritesThePicture) {
  Rgb play{}, field{};
  const auto result = Run([&](const render::OffscreenTarget& shot) {
    play = At(shot, kPlayX, kPlayY);
    field = At(shot, 270, 400);
  });
  ASSERT_FALSE(result.problem) << *result.problem;
  EXPECT_EQ(result.frames, 6);
  EXPECT_EQ(width, 540);
  EXPECT_EQ(height, 960);
  EXPECT_TRUE(Near(field, kGround)) << field.r << "," << field.g << "," << field.b;
  EXPECT_GT(play.r, 0xC0);
  EXPECT_GT(play.r, play.b + 0x60);  // the orange button, not the ground
  SDL_Surface* png = IMG_Load(options.screenshot.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 540);
  EXPECT_EQ(png->h, 960);
  SDL_FreeSurface(png);
}

TEST_F(WindowRunTest, AClickOnPlayStartsTheBattle) {
  bool menuBefore = false;
  bool menuAfter = true;
  options.frames = 12;
  options.beforeFrame = [&](int64_t frame) {
    SDL_Event event{};
    event.button.x = 270;  // window pixels; SDL turns them into design pixels
    event.button.y = 724;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.windowID = 1;
    if (frame == 2) {
      menuBefore = engine::GameObject::Find("StartButton") != nullptr;
      event.type = SDL_MOUSEBUTTONDOWN;
      event.button.state = SDL_PRESSED;
      SDL_PushEvent(&event);
    }
    if (frame == 4) {
      event.type = SDL_MOUSEBUTTONUP;
      event.button.state = SDL_RELEASED;
      SDL_PushEvent(&event);
    }
    if (frame == 11) menuAfter = engine::GameObject::Find("StartButton") != nullptr;
  };
  Rgb play{};
  const auto result = Run([&](const render::OffscreenTarget& shot) { play = At(shot, kPlayX, kPlayY); });
  ASSERT_FALSE(result.problem) << *result.problem;
  EXPECT_TRUE(menuBefore);
  EXPECT_FALSE(menuAfter);
  EXPECT_LT(play.r, 0xC0);  // the button went with the menu
}

// The menu's Account button opens the account dialog of the log-in screens, and the log-in host
// started the system (the quiet log-in of a player with no remembered account has run).
TEST_F(WindowRunTest, AClickOnAccountOpensTheAccountDialog) {
  bool open = false;
  bool quietLoginRan = false;
  options.frames = 12;
  options.beforeFrame = [&](int64_t frame) {
    SDL_Event event{};
    event.button.x = 270;
    event.button.y = 355;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.windowID = 1;
    if (frame == 2) {
      event.type = SDL_MOUSEBUTTONDOWN;
      event.button.state = SDL_PRESSED;
      SDL_PushEvent(&event);
    }
    if (frame == 4) {
      event.type = SDL_MOUSEBUTTONUP;
      event.button.state = SDL_RELEASED;
      SDL_PushEvent(&event);
    }
    if (frame == 11) {
      open = Master::SDialogManager::instance().HasDialog<account::AccountDialog>();
      quietLoginRan =
          account::UserLoginObj::instance() != nullptr && account::UserLoginObj::instance()->quietLoginDone();
    }
  };
  const auto result = Run([](const render::OffscreenTarget&) {});
  ASSERT_FALSE(result.problem) << *result.problem;
  EXPECT_TRUE(open);
  EXPECT_TRUE(quietLoginRan);
}

TEST_F(WindowRunTest, EscapeIsTheBackKey) {
  options.frames = 30;
  options.beforeFrame = [](int64_t frame) {
    if (frame != 2) return;
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&event);
  };
  const auto result = Run([](const render::OffscreenTarget&) {});
  ASSERT_FALSE(result.problem) << *result.problem;
  // On the menu the back key quits.
  EXPECT_LT(result.frames, 10);
}

TEST_F(WindowRunTest, ShowsTheBattleAndADialog) {
  options.view = app::DesktopView::Battle;
  options.enemies = 80;
  int enemyPixels = 0;
  auto result = Run([&](const render::OffscreenTarget& shot) {
    for (int y = 60; y < 560; y += 2) {
      for (int x = 60; x < 480; x += 2) {
        const Rgb c = At(shot, x, y);
        if (c.r > 0xA0 && c.g < 0x60 && c.b < 0x60) ++enemyPixels;
      }
    }
  });
  ASSERT_FALSE(result.problem) << *result.problem;
  EXPECT_GT(enemyPixels, 400);

  options.view = app::DesktopView::Dialog;
  Rgb panel{}, shade{};
  result = Run([&](const render::OffscreenTarget& shot) {
    panel = At(shot, 60, 600);
    shade = At(shot, 20, 60);
  });
  ASSERT_FALSE(result.problem) << *result.problem;
  EXPECT_GT(panel.r, 0xE0);  // the dialog's light panel
  EXPECT_GT(panel.g, 0xD0);
  EXPECT_LT(shade.g, kGround.g - 0x20);  // the field under the modal layer is darkened
}

TEST(WindowChoice, HeadlessForbidsTheWindow) {
  struct Case {
    bool window, headless, display, terminal, expected;
  };
  const Case cases[] = {
      {true, false, false, false, true},  {false, false, true, true, true}, {false, false, true, false, false},
      {false, false, false, true, false}, {false, true, true, true, false},
  };
  for (const Case& c : cases) {
    app::CommandLine line;
    line.window = c.window;
    line.headless = c.headless;
    EXPECT_EQ(app::WantsWindow(line, c.display, c.terminal), c.expected)
        << c.window << c.headless << c.display << c.terminal;
  }
}

}  // namespace
