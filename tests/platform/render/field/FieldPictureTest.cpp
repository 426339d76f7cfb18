#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/field/FieldPicture.h"
#include "platform/render/field/FieldView.h"

namespace fieldtest {
namespace {

using engine::GameObject;
using engine::Material;

constexpr uint32_t Rgb(uint32_t rgba) { return rgba >> 8; }

// A small battle: 10 enemies (red), 8 warriors (blue), 2 towers (slate), the castle, a spell
// area, health bars over every unit and labels. World x -10..10, z -20..20 fills 1080 x 1920
// at 48 px per unit: world (x, z) is pixel (540 + 48x, 960 - 48z).
class FieldPictureTest : public enginetest::EngineTest {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

  GameObject* Unit(const std::string& name, float x, float z, const std::shared_ptr<Material>& look, float fill) {
    GameObject* unit = GameObject::Create(name);
    unit->transform()->position({x, 0, z});
    unit->AddComponent<engine::MeshRenderer>()->sharedMaterial(look);
    unit->AddComponent<engine::SphereCollider>()->radius(0.5f);
    // Its floating health bar on a world-space canvas, a little above it on the picture.
    GameObject* bar = GameObject::Create(name + "-health");
    bar->transform()->SetParent(unit->transform(), false);
    bar->transform()->localPosition({0, 0, 0.9f});
    bar->AddComponent<engine::Canvas>()->renderMode(engine::RenderMode::WorldSpace);
    auto* image = bar->AddComponent<engine::Image>();
    image->type(engine::Image::Type::Filled);
    image->fillAmount(fill);
    return unit;
  }

