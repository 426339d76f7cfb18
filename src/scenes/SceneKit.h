// Small helpers of the scene builders: objects made inactive (so every field is set before
// Awake), screen labels, buttons and effects in the field's and the screens' look.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Animator;
class Button;
class Image;
class Material;
class ParticleSystem;
class Renderer;
class Text;
}  // namespace engine

namespace scenes {

using base::Color;
using base::Vector3;

// Layer the tap ray and the damaging particles skip: warriors, castle, props, markers.
inline constexpr int32_t kIgnoreRaycastLayer = 2;
// Damaging particles hit every layer but that one.
inline constexpr int32_t kFoeParticleMask = ~(1 << kIgnoreRaycastLayer);

// The palette of the field and the screens.
namespace palette {
inline constexpr Color kGround{0x3C / 255.f, 0x5A / 255.f, 0x3A / 255.f, 1};
inline constexpr Color kCastle{0x8C / 255.f, 0x8C / 255.f, 0x8C / 255.f, 1};
inline constexpr Color kGold{0xD9 / 255.f, 0xA4 / 255.f, 0x41 / 255.f, 1};
inline constexpr Color kEnemy{0xC0 / 255.f, 0x39 / 255.f, 0x2B / 255.f, 1};
inline constexpr Color kBoss{0x8E / 255.f, 0x1E / 255.f, 0x16 / 255.f, 1};
inline constexpr Color kFlash{1, 1, 1, 1};
inline constexpr Color kLine0{0x2E / 255.f, 0x6F / 255.f, 0xD0 / 255.f, 1};
inline constexpr Color kLine1{0x5D / 255.f, 0x9C / 255.f, 0xEC / 255.f, 1};
inline constexpr Color kTower{0x5B / 255.f, 0x6B / 255.f, 0x82 / 255.f, 1};
inline constexpr Color kPanel{0xF3 / 255.f, 0xE9 / 255.f, 0xD2 / 255.f, 1};
inline constexpr Color kText{1, 1, 1, 1};
inline constexpr Color kHeal{0x3F / 255.f, 0xA3 / 255.f, 0x4D / 255.f, 1};
}  // namespace palette

// A new object, inactive, under `parent` when given, at a local position.
engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr, Vector3 local = {});
// A renderer of `size` with one material of `color`.
engine::Renderer* AddBody(engine::GameObject* object, Vector3 size, Color color, bool skinned = false);
std::shared_ptr<engine::Material> MaterialOf(const std::string& name, Color color);
// A burst effect that does not play on creation.
engine::ParticleSystem* AddEffect(engine::GameObject* object, int32_t burst = 20);
// A particle emitter whose particles hit foes (and die on the hit).
engine::ParticleSystem* AddFoeEmitter(engine::GameObject* object, float rate, float speed, float lifetime);

// Declares a unit animator's parameters up front (bools off, triggers reset): copies then
// carry them, and the first blow of a fight finds its parameter in place. Keeps no record.
void DeclareParameters(engine::Animator* animator, std::initializer_list<const char*> bools,
                       std::initializer_list<const char*> triggers);

// Screen pieces, in design pixels of 1080 x 1920 (origin bottom-left).
engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& text, float x, float y,
                       float width = 320, float height = 80, int fontSize = 40);
engine::Button* AddButton(engine::GameObject* parent, const std::string& name, float x, float y, float width,
                          float height, std::function<void()> onClick, Color color = palette::kGold);
engine::Image* AddImage(engine::GameObject* parent, const std::string& name, float x, float y, float width,
                        float height, Color color);

}  // namespace scenes
