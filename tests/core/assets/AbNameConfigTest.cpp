#include "core/assets/AbNameConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/ShareObject.h"
#include "core/assets/ContentPipelineSettings.h"
#include "core/assets/MainTea.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Utf8.h"
#include "support/RuntimeFixture.h"

namespace Master {
namespace {

namespace fs = std::filesystem;

// The name the content pipeline gives the key asset: the encrypted key in hex with the markers at 28 and 31.
std::string KeyAssetName(const crypto::Bytes& nameKey, const ContentPipelineSettings& s) {
  const std::string hex = crypto::Hex::Lower(XXTEA::Encrypt(nameKey, s.nameKeyDecryptionKey));
  return hex.substr(0, 28) + s.nameKeyMarkerChars[0] + hex.substr(28, 2) + s.nameKeyMarkerChars[1] + hex.substr(30);
}

// Assets folder holding the shipped pipeline settings and, optionally, the key asset beside decoys.
class AbNameConfigTest : public bktest::RuntimeFixture {
 protected:
  void UseAssets(bool withKeyAsset) {
    runtime.reset();
    fs::create_directories(assets.path() / "settings");
    fs::copy_file(fs::path(BK_ASSETS_DIR) / "settings/content_pipeline.json",
                  assets.path() / "settings/content_pipeline.json");
    std::string error;
    std::ifstream in(assets.path() / "settings/content_pipeline.json");
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto settings = ContentPipelineSettings::Parse(json, error);
    ASSERT_TRUE(settings) << error;
    extension = settings->bundleExtension;

    std::string decoyMarkers = KeyAssetName(nameKey, *settings);
    decoyMarkers[28] = '0';  // right length, no marker
    Write("0" + decoyMarkers.substr(1) + ".txt");
    std::string decoyHex = KeyAssetName(nameKey, *settings);
    decoyHex[0] = 'Z';  // markers in place, not hex
    Write(decoyHex + ".txt");
    if (withKeyAsset) Write(KeyAssetName(nameKey, *settings) + ".txt");

    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeOptions{.dataDir = dataDir.path(), .assetsDir = assets.path(), .clock = clock});
  }

  void Write(const std::string& file) { std::ofstream(assets.path() / file) << "x"; }

  bktest::TempDir assets;
  const crypto::Bytes nameKey = crypto::Utf8::ToBytes("0123456789abcdef");
  std::string extension;
};

TEST_F(AbNameConfigTest, NameKeyIsRecoveredFromTheMarkedAsset) {
  UseAssets(true);
  const auto key = AbNameConfig::mainTeaKey();
  ASSERT_TRUE(key);
  EXPECT_EQ(*key, nameKey);
  EXPECT_TRUE(ShareObject::ContainsKey("main_tea_key"));
}

TEST_F(AbNameConfigTest, NameIsMd5OfEncryptedNameAndIsCached) {
  UseAssets(true);
  // MD5 of the XXTEA known answer for "ui/common" under this key.
  EXPECT_EQ(AbNameConfig::GetName("ui/common"), "014ca8ad758289aed6e1aaa8b22b6e3e");
  EXPECT_EQ(AbNameConfig::NameWithExt("ui/common"), "014ca8ad758289aed6e1aaa8b22b6e3e" + extension);

  // Swapping the key shows which names are computed again: only ones not seen before.
  const crypto::Bytes otherKey = crypto::Utf8::ToBytes("another name key");
  ShareObject::Add("main_tea_key", otherKey);
  EXPECT_EQ(AbNameConfig::GetName("ui/common"), "014ca8ad758289aed6e1aaa8b22b6e3e");
  EXPECT_EQ(AbNameConfig::GetName("ui/shop"),
            crypto::Md5::HexLower(XXTEA::Encrypt(crypto::Utf8::ToBytes("ui/shop"), otherKey)));
}

TEST_F(AbNameConfigTest, WithoutKeyAssetNoNameCanBeFormed) {
  UseAssets(false);
  EXPECT_FALSE(AbNameConfig::mainTeaKey());
  EXPECT_FALSE(AbNameConfig::GetName("ui/common"));
  EXPECT_FALSE(AbNameConfig::NameWithExt("ui/common"));
}

TEST(ContentPipelineSettingsTest, RejectsMalformedMaterial) {
  const char* cases[] = {
      "not json",
      R"({"nameKeyMarkerChars":"x","nameKeyDecryptionKey":"21f30c44b17985570eca904b8343e77b","bundleExtension":".ab"})",
      R"({"nameKeyMarkerChars":"xq","nameKeyDecryptionKey":"21f30c44","bundleExtension":".ab"})",
      R"({"nameKeyMarkerChars":"xq","nameKeyDecryptionKey":"g1f30c44b17985570eca904b8343e77b","bundleExtension":".ab"})",
      R"({"nameKeyMarkerChars":"xq","nameKeyDecryptionKey":"21f30c44b17985570eca904b8343e77b"})",
  };
  for (const char* json : cases) {
    std::string error;
    EXPECT_FALSE(ContentPipelineSettings::Parse(json, error)) << json;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace Master