  render::OffscreenTarget* Draw(render::Renderer& renderer, render::FieldView& view) {
    renderer.Add(&view, render::kSceneLayer);
    renderer.DrawFrame();
    return static_cast<render::OffscreenTarget*>(&renderer.target());
  }
};

TEST_F(FieldPictureTest, TwentyAgentsDrawInTheirColoursWithBarsAndLabels) {
  auto red = Material::Create("enemy", {0.80f, 0.15f, 0.12f, 1});
  auto blue = Material::Create("warrior", {0.15f, 0.35f, 0.85f, 1});
  auto slate = Material::Create("tower", {0x5B / 255.0f, 0x6B / 255.0f, 0x82 / 255.0f, 1});
  auto stone = Material::Create("castle", {0x8C / 255.0f, 0x8C / 255.0f, 0x8C / 255.0f, 1});
  for (int i = 0; i < 10; ++i) Unit("enemy" + std::to_string(i), -8.0f + 1.6f * i, 12, red, 0.5f);
  for (int i = 0; i < 8; ++i) Unit("warrior" + std::to_string(i), -7.0f + 2.0f * i, 2, blue, 1.0f);
  Unit("tower0", -6, -6, slate, 1.0f);
  Unit("tower1", 6, -6, slate, 1.0f);
  GameObject* castle = GameObject::Create("castle");
  castle->transform()->position({0, 0, -15});
  auto* walls = castle->AddComponent<engine::MeshRenderer>();
  walls->size({8, 2, 4});
  walls->sharedMaterial(stone);
  // A spell area: a trigger with nothing drawn for it.
  GameObject* poison = GameObject::Create("poison");
  poison->transform()->position({5, 0, 7});
  poison->AddComponent<engine::SphereCollider>()->radius(2);
  poison->GetComponent<engine::SphereCollider>()->isTrigger(true);
  // Labels: one over the castle, one on a screen canvas.
  GameObject* label = GameObject::Create("castle-health");
  label->transform()->SetParent(castle->transform(), false);
  label->AddComponent<engine::Canvas>()->renderMode(engine::RenderMode::WorldSpace);
  label->AddComponent<engine::Text>("1000")->fontSize(48);
  GameObject* hud = GameObject::Create("hud");
  hud->AddComponent<engine::Canvas>();
  auto* level = hud->AddComponent<engine::Text>("Level 3");
  level->rect({40, 1800, 400, 80});
  // Hidden things stay out of the picture.
  GameObject* gone = Unit("dead", 0, 18, blue, 1.0f);
  gone->GetComponent<engine::MeshRenderer>()->enabled(false);
  runtime().Step(1.0f / 60);

  render::FieldView view({.minX = -10, .minZ = -20, .maxX = 10, .maxZ = 20});
  render::Renderer renderer(std::make_unique<render::OffscreenTarget>(1080, 1920));
  render::OffscreenTarget* target = Draw(renderer, view);
  const std::filesystem::path png = std::filesystem::temp_directory_path() / "bk-field-20-agents.png";
  ASSERT_FALSE(target->SavePng(png).has_value());
  std::printf("field picture: %s\n", png.c_str());

  EXPECT_FLOAT_EQ(view.mapping().scale, 48);
  EXPECT_EQ(view.drawnLabels(), 2);
  EXPECT_EQ(view.drawnBars(), 21);    // 20 units and the hidden one's bar (its object is active)
  EXPECT_EQ(view.drawnShapes(), 23);  // 20 units, the castle, the spell area, the hidden unit's collider
  auto px = [&](float x, float z) { return Rgb(target->PixelAt(int(540 + 48 * x), int(960 - 48 * z))); };
  EXPECT_EQ(px(-8, 12), 0xCC261Fu);     // an enemy
  EXPECT_EQ(px(-7, 2), 0x2659D9u);      // a warrior
  EXPECT_EQ(px(6, -6), 0x5B6B82u);      // a tower
  EXPECT_EQ(px(-3, -15), 0x8C8C8Cu);    // the castle, off its label
  EXPECT_EQ(px(-9.5f, 19), 0x3C5A3Au);  // open ground
  // The spell area lightens the ground; the hidden unit's renderer is not drawn.
  const uint32_t spell = px(5, 7);
  EXPECT_GT(spell & 0xff, 0x3Au);
  EXPECT_LT(spell & 0xff, 0xA0u);
  EXPECT_NE(px(0, 18), 0x2659D9u);
  // The enemy's bar: 64 px wide, 8 high, half green, half dark red, 0.9 units above it.
  const int barY = int(960 - 48 * 12.9f);
  EXPECT_EQ(Rgb(target->PixelAt(int(540 - 48 * 8) - 20, barY)), 0x3FA34Du);
  EXPECT_EQ(Rgb(target->PixelAt(int(540 - 48 * 8) + 20, barY)), 0x6E1A14u);
  // White label pixels over the castle and in the screen-space label's box.
  auto hasWhite = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (Rgb(target->PixelAt(x, y)) == 0xFFFFFFu) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(hasWhite(480, 1660, 600, 1700));  // "1000" at the castle's centre (pixel y 1680)
  EXPECT_TRUE(hasWhite(40, 40, 440, 120));      // "Level 3": rect bottom-left 1800 high -> top 40
}

TEST_F(FieldPictureTest, AnEmptyFieldIsGroundAndAFittedFieldKeepsItsMargin) {
  render::FieldView view;
  render::Renderer renderer(std::make_unique<render::OffscreenTarget>(200, 400));
  render::OffscreenTarget* target = Draw(renderer, view);
  EXPECT_EQ(Rgb(target->PixelAt(100, 200)), 0x3C5A3Au);
  EXPECT_EQ(view.drawnShapes(), 0);

  GameObject* a = GameObject::Create("a");
  a->transform()->position({-5, 0, 0});
  a->AddComponent<engine::BoxCollider>();
  GameObject* b = GameObject::Create("b");
  b->transform()->position({5, 0, 0});
  b->AddComponent<engine::BoxCollider>();
  renderer.DrawFrame();
  // 11 units across 200 - 2 * 48 px.
  EXPECT_NEAR(view.mapping().scale, 104.0f / 11, 1e-4);
  EXPECT_NEAR(view.mapping().ToX(-5.5f), 48, 1e-3);
  EXPECT_NEAR(view.mapping().ToX(5.5f), 152, 1e-3);
  EXPECT_NEAR(view.mapping().ToY(0), 200, 1e-3);
  EXPECT_EQ(view.drawnShapes(), 2);

  // The one-call picture of the same field.
  const std::filesystem::path png = std::filesystem::temp_directory_path() / "bk-field-two-boxes.png";
  ASSERT_FALSE(render::SaveFieldPicture(png, {}, 200, 400).has_value());
  EXPECT_GT(std::filesystem::file_size(png), 0u);
  std::filesystem::remove(png);
  EXPECT_TRUE(render::SaveFieldPicture("/nonexistent-folder/field.png").has_value());
}

}  // namespace
}  // namespace fieldtest
