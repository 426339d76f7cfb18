#include "core/assets/AssetObjectGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Master {
namespace {

using Names = std::vector<std::string>;

TEST(AssetObjectGroupTest, GetAllFileNamePath) {
  const struct {
    std::string path;
    bool removeTop;
    Names expected;
  } cases[] = {
      {"a/b/c.png", false, {"c.png", "c", "b/c.png", "b/c", "a/b/c.png", "a/b/c"}},
      {"a/b/c", false, {"c", "b/c", "a/b/c"}},
      {"c.png", false, {"c.png", "c"}},
      {"x.y/c", false, {"c", "x.y/c"}},
      {"assets/assetsmaster/ui/i.png", true, {"i.png", "i", "ui/i.png", "ui/i"}},
      {"assets/ui/i", false, {"i", "ui/i", "assets/ui/i"}},
      {"", false, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AssetObjectGroup::GetAllFileNamePath(c.path, c.removeTop), c.expected) << c.path;
}

TEST(AssetObjectGroupTest, RemoveTopAssetsDirName) {
  const std::pair<std::string, std::string> cases[] = {
      {"assets/assetsmaster/a.png", "a.png"}, {"assets/a.png", "a.png"},
      {"assetsmaster/a.png", "a.png"},        {"a/assets/b", "a/assets/b"},
      {"assetsmaster/assets/a", "assets/a"},  {"Assets/a", "Assets/a"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(AssetObjectGroup::RemoveTopAssetsDirName(in), out) << in;
}

class FakeBundle : public AssetBundle {
 public:
  explicit FakeBundle(Names paths) : paths_(std::move(paths)) {}
  Names GetAllAssetNames() const override { return paths_; }
  void Unload(bool all) override {
    ++unloads;
    unloadedAll = all;
  }
  int unloads = 0;
  bool unloadedAll = false;

 private:
  Names paths_;
};

class Named : public AssetObject {
 public:
  explicit Named(std::string n) : name_(std::move(n)) {}
  const std::string& name() const override { return name_; }

 private:
  std::string name_;
};
struct Texture : Named {
  using Named::Named;
};
struct Sprite : Texture {
  using Texture::Texture;
};
struct Prefab : Named {
  using Named::Named;
};

class AssetIndexTest : public ::testing::Test {
 protected:
  AssetIndexTest() {
    group.AddAssetBundleItem("ui", bundle);
    // Loaded objects carry their indexed full path as name.
    group.AddLoadedObject("ui", {prefab, gold, gem});
  }

  std::shared_ptr<FakeBundle> bundle = std::make_shared<FakeBundle>(Names{"Assets/AssetsMaster/ui/icons/Gold.png",
                                                                          "Assets/AssetsMaster/ui/icons/gem.png",
                                                                          "Assets/AssetsMaster/ui/panels/gold.prefab"});
  std::shared_ptr<Prefab> prefab = std::make_shared<Prefab>("ui/panels/gold.prefab");
  std::shared_ptr<Sprite> gold = std::make_shared<Sprite>("ui/icons/gold.png");
  std::shared_ptr<Texture> gem = std::make_shared<Texture>("UI/Icons/Gem.png");
  AssetObjectGroup group;
};

TEST_F(AssetIndexTest, ShortNamesResolveToEveryMatchingPath) {
  AssetBundleItem* item = group.GetItem("ui");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->assetFullNameList.at("icons/gold.png"), "ui/icons/gold.png");

  const AssetNameLink* link = item->GetNameLink("gold");
  ASSERT_NE(link, nullptr);
  ASSERT_EQ(link->count, 2);
  EXPECT_EQ(link->head->fullName, "ui/icons/gold.png");
  EXPECT_EQ(link->tail->fullName, "ui/panels/gold.prefab");
  for (const char* name : {"gold.png", "icons/gold", "ui/icons/gold.png", "panels/gold.prefab"})
    EXPECT_TRUE(group.HasAsset("ui", name)) << name;
  EXPECT_FALSE(group.HasAsset("ui", "silver"));
  EXPECT_FALSE(group.HasAsset("other", "gold"));
}

TEST_F(AssetIndexTest, FindPicksByTypeIncludingDerived) {
  AssetBundleItem* item = group.GetItem("ui");
  EXPECT_EQ(item->Find<Prefab>("gold"), prefab);
  EXPECT_EQ(item->Find<Texture>("gold"), gold);  // a Sprite is a Texture
  EXPECT_EQ(item->Find<Sprite>("gem"), nullptr);
  EXPECT_EQ(item->Find("gold"), gold);  // no type: the first path's object
  // Objects are also entered under their lower-case name.
  EXPECT_EQ(item->Find<Texture>("gem"), gem);
  EXPECT_EQ(item->GetObject<Texture>("UI/Icons/Gem.png"), gem);
}

TEST_F(AssetIndexTest, LowerCaseHitIsRememberedUnderTheGivenName) {
  AssetBundleItem* item = group.GetItem("ui");
  EXPECT_EQ(item->assetNames.count("Icons/Gold"), 0u);
  ASSERT_TRUE(item->HasAsset("Icons/Gold"));
  ASSERT_EQ(item->assetNames.count("Icons/Gold"), 1u);
  EXPECT_EQ(item->assetNames.at("Icons/Gold").count, 1);
  EXPECT_EQ(item->assetNames.at("Icons/Gold").head->fullName, "ui/icons/gold.png");
}

TEST_F(AssetIndexTest, DirectoryListingAndAppend) {
  AssetBundleItem* item = group.GetItem("ui");
  EXPECT_EQ(item->GetAllFileNameInDir("Icons"), (Names{"ui/icons/gem.png", "ui/icons/gold.png"}));
  EXPECT_TRUE(group.AppendAllValidPath("ui", "Assets/AssetsMaster/ui/icons/ruby.png"));
  EXPECT_TRUE(group.HasAsset("ui", "ruby"));
  EXPECT_FALSE(group.AppendAllValidPath("missing", "a.png"));
}

TEST_F(AssetIndexTest, UnloadAndDisposeReleaseBundlesAndObjects) {
  auto other = std::make_shared<FakeBundle>(Names{"assets/fx/boom.prefab"});
  group.AddAssetBundleItem("fx", other);
  const std::weak_ptr<Prefab> watched = prefab;
  prefab.reset();

  group.Unload("ui");
  EXPECT_FALSE(group.HasItem("ui"));
  EXPECT_EQ(bundle->unloads, 1);
  EXPECT_TRUE(bundle->unloadedAll);
  EXPECT_TRUE(watched.expired());
  EXPECT_TRUE(group.HasItem("fx"));

  group.Dispose();
  EXPECT_FALSE(group.HasItem("fx"));
  EXPECT_EQ(other->unloads, 1);
  EXPECT_EQ(bundle->unloads, 1);
}

}  // namespace
}  // namespace Master
