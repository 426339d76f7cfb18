// brindlekeep --screenshot FILE.png --show ITEM: the flags, the item address, and a real run
// that writes a 1080x1920 PNG of a package item (or says what is missing and writes nothing).
#include "app/ScreenshotRun.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "support/RuntimeFixture.h"

namespace {

// Checks item pictures from the flags to the finished file. The parser tests show that the file
// and the item must be given together; the address tests split an item's address into package and
// name. The fixture then renders for real, with the picture and the game data in one temporary
// folder, and reads the PNG back to check its size. When something cannot be found, the run must
// return a reason and leave no file.
app::ParsedCommandLine Parse(std::vector<const char*> args, std::string* err = nullptr) {
  args.insert(args.begin(), "brindlekeep");
  std::ostringstream out;
  std::ostringstream errors;
  auto parsed = app::ParseCommandLine(static_cast<int>(args.size()), args.data(), out, errors);
  if (err != nullptr) *err = errors.str();
  return parsed;
}

TEST(ScreenshotCommandLineTest, ScreenshotAndShowGoTogether) {
  const auto both = Parse({"--screenshot", "toast.png", "--show", "ui://Common/新通用提示", "--text", "Hi"});
  ASSERT_TRUE(both.line.has_value());
  EXPECT_EQ(both.line->screenshotFile, "toast.png");
  // The parser keeps the address as typed, scheme included; splitting it is a separate step.
  EXPECT_EQ(both.line->showItem, "ui://Common/新通用提示");
  EXPECT_EQ(both.line->showText, "Hi");

  // Each of the three flags given alone is refused, because it needs another one to mean anything.
  for (const auto& args : std::vector<std::vector<const char*>>{
           {"--screenshot", "a.png"}, {"--show", "Common/新通用提示"}, {"--text", "Hi"}}) {
    std::string err;
    const auto refused = Parse(args, &err);
    EXPECT_FALSE(refused.line.has_value()) << args[0];
    EXPECT_EQ(refused.exitCode, 2) << args[0];
    EXPECT_NE(err.find("requires"), std::string::npos) << err;
  }
  EXPECT_TRUE(Parse({}).line->screenshotFile.empty());
}

TEST(ScreenshotItemAddressTest, TakesPackageAndItemWithOrWithoutScheme) {
  using Split = std::pair<std::string, std::string>;
  EXPECT_EQ(app::SplitItemAddress("ui://Common/新通用提示"), Split("Common", "新通用提示"));
  EXPECT_EQ(app::SplitItemAddress("UserLogin/登录界面"), Split("UserLogin", "登录界面"));
  // The refused forms lack the slash, the package before it or the item after it; an empty half
  // does not count as a name.
  for (const char* bad : {"Common", "ui://", "ui://Common", "/登录界面", "Common/", ""}) {
    EXPECT_EQ(app::SplitItemAddress(bad), std::nullopt) << bad;
  }
}

class ScreenshotRunTest : public ::testing::Test {
 protected:
  app::ScreenshotOptions Options(const char* item) {
    app::ScreenshotOptions options;
    options.file = dir.path() / "shot.png";
    options.item = item;
    options.assetsDir = BK_ASSETS_DIR;
    options.dataDir = dir.path() / "data";
    return options;
  }

  bktest::FreshSystemState fresh;
  bktest::TempDir dir;
};

TEST_F(ScreenshotRunTest, WritesTheItemAtTheDesignSize) {
  auto options = Options("ui://Common/新通用提示");
  options.text = "登录成功 Login Successful";
  const auto failure = app::RunScreenshot(options);
  // Stops here with the reason, since there would be no picture to load.
  ASSERT_FALSE(failure.has_value()) << failure->reason;
  SDL_Surface* png = IMG_Load(options.file.string().c_str());
  // IMG_Load returns null for a file it cannot read or decode, and the size checks dereference the
  // result.
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  // The caller owns the surface that IMG_Load returns.
  SDL_FreeSurface(png);
}

TEST_F(ScreenshotRunTest, NamesWhatIsMissingAndWritesNothing) {
  struct Case {
    const char* item;
    const char* message;
  };
  // The cases fail at different points: an unknown item in a known package, an unknown package,
  // and an address without a slash. All three are reported as a missing asset, even the malformed
  // address.
  for (const Case& c :
       {Case{"UserLogin/NoSuchDialog", "no item \"NoSuchDialog\""},
        Case{"NoSuchPackage/x", "no UI package \"NoSuchPackage\""}, Case{"nothing", "is not Package/Item"}}) {
    const auto failure = app::RunScreenshot(Options(c.item));
    ASSERT_TRUE(failure.has_value()) << c.item;
    EXPECT_TRUE(failure->missingAsset) << c.item;
    EXPECT_NE(failure->reason.find(c.message), std::string::npos) << failure->reason;
    // The cases share one folder, so a picture wrongly written by an earlier case would show up
    // here too.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "shot.png")) << c.item;
  }
}

}  // namespace
