// Pictures the screenshot job takes through the framework itself, read back from the PNG: a
// dialog over the modal layer, and the same dialog in Chinese under a stack of toasts, with
// the Chinese drawn from a real Chinese face.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ScreenshotRun.h"
#include "language/LanguageMgr.h"
#include "platform/uitk/FontLibrary.h"
#include "platform/uitk/GTextField.h"
#include "support/RuntimeFixture.h"
#include "ui/TestDialo.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

struct Rgb {
  int r, g, b;
};

class Png {
 public:
  explicit Png(const std::filesystem::path& file) : _surface(IMG_Load(file.string().c_str())) {
    if (_surface != nullptr) {
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(_surface);
      _surface = rgba;
    }
  }
  ~Png() { SDL_FreeSurface(_surface); }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  bool ok() const { return _surface != nullptr; }
  Rgb At(int x, int y) const {
    const auto* p = static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  // Pixels of the box within `tolerance` of `c` in every channel.
  int Count(int x0, int y0, int x1, int y1, Rgb c, int tolerance) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Rgb p = At(x, y);
        n += std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
      }
    }
    return n;
  }
  // Pixels of the box that differ from the other picture's.
  int Differences(const Png& other, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Rgb a = At(x, y);
        const Rgb b = other.At(x, y);
        n += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    }
    return n;
  }

 private:
  SDL_Surface* _surface;
};

// The night-stone background under black at 70%, and the dialog's parchment and ink.
constexpr Rgb kDimmedNight{9, 11, 14};
constexpr Rgb kParchment{0xF3, 0xE9, 0xD2};
constexpr Rgb kInk{0x2B, 0x1D, 0x0E};
// "测试页" is 880 x 480, centred: its title box is (160, 56, 560 x 96) inside it.
constexpr int kDialogLeft = 100, kDialogTop = 720;
constexpr int kTitleX0 = kDialogLeft + 160, kTitleY0 = kDialogTop + 56;
constexpr int kTitleX1 = kTitleX0 + 560, kTitleY1 = kTitleY0 + 96;

class DialogScreenshotTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  std::unique_ptr<Png> Shoot(const std::string& file, app::ScreenshotOptions options) {
    options.file = folder.path() / file;
    options.assetsDir = BK_ASSETS_DIR;
    const auto failure = app::RunScreenshot(options);
    EXPECT_FALSE(failure.has_value()) << failure->reason;
    auto png = std::make_unique<Png>(options.file);
    EXPECT_TRUE(png->ok());
    return png;
  }

  bktest::TempDir folder;
};

TEST_F(DialogScreenshotTest, ADialogSitsOverTheModalLayer) {
  app::ScreenshotOptions options;
  options.openDialog = "TestDialo";
  auto png = Shoot("dialog.png", options);
  ASSERT_TRUE(png->ok());
  // Above and below the dialog: the dimmed background, everywhere.
  EXPECT_EQ(png->Count(0, 0, 1080, 700, kDimmedNight, 4), 1080 * 700);
  EXPECT_EQ(png->Count(0, 1220, 1080, 1920, kDimmedNight, 4), 1080 * 700);
  // The panel at full strength (the show animation has ended) with ink in its title box.
  EXPECT_GT(png->Count(kDialogLeft + 40, 1000, 980, 1160, kParchment, 3), 800 * 150);
  EXPECT_GT(png->Count(kTitleX0, kTitleY0, kTitleX1, kTitleY1, kInk, 40), 1500);
}

TEST_F(DialogScreenshotTest, ChineseTitleAndStackedToastsAreDrawn) {
  app::ScreenshotOptions english;
  english.openDialog = "TestDialo";
  auto en = Shoot("en.png", english);
  app::ScreenshotOptions chinese = english;
  chinese.language = "zh";
  chinese.toasts = {"你好，世界", "第二条", "第三条提示"};
  chinese.frames = 20;
  auto zh = Shoot("zh.png", chinese);
  ASSERT_TRUE(en->ok() && zh->ok());

  // "测试" in place of "Test": ink in the title box, in other places.
  EXPECT_GT(zh->Count(kTitleX0, kTitleY0, kTitleX1, kTitleY1, kInk, 40), 1500);
  EXPECT_GT(zh->Differences(*en, kTitleX0, kTitleY0, kTitleX1, kTitleY1 - 40), 1000);
  // Two toast pills (dark, over the middle of the screen); the cut one has gone.
  EXPECT_GT(zh->Differences(*en, 60, 800, 1020, 1000), 100000);
  const app::ScreenshotOptions unknown{.openDialog = "NoSuchDialog", .assetsDir = BK_ASSETS_DIR};
  const auto failure = app::RunScreenshot(unknown);
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->reason.find("TestDialo"), std::string::npos) << "names the known classes";
}

class ChineseGlyphTest : public UiFixture {};

TEST_F(ChineseGlyphTest, TheChineseTitleIsLaidOutWithTheChineseFace) {
  auto dialog = Master::TestDialo::OpenDialog();
  Language2::LanguageMgr::curLanguageKey("zh");
  auto* title = dialog->contentPane()->GetChild("title")->asTextField();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "测试");
  const uitk::TextLayout& layout = title->layout();
  ASSERT_FALSE(layout.runs.empty());
  for (const auto& run : layout.runs) {
    ASSERT_NE(run.face, nullptr);
    EXPECT_NE(run.face->file().find("wqy"), std::string::npos) << run.face->file();
  }
}

}  // namespace
}  // namespace uitest
