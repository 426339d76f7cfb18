// Headless pictures of real package items, checked from the saved PNG: the toast and the
// log-in dialog show their regions in their colours and text where their labels are.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "platform/render/OffscreenTarget.h"
#include "platform/render/PackageFixture.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiTreeObserver.h"
#include "platform/uitk/FontLibrary.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GLoader.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/GTextField.h"

namespace {

struct Rgb {
  int r, g, b;
};

// A decoded PNG, read back the way a viewer would.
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
  bool ok() const { return _surface != nullptr; }
  int width() const { return _surface->w; }
  int height() const { return _surface->h; }
  Rgb At(int x, int y) const {
    const auto* p = static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  // Pixels of the box close to `c` (each channel within `tolerance`).
  int Count(int x0, int y0, int x1, int y1, Rgb c, int tolerance = 12) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Rgb p = At(x, y);
        n += std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
      }
    }
    return n;
  }
  int Distinct(int x0, int y0, int x1, int y1) const {
    std::set<uint32_t> seen;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Rgb p = At(x, y);
        seen.insert(static_cast<uint32_t>(p.r << 16 | p.g << 8 | p.b));
      }
    }
    return static_cast<int>(seen.size());
  }

 private:
  SDL_Surface* _surface;
};

constexpr Rgb kParchment{0xF3, 0xE9, 0xD2};
constexpr Rgb kNight{0x1E, 0x24, 0x30};
constexpr Rgb kGold{0xD9, 0xA4, 0x41};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kInk{0x2B, 0x1D, 0x0E};

