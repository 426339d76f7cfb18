/*
 * Creates the objects, bodies, particle effects and screen pieces that the scene builders are made
 * of. Each helper starts from Make or from an object the caller passes in, adds one component,
 * configures it and returns it for further wiring. Screen pieces build on one another: AddButton
 * extends AddImage, and both images and labels get their rectangle from Place. Parentless objects
 * stay inactive until the caller switches them on, so a whole tree can be filled in before its
 * components wake.
 */
#include "scenes/SceneKit.h"

#include <utility>

#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace scenes {

// Under a parent the object's own switch is turned on, yet it only comes to life once its
// ancestors are active too. Under a parent that is already live it wakes at once, and fields set
// afterwards come too late for Awake.
engine::GameObject* Make(const std::string& name, engine::GameObject* parent, Vector3 local) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->SetActive(false);
  if (parent != nullptr) {
    object->transform()->SetParent(parent->transform(), false);
    // Children come to life with their parent.
    object->SetActive(true);
  }
  object->transform()->localPosition(local);
  return object;
}

std::shared_ptr<engine::Material> MaterialOf(const std::string& name, Color color) {
  return engine::Material::Create(name, color);
}

engine::Renderer* AddBody(engine::GameObject* object, Vector3 size, Color color, bool skinned) {
  engine::Renderer* renderer = skinned
                                   ? static_cast<engine::Renderer*>(object->AddComponent<engine::SkinnedMeshRenderer>())
                                   : object->AddComponent<engine::MeshRenderer>();
  renderer->size(size);
  // Raises the centre by half the height so the body stands on the object's origin: a height of 2
  // gives a centre at 1 and a span from 0 to 2.
  renderer->localCenter({0, size.y / 2, 0});
  renderer->sharedMaterial(MaterialOf(object->name(), color));
  return renderer;
}

engine::ParticleSystem* AddEffect(engine::GameObject* object, int32_t burst) {
  auto* effect = object->AddComponent<engine::ParticleSystem>();
  effect->main().playOnAwake = false;
  effect->main().loop = false;
  effect->main().duration = 1;
  effect->main().startLifetime = 0.6f;
  effect->main().startSpeed = 3;
  effect->main().startSize = 0.3f;
  // With no steady rate, the burst below is the only source of particles, so one play gives one
  // puff.
  effect->emission().rateOverTime = 0;
  effect->emission().bursts = {engine::ParticleBurst{0, burst, 1, 0.01f}};
  effect->shape().shapeType = engine::ParticleSystemShapeType::Sphere;
  effect->shape().radius = 0.5f;
  return effect;
}

engine::ParticleSystem* AddFoeEmitter(engine::GameObject* object, float rate, float speed, float lifetime) {
  auto* emitter = object->AddComponent<engine::ParticleSystem>();
  emitter->main().loop = true;
  emitter->main().startLifetime = lifetime;
  emitter->main().startSpeed = speed;
  emitter->main().startSize = 0.6f;
  emitter->emission().rateOverTime = rate;
  emitter->collision().enabled = true;
  emitter->collision().collidesWith = kFoeParticleMask;
  // Lets particles hit foes whose colliders are triggers as well as solid ones.
  emitter->collision().collidesWithTriggers = true;
  emitter->collision().lifetimeLoss = 1;
  return emitter;
}

void DeclareParameters(engine::Animator* animator, std::initializer_list<const char*> bools,
                       std::initializer_list<const char*> triggers) {
  for (const char* name : bools) animator->SetBool(name, false);
  // Resetting a trigger names it without firing it, so no transition starts while the parameters
  // are being declared.
  for (const char* name : triggers) animator->ResetTrigger(name);
  animator->ClearEvents();
  // Units fire every second or so for the whole run: no record of it is kept.
  animator->historyLimit(0);
}

namespace {

// Returns the pointer with its concrete type, so a caller can place a component in the same
// expression that adds it.
template <class T>
T* Place(T* graphic, float x, float y, float width, float height) {
  graphic->rect({x, y, width, height});
  return graphic;
}

}  // namespace

engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& text, float x, float y,
                       float width, float height, int fontSize) {
  engine::GameObject* object = Make(name, parent);
  auto* label = Place(object->AddComponent<engine::Text>(text), x, y, width, height);
  label->fontSize(fontSize);
  label->color(palette::kText);
  // Labels never take the pointer from the buttons under them.
  label->raycastTarget(false);
  return label;
}

engine::Image* AddImage(engine::GameObject* parent, const std::string& name, float x, float y, float width,
                        float height, Color color) {
  engine::GameObject* object = Make(name, parent);
  auto* image = Place(object->AddComponent<engine::Image>(), x, y, width, height);
  image->color(color);
  return image;
}

engine::Button* AddButton(engine::GameObject* parent, const std::string& name, float x, float y, float width,
                          float height, std::function<void()> onClick, Color color) {
  // The button shares the image's object, so callers can reach the background, or hide the whole
  // button, through gameObject().
  engine::Image* image = AddImage(parent, name, x, y, width, height, color);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  button->onClick().AddListener(std::move(onClick));
  return button;
}

}  // namespace scenes
