// Sizes and runs come from SDL2_ttf itself: what the toolkit measures is what the font says,
// Chinese glyphs come from the Chinese font, and wrapping keeps to the box.
#include <SDL_ttf.h>

#include <filesystem>

#include "UiTestSupport.h"
#include "platform/uitk/FontLibrary.h"
#include "platform/uitk/GTextField.h"

namespace uitk::testing {
namespace {

// This font also has to be the first registered one, since the last test expects an unknown name
// to fall back to it.
const char* kLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kLatinBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* kChinese = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class TextMeasure : public StageTest {
 protected:
  void SetUp() override {
    for (const char* f : {kLatin, kLatinBold, kChinese}) {
      // GTEST_SKIP returns from SetUp at once and the test body does not run. Checking before the
      // base SetUp avoids building a stage that would not be used.
      if (!std::filesystem::exists(f)) GTEST_SKIP() << "font missing: " << f;
    }
    StageTest::SetUp();
  }

  // Width and line skip of `text` by SDL2_ttf directly.
  static std::pair<int, int> Direct(const char* file, int size, const std::string& text) {
    // Opens a font of its own, apart from the toolkit's font library, so that the expected numbers
    // don't come from the code under test.
    TTF_Font* font = TTF_OpenFont(file, size);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    // Read before the font is closed, as the handle can't be used afterwards.
    const int skip = TTF_FontLineSkip(font);
    TTF_CloseFont(font);
    return {w, skip};
  }

  // Leaves the sizing mode at its default, in which the field takes its size from the text. Tests
  // that need a fixed box set the mode themselves.
  std::shared_ptr<GTextField> Field(const std::string& text, int size) {
    auto field = GObject::Create<GTextField>();
    field->fontSize(size);
    field->text(text);
    stage->root()->AddChild(field);
    return field;
  }
};

TEST_F(TextMeasure, AutoSizeTakesTheFontsOwnMeasure) {
  auto field = Field("Brindlekeep", 40);
  const auto [w, skip] = Direct(kLatin, 40, "Brindlekeep");
  EXPECT_EQ(field->width(), static_cast<float>(w));
  EXPECT_EQ(field->height(), static_cast<float>(skip));
  // Text that needs a single font stays in one run. Bold switches to the separate bold file, so
  // its width is measured from that file too.
  ASSERT_EQ(field->layout().runs.size(), 1u);
  EXPECT_EQ(field->layout().runs[0].face->file(), kLatin);

  field->bold(true);
  EXPECT_EQ(field->width(), static_cast<float>(Direct(kLatinBold, 40, "Brindlekeep").first));
  EXPECT_EQ(field->layout().runs[0].face->file(), kLatinBold);
}

TEST_F(TextMeasure, ChineseGlyphsComeFromTheChineseFont) {
  auto field = Field("Hi你好", 40);
  const TextLayout& layout = field->layout();
  // Text is split into runs where the font has to change, here between "Hi" and the Chinese
  // characters.
  ASSERT_EQ(layout.runs.size(), 2u);
  EXPECT_EQ(layout.runs[0].text, "Hi");
  EXPECT_EQ(layout.runs[0].face->file(), kLatin);
  EXPECT_EQ(layout.runs[1].text, "你好");
  EXPECT_EQ(layout.runs[1].face->file(), kChinese);
  const int hi = Direct(kLatin, 40, "Hi").first;
  const auto [nihao, chineseSkip] = Direct(kChinese, 40, "你好");
  // The second run starts exactly where the first ends, so the field's width is the sum of the two
  // measured widths.
  EXPECT_EQ(layout.runs[1].x, static_cast<float>(hi));
  EXPECT_EQ(field->width(), static_cast<float>(hi + nihao));
  // The taller Chinese line sets the line height.
  EXPECT_EQ(field->height(), static_cast<float>(std::max(chineseSkip, Direct(kLatin, 40, "Hi").second)));
}

TEST_F(TextMeasure, FixedWidthsWrapAndAlign) {
  auto field = Field("", 40);
  // In this mode the width is given and the height follows the text. It is set before the width
  // because in the default mode the text would decide the width.
  field->autoSize(AutoSizeType::Height);
  field->width(300);
  field->align(AlignType::Center);
  field->text("one two three four five");
  const TextLayout& layout = field->layout();
  ASSERT_GT(layout.lines.size(), 1u);
  for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 300);
  EXPECT_EQ(field->width(), 300);
  EXPECT_EQ(field->height(), layout.textHeight);
  const TextLine& first = layout.lines[0];
  EXPECT_NEAR(layout.runs[first.firstRun].x, (300 - first.width) / 2, 0.5f);

  // Chinese breaks between any two characters.
  field->text("一二三四五六七八九十一二三四五六七八九十");
  // The text has no spaces, so it can keep within 300 only by breaking between characters. The
  // layout is fetched anew because the text has changed.
  for (const TextLine& line : field->layout().lines) EXPECT_LE(line.width, 300);
  EXPECT_GT(field->layout().lines.size(), 1u);
}

TEST_F(TextMeasure, ShrinkLowersTheSizeUntilTheTextFits) {
  auto field = Field("", 40);
  field->autoSize(AutoSizeType::Shrink);
  field->singleLine(true);
  // The box stays at 200 by 60 and the font gives way: the layout's fontSize is the size really
  // used, below the 40 that was asked for.
  field->SetSize(200, 60);
  field->text("A rather long title");
  EXPECT_LT(field->layout().fontSize, 40);
  EXPECT_LE(field->layout().textWidth, 200);
  EXPECT_EQ(field->width(), 200);
}

TEST_F(TextMeasure, FontsAreNamedAndUnknownFilesReported) {
  FontLibrary& fonts = stage->fonts();
  EXPECT_TRUE(fonts.HasFont("DejaVuSans"));
  EXPECT_TRUE(fonts.HasFont("WenQuanYi Micro Hei"));
  // Registering a font with no file behind it is allowed. The two requests for different sizes
  // both return null, but the fault is logged once in total, not once per size.
  fonts.RegisterFont("Missing", "/nonexistent/font.ttf");
  EXPECT_EQ(fonts.GetFace("Missing", 20, false), nullptr);
  EXPECT_EQ(fonts.GetFace("Missing", 30, false), nullptr);
  EXPECT_EQ(logs.size(), 1u);
  EXPECT_TRUE(Logged(LogLevel::Error, "font 'Missing' cannot be opened from /nonexistent/font.ttf"));
  // An unnamed font falls back to the first registered one.
  FontFace* face = fonts.GetFace("NoSuchName", 20, false);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->file(), kLatin);
}

}  // namespace
}  // namespace uitk::testing