class ScreenshotTest : public bktest::PackageFixture {
 protected:
  // Draws the stage once and reads the PNG back.
  std::unique_ptr<Png> Shoot(base::Color background) {
    for (int i = 0; i < 3; ++i) stage.Update(1.0f / 60.0f);
    render::Renderer renderer(std::make_unique<render::OffscreenTarget>(kWidth, kHeight));
    renderer.background(background);
    render::UiTreeObserver ui(stage);
    renderer.Add(&ui, render::kUiLayer);
    renderer.DrawFrame();
    const auto file = std::filesystem::temp_directory_path() /
                      (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
    EXPECT_EQ(static_cast<render::OffscreenTarget&>(renderer.target()).SavePng(file), std::nullopt);
    auto png = std::make_unique<Png>(file);
    std::filesystem::remove(file);
    return png;
  }
};

TEST_F(ScreenshotTest, ToastIsADarkPillWithWhiteTextAcrossTheMiddle) {
  ASSERT_NE(Load("Common"), nullptr) << errors;
  auto toast = uitk::UIPackage::CreateObject("Common", "新通用提示");
  ASSERT_NE(toast, nullptr);
  toast->text("登录成功 Login Successful");
  // The Chinese run is drawn with WenQuanYi Micro Hei, the Latin one with DejaVu Sans.
  auto* title = toast->asCom()->GetChild("title")->asTextField();
  ASSERT_NE(title, nullptr);
  std::string faces;
  for (const auto& run : title->layout().runs) faces += run.face->file() + "\n";
  EXPECT_NE(faces.find("wqy-microhei"), std::string::npos) << faces;
  EXPECT_NE(faces.find("DejaVuSans"), std::string::npos) << faces;
  toast->width(kWidth);
  toast->SetPivot(0.5f, 0.5f, true);
  toast->SetXY(kWidth * 0.5f, kHeight * 0.5f);
  stage.root()->AddChild(toast);

  // Over parchment, so the dark pill stands out from what it covers.
  auto png = Shoot({0xF3 / 255.0f, 0xE9 / 255.0f, 0xD2 / 255.0f, 1});
  ASSERT_TRUE(png->ok());
  ASSERT_EQ(png->width(), kWidth);
  ASSERT_EQ(png->height(), kHeight);
  const int top = kHeight / 2 - 60;
  const int bottom = kHeight / 2 + 60;
  // Above and below the pill: untouched parchment.
  EXPECT_EQ(png->Count(0, 0, kWidth, top - 4, kParchment, 0), kWidth * (top - 4));
  EXPECT_EQ(png->Count(0, bottom + 4, kWidth, kHeight, kParchment, 0), kWidth * (kHeight - bottom - 4));
  // The pill: mostly dark (90% night stone over parchment), white text in its middle.
  const Rgb pill{(0x1E * 9 + 0xF3) / 10, (0x24 * 9 + 0xE9) / 10, (0x30 * 9 + 0xD2) / 10};
  EXPECT_GT(png->Count(80, top + 8, 1000, bottom - 8, pill), 960 * 104 / 2);
  const int white = png->Count(200, top + 20, 880, bottom - 20, kWhite, 40);
  EXPECT_GT(white, 1500);
  // Chinese glyphs are real shapes: the left part (登录成功) has white strokes too.
  EXPECT_GT(png->Count(200, top + 20, 400, bottom - 20, kWhite, 40), 300);
}

TEST_F(ScreenshotTest, LogInDialogShowsPanelButtonsAndLabelsOverTheModalLayer) {
  // A grayed button among them (createBtn).
  ASSERT_NE(Load("UserLogin"), nullptr) << errors;
  auto dialog = uitk::UIPackage::CreateObject("UserLogin", "登录界面");
  ASSERT_NE(dialog, nullptr);
  stage.root()->ShowWindow(dialog->asCom(), true);
  dialog->Center();
  dialog->asCom()->GetChild("createBtn")->grayed(true);
  const int left = static_cast<int>(dialog->x());
  const int top = static_cast<int>(dialog->y());
  ASSERT_EQ(left, (kWidth - 960) / 2);

  auto png = Shoot({0x1E / 255.0f, 0x24 / 255.0f, 0x30 / 255.0f, 1});
  ASSERT_TRUE(png->ok());
  // Outside the panel: night stone dimmed by black at 60%.
  const Rgb dimmed{kNight.r * 4 / 10, kNight.g * 4 / 10, kNight.b * 4 / 10};
  EXPECT_EQ(png->Count(0, 0, kWidth, top - 20, dimmed, 2), kWidth * (top - 20));
  // The panel is parchment (sampled between the tabs and the fields).
  EXPECT_GT(png->Count(left + 100, top + 300, left + 860, top + 330, kParchment, 2), 760 * 30 * 9 / 10);
  // The log-in button is gold with dark words on it.
  auto* login = dialog->asCom()->GetChild("loginBtn");
  const int bx = left + static_cast<int>(login->x());
  const int by = top + static_cast<int>(login->y());
  EXPECT_GT(png->Count(bx + 8, by + 8, bx + 712, by + 112, kGold, 6), 720 * 104 / 2);
  EXPECT_GT(png->Count(bx + 200, by + 20, bx + 520, by + 100, kInk, 40), 500);
  // The grayed button keeps its shape: slate at 40% saturation and 60% alpha over parchment.
  auto* create = dialog->asCom()->GetChild("createBtn");
  const int cx = left + static_cast<int>(create->x());
  const int cy = top + static_cast<int>(create->y());
  EXPECT_GT(png->Count(cx + 8, cy + 8, cx + 712, cy + 112, Rgb{157, 157, 153}, 6), 720 * 104 / 2);
  EXPECT_EQ(png->Count(cx + 8, cy + 8, cx + 712, cy + 112, Rgb{0x5B, 0x6B, 0x82}, 6), 0);
  // The title's letters: dark ink in the title box, and nowhere in the empty band under it.
  EXPECT_GT(png->Count(left + 300, top + 56, left + 660, top + 152, kInk, 40), 800);
  EXPECT_GT(png->Distinct(left + 300, top + 56, left + 660, top + 152), 8);
  EXPECT_EQ(png->Count(left + 100, top + 300, left + 860, top + 330, kInk, 40), 0);
  EXPECT_EQ(errors, "");
}

TEST_F(ScreenshotTest, OutlinedLabelHasItsOutlineAroundTheLetters) {
  for (const bool enhanced : {false, true}) {
    stage.config().enhancedTextOutlineEffect = enhanced;
    auto label = uitk::GObject::Create<uitk::GTextField>();
    uitk::TextFormat format = label->textFormat();
    format.size = 64;
    format.color = {1, 1, 1, 1};
    format.outline = 3;
    format.outlineColor = {0.8f, 0.1f, 0.1f, 1};
    label->textFormat(format);
    label->text("HP 120");
    label->SetXY(100, 100);
    stage.root()->AddChild(label);
    auto png = Shoot({0, 0, 0, 1});
    ASSERT_TRUE(png->ok());
    const int w = static_cast<int>(label->width());
    const int h = static_cast<int>(label->height());
    EXPECT_GT(png->Count(100, 100, 100 + w, 100 + h, kWhite, 30), 300) << enhanced;
    EXPECT_GT(png->Count(96, 96, 104 + w, 104 + h, Rgb{204, 26, 26}, 30), 300) << enhanced;
    label->Dispose();
  }
}

TEST_F(ScreenshotTest, LoaderShowsAComponentScaledIntoItsBox) {
  ASSERT_NE(Load("UserLogin"), nullptr) << errors;
  auto loader = uitk::GObject::Create<uitk::GLoader>();
  loader->SetSize(432, 432);
  loader->SetXY(324, 744);
  loader->fill(uitk::FillType::Scale);
  loader->url("ui://UserLogin/CloseButton");  // 144 x 144: a slate disc 96 across, centred
  stage.root()->AddChild(loader);
  ASSERT_NE(loader->component(), nullptr);
  auto png = Shoot({0, 0, 0, 1});
  ASSERT_TRUE(png->ok());
  const Rgb slate{0x5B, 0x6B, 0x82};
  // Scaled 3x: the disc is 288 across in the middle of the box, and nowhere else.
  EXPECT_GT(png->Count(324 + 72, 744 + 72, 324 + 360, 744 + 360, slate, 4), 288 * 288 / 2);
  EXPECT_EQ(png->Count(0, 0, 1080, 744, slate, 4), 0);
  EXPECT_EQ(png->Count(0, 744 + 432, 1080, 1920, slate, 4), 0);
}

}  // namespace
