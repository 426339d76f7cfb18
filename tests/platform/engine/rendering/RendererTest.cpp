#include <gtest/gtest.h>

#include <memory>

#include "../EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Renderer.h"

namespace enginetest {
namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::SkinnedMeshRenderer;

class RendererTest : public EngineTest {};

TEST_F(RendererTest, SwappingSharedMaterialsLikeAHitFlash) {
  auto normal = Material::Create("skin", {0.8f, 0.1f, 0.1f, 1});
  auto flash = Material::Create("hit", {1, 1, 1, 1});
  auto* skin = engine::GameObject::Create("enemy")->AddComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(skin->sharedMaterial(), nullptr);
  EXPECT_EQ(skin->material(), nullptr);
  skin->material(normal);
  skin->sharedMaterial(flash);
  EXPECT_EQ(skin->sharedMaterial(), flash);
  skin->material(normal);
  EXPECT_EQ(skin->sharedMaterial(), normal);
  EXPECT_EQ(skin->sharedMaterials().size(), 1u);  // a swap replaces the first slot
}

TEST_F(RendererTest, OwnMaterialIsACopyMadeOnFirstUse) {
  auto shared = Material::Create("stone", {0.5f, 0.5f, 0.5f, 1});
  auto* a = engine::GameObject::Create("a")->AddComponent<MeshRenderer>();
  auto* b = engine::GameObject::Create("b")->AddComponent<MeshRenderer>();
  a->sharedMaterial(shared);
  b->sharedMaterial(shared);
  const auto own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->material(), own);  // made once
  own->color({1, 0, 0, 1});
  EXPECT_EQ(b->sharedMaterial()->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(own->name(), "stone");
  // A copy of a material with properties is independent as well.
  Material mask(*shared);
  mask.SetInt("_StencilComp", 6);
  EXPECT_EQ(mask.GetInt("_StencilComp"), 6);
  EXPECT_FALSE(shared->HasProperty("_StencilComp"));
}

TEST_F(RendererTest, FindWithTagGivesTheMeshRendererToSwitchOff) {
  auto* plain = engine::GameObject::Create("road")->AddComponent<MeshRenderer>();
  auto* hidden = engine::GameObject::Create("marker");
  hidden->tag("EditorOnly");
  auto* renderer = hidden->AddComponent<MeshRenderer>();
  auto* untouched = engine::GameObject::Create("other");
  untouched->tag("Other");
  EXPECT_EQ(MeshRenderer::FindWithTag("EditorOnly"), renderer);
  EXPECT_EQ(MeshRenderer::FindWithTag("Missing"), nullptr);
  EXPECT_EQ(MeshRenderer::FindWithTag("Other"), nullptr);  // tagged, but nothing to hide
  MeshRenderer::FindWithTag("EditorOnly")->enabled(false);
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_TRUE(plain->isVisible());
  // An inactive object is not found.
  hidden->SetActive(false);
  EXPECT_EQ(MeshRenderer::FindWithTag("EditorOnly"), nullptr);
}

TEST_F(RendererTest, BoundsFollowTheTransformAndAClonedRendererGetsItsOwnCopy) {
  auto* object = engine::GameObject::Create("tower");
  object->transform()->position({10, 0, 5});
  object->transform()->localScale({2, 2, -2});
  auto* r = object->AddComponent<MeshRenderer>();
  r->size({1, 3, 1});
  r->localCenter({0, 0.5f, 0});
  const engine::Bounds b = r->bounds();
  EXPECT_FLOAT_EQ(b.center.x, 10);
  EXPECT_FLOAT_EQ(b.center.y, 1);
  EXPECT_FLOAT_EQ(b.size.y, 6);
  EXPECT_FLOAT_EQ(b.size.z, 2);  // a mirrored scale still has a positive size

  r->sharedMaterial(Material::Create("slate"));
  r->material()->color({0, 0, 1, 1});
  auto* clone = engine::Instantiate(*object)->GetComponent<MeshRenderer>();
  ASSERT_NE(clone->sharedMaterial(), nullptr);
  EXPECT_NE(clone->sharedMaterial(), r->sharedMaterial());
  EXPECT_EQ(clone->sharedMaterial()->color(), (engine::Color{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(clone->size().y, 3);
}

}  // namespace
}  // namespace enginetest
