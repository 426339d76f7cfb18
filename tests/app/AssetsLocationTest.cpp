// Where the assets are looked for, and what makes a folder unfit to start with.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/AssetsLocation.h"
#include "support/RuntimeFixture.h"

namespace {

namespace fs = std::filesystem;

// Checks how the assets folder is chosen and how a chosen folder is accepted or refused. The first
// two tests call the lookup functions directly; the fixture tests each work on a private copy of
// the assets, spoil one thing in it, and search the refusal text for the file and the reason.
// Refusal() turns "no refusal" into an empty string, so a search in it fails the test when a
// spoiled folder is accepted.
TEST(AssetsLocation, FlagWinsOverTheVariableWhichWinsOverTheProgramFolder) {
  const fs::path program = "/opt/bk/bin/brindlekeep";
  EXPECT_EQ(app::ChooseAssetsDir("/flag", "/variable", program).dir, "/flag");
  EXPECT_EQ(app::ChooseAssetsDir("/flag", "/variable", program).source, "--assets");
  EXPECT_EQ(app::ChooseAssetsDir("", "/variable", program).dir, "/variable");
  EXPECT_EQ(app::ChooseAssetsDir("", "/variable", program).source, "BRINDLEKEEP_ASSETS");
  // The fallback is relative to the program's folder: /opt/bk/bin gives its sibling
  // /opt/bk/share/brindlekeep.
  EXPECT_EQ(app::ChooseAssetsDir("", "", program).dir, "/opt/bk/share/brindlekeep");
}

TEST(AssetsLocation, ProgramFileIsThisTestProgram) { EXPECT_EQ(app::ProgramFile().filename(), "bk_test_app"); }

// A copy of the checkout's assets that a test may spoil.
class AssetsCheck : public ::testing::Test {
 protected:
  // The member dir is built before this body runs, so its path exists by now. The copy is
  // recursive because required files also lie in subfolders such as settings.
  AssetsCheck() { fs::copy(BK_ASSETS_DIR, dir.path() / "assets", fs::copy_options::recursive); }
  app::AssetsChoice Choice() const { return {dir.path() / "assets", "--assets"}; }
  std::string Refusal() const { return app::CheckAssets(Choice()).value_or(""); }

  bktest::TempDir dir;
};

TEST_F(AssetsCheck, TheCheckoutsAssetsPass) { EXPECT_EQ(app::CheckAssets(Choice()), std::nullopt); }

TEST_F(AssetsCheck, EachRequiredFileMissingIsNamed) {
  for (const char* relative : app::kRequiredAssets) {
    const fs::path file = Choice().dir / relative;
    const fs::path kept = dir.path() / "kept";
    // The file is moved out of the assets folder and back again, so exactly one file is missing in
    // each round.
    fs::rename(file, kept);
    const std::string refusal = Refusal();
    EXPECT_NE(refusal.find(relative), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("--assets DIR"), std::string::npos) << refusal;
    fs::rename(kept, file);
  }
}

TEST_F(AssetsCheck, AFolderInPlaceOfAFileIsRefused) {
  const fs::path file = Choice().dir / app::kRequiredAssets[0];
  fs::remove(file);
  // The path still exists after this, so a check for mere existence would let it pass.
  fs::create_directory(file);
  EXPECT_NE(Refusal().find(app::kRequiredAssets[0]), std::string::npos);
}

TEST_F(AssetsCheck, AFileThatCannotBeReadIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
  fs::permissions(Choice().dir / "ShopItem.json", fs::perms::none);
  const std::string refusal = Refusal();
  EXPECT_NE(refusal.find("ShopItem.json, which cannot be read: Permission denied"), std::string::npos) << refusal;
}

TEST_F(AssetsCheck, SettingsThatAreNotJsonAreRefused) {
  // The text breaks off where the value should start. The unnamed stream closes at the end of the
  // statement, so the cut text is on disk before the check reads it.
  std::ofstream(Choice().dir / "settings/master_const.json") << "{\"AI_HELPER_KEY\": ";
  const std::string refusal = Refusal();
  EXPECT_NE(refusal.find("settings/master_const.json, which is not valid JSON"), std::string::npos) << refusal;
}

TEST_F(AssetsCheck, AMissingOrEmptyFolderIsRefusedWithItsPathAndSource) {
  const app::AssetsChoice missing{dir.path() / "nowhere", "BRINDLEKEEP_ASSETS"};
  const std::string refusal = app::CheckAssets(missing).value_or("");
  EXPECT_NE(refusal.find((dir.path() / "nowhere").string() + " (from BRINDLEKEEP_ASSETS) does not exist"),
            std::string::npos)
      << refusal;
  fs::create_directory(dir.path() / "empty");
  // A folder that exists but is empty gets past the "does not exist" refusal and is refused for
  // its first absent file.
  EXPECT_NE(app::CheckAssets({dir.path() / "empty", "--assets"}).value_or("").find("has no file"), std::string::npos);
}

}  // namespace
