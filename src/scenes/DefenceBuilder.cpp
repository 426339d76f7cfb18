/*
 * Builds what the player fights with: the two warrior lines, the tower slots, the standing mortar
 * and bayonets, and the objects behind the spells, wheel, rampage and chests. BuildDefences runs
 * three steps that share BattleSceneParts. The lines come first, and the towers and spells then
 * copy their pointers. Finished top-level objects go into parts.roots to be activated later, while
 * things to be placed or dropped in play stay out of that list and are reached only through the
 * component that refers to them.
 */
#include <string>

#include "battle/FieldSpells.h"
#include "battle/MineController.h"
#include "battle/Mortira.h"
#include "battle/Rampage.h"
#include "battle/RandomChest.h"
#include "battle/RandomSpell.h"
#include "battle/SpellsWrapper.h"
#include "battle/Tower.h"
#include "battle/TowerWrapper.h"
#include "battle/WarriorAttack_1.h"
#include "meta/WarriorsCoreUpgrade.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Renderer.h"
#include "scenes/BattleSceneParts.h"
#include "scenes/SceneKit.h"
#include "scenes/ShowHideClips.h"

namespace scenes {

namespace {

// Marks an object and its subtree as one the tap ray and the damaging particles pass.
void PassThrough(engine::GameObject* object) {
  object->layer(kIgnoreRaycastLayer);
  // Only children that exist now are reached, so callers run this once the subtree is complete.
  for (size_t i = 0; i < object->childCount(); ++i) PassThrough(object->child(i));
}

engine::BoxCollider* AddTriggerBox(engine::GameObject* object, battle::Vector3 size, battle::Vector3 center) {
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->isTrigger(true);
  box->size(size);
  box->center(center);
  return box;
}

// Damaging particles raining down on a box of the field (local +Z turned to point down).
engine::ParticleSystem* AddRain(engine::GameObject* object, float rate, battle::Vector3 area, int32_t damage) {
  object->transform()->localEulerAngles({90, 0, 0});
  engine::ParticleSystem* rain = AddFoeEmitter(object, rate, 14, 1.2f);
  rain->shape().shapeType = engine::ParticleSystemShapeType::Box;
  // After the 90 degree turn about X the emitter's local Y lies along the field's Z, so area.z
  // goes into the second component and area.y is not used. An area of {36, 0, 50} becomes a scale
  // of {36, 50, 0.1}.
  rain->shape().scale = {area.x, area.z, 0.1f};
  object->AddComponent<battle::ParticleCollisionDamage>()->damage = damage;
  return rain;
}

// Makes one warrior as a plain object carrying the logic and colliders, with a "Model" child
// carrying the looks. Keeping them apart lets the model be hidden while the warrior component
// stays in place.
void BuildWarrior(meta::WarriorsCoreUpgrade& line, engine::GameObject* lineObject, const battle::WarriorData& data,
                  Color color) {
  engine::GameObject* object = Make("Warrior" + std::to_string(data.id), lineObject, data.position);
  engine::GameObject* model = Make("Model", object);
  engine::Renderer* skin = AddBody(model, {0.9f, 1.8f, 0.9f}, color, true);
  auto* warrior = object->AddComponent<battle::WarriorAttack_1>();
  warrior->_animator = model->AddComponent<engine::Animator>();
  DeclareParameters(warrior->_animator, {}, {"attack", "attack1", "attack2"});
  // The component's own array sets the number of pieces. They are stacked 0.4 apart, at heights 0,
  // 0.4, 0.8 and so on, and each starts hidden.
  for (size_t piece = 0; piece < warrior->_warriorAmmunition.size(); ++piece) {
    engine::GameObject* item =
        Make("Ammunition" + std::to_string(piece), model, {0, 0.4f * static_cast<float>(piece), 0});
    AddBody(item, {0.3f, 0.3f, 0.3f}, palette::kGold);
    item->SetActive(false);
    warrior->_warriorAmmunition[piece] = item;
  }
  for (int level = 1; level <= 5; ++level) {
    const float shade = 0.1f * static_cast<float>(level);
    // Only red changes, moving a tenth of the way to 1 per level, so it cannot pass 1. With a red
    // of 0.4, level 5 gives 0.4 + 0.5 * 0.6 = 0.7. Level 1 sits at index 0 of the list.
    warrior->_upgradeMaterials.push_back(
        MaterialOf("WarriorLevel" + std::to_string(level), {color.r + shade * (1 - color.r), color.g, color.b, 1}));
  }
  // A shooter reaches far ahead; a fighter only what stands beside it.
  warrior->_boxCollider =
      data.shoot ? AddTriggerBox(object, {4, 2, 9}, {0, 1, 3}) : AddTriggerBox(object, {3.5f, 2, 3.5f}, {0, 1, 0});
  // Both colliders start disabled. Along Z, the shooter's box of depth 9 centred at 3 spans -1.5
  // to 7.5, and the fighter's spans -1.75 to 1.75.
  warrior->_boxCollider->enabled(false);
  auto* capsule = object->AddComponent<engine::CapsuleCollider>();
  capsule->isTrigger(true);
  capsule->radius(0.3f);
  capsule->height(2);
  capsule->center({0, 1, 0});
  capsule->enabled(false);
  warrior->_capsuleCollider = capsule;
  // Plain values are copied over because the battle data does not outlive the build.
  warrior->id = data.id;
  warrior->groupId = data.groupId;
  warrior->warriorLevel = data.warriorLevel;
  warrior->warriorEnable = data.warriorEnable;
  warrior->_shoot = data.shoot;
  warrior->_skinMesh = skin;
  warrior->_warriorsUpgrades = model;
  warrior->_particleUpgrade = AddEffect(Make("UpgradeEffect", object, {0, 1, 0}), 20);
  warrior->_psDead = AddEffect(Make("DeadEffect", object, {0, 1, 0}), 30);
  warrior->_particle_Rampage = AddEffect(Make("RampageAura", object, {0, 1, 0}), 10);
  warrior->_particles = AddEffect(Make("BlowEffect", object, {0, 1, 0.6f}), 8);
  // Never enabled warriors are not on the field.
  if (data.warriorEnable <= 0) model->SetActive(false);
  // A warrior with a hidden model is listed too, so the line keeps one entry per data record, in
  // data order.
  line._warriors.push_back(warrior);
}

void BuildLines(BattleSceneParts& parts) {
  const std::array<Color, 2> colors{palette::kLine0, palette::kLine1};
  for (size_t id = 0; id < 2; ++id) {
    const battle::WarriorLineData& data = parts.data->lines[id];
    engine::GameObject* object = Make("Line" + std::to_string(id));
    auto* line = object->AddComponent<meta::WarriorsCoreUpgrade>();
    // The id comes from the data, while the place in parts.lines and the colour come from the loop
    // index. Code that mixes the two relies on the data listing its lines in id order.
    line->id = data.id;
    line->_warriorLevel = data.levels;
    for (const battle::WarriorData& warrior : data.warriors) BuildWarrior(*line, object, warrior, colors[id]);
    // Runs after the warriors are added, so their models and effects get the layer too.
    PassThrough(object);
    parts.lines[id] = line;
    parts.roots.push_back(object);
  }
}

// Serves both the mortar tower and the standing mortar. `local` is relative to the parent, but
// `target` is a point on the field, so the shell's offset is worked out from the mortar's world
// position. A mortar at {-10, 0, 0} aiming at {-5, 0, 14} gets its shell at local {5, 8, 14},
// which is 8 above the target. This holds only while the parents are neither turned nor scaled.
engine::GameObject* BuildMortarAt(engine::GameObject* parent, const std::string& name, battle::Vector3 local,
                                  battle::Vector3 target, const battle::MortarData& data) {
  engine::GameObject* object = Make(name, parent, local);
  AddBody(object, {1.5f, 1.5f, 1.5f}, palette::kTower);
  auto* mortar = object->AddComponent<battle::Mortira>();
  mortar->attackTImer = data.attackTImer;
  mortar->_animator = object->AddComponent<engine::Animator>();
  DeclareParameters(mortar->_animator, {}, {"attack"});
  // The shell falls on the area ahead: a burst from above, carrying the damage.
  engine::GameObject* shell =
      Make("Shell", object, target - object->transform()->position() + battle::Vector3{0, 8, 0});
  // The rain box takes full widths, hence the doubled radius. A rate of 0 leaves the burst set
  // below as the only source of particles.
  engine::ParticleSystem* burst = AddRain(shell, 0, {data.radius * 2, 0, data.radius * 2}, data.damage);
  // Without autoplay and looping, each shot has to play the effect itself through
  // mortar->particle.
  burst->main().playOnAwake = false;
  burst->main().loop = false;
  burst->main().duration = 1;
  burst->emission().bursts = {engine::ParticleBurst{0, 24, 1, 0.01f}};
  mortar->particle = burst;
  return object;
}

// Gives every slot a hidden body for each tower kind, so putting up a tower means showing one of
// them rather than creating it. Must run after BuildLines, whose pointers each tower copies.
void BuildTowers(BattleSceneParts& parts) {
  const battle::FieldData& field = parts.data->field;
  engine::GameObject* object = Make("Towers");
  auto* wrapper = object->AddComponent<battle::TowerWrapper>();
  for (size_t slot = 0; slot < field.towerSlots.size(); ++slot) {
    const battle::Vector3 at = field.towerSlots[slot];
    engine::GameObject* slotObject = Make("TowerSlot" + std::to_string(slot), object, at);
    auto* tower = slotObject->AddComponent<battle::Tower>();
    engine::GameObject* marker = Make("EmptySlot", slotObject);
    AddBody(marker, {2, 0.1f, 2}, palette::kGold);
    tower->pickUpParticle = marker;
    // The field ahead of the slot: towards the middle and the enemies.
    const battle::Vector3 ahead{at.x * 0.5f, 0, at.z + 14};
    for (const battle::TowerKindData& kind : parts.data->towerKinds) {
      engine::GameObject* shown = Make(kind.name, slotObject);
      AddBody(shown, {2, 3, 2}, kind.id == battle::Tower::kHealer ? palette::kHeal : palette::kTower);
      if (kind.id == battle::Tower::kGoldMine) {
        tower->_coinAddAnim = shown->AddComponent<engine::Animator>();
        DeclareParameters(tower->_coinAddAnim, {}, {"in"});
      }
      // The flame and the mortar are chosen by the kind's name, unlike the healer and the gold
      // mine, which go by id. Renaming either kind in the data would leave its tower with a bare
      // body.
      if (kind.name == "fire thrower") {
        engine::GameObject* flame = Make("Flame", shown, {0, 1, 1});
        // A positive yaw turns the flame towards +X, so slots left of the middle aim right and the
        // others aim left. A slot at exactly x = 0 counts as a right one.
        const float yaw = at.x < 0 ? 25.f : -25.f;
        flame->transform()->localEulerAngles({0, yaw, 0});
        engine::ParticleSystem* fire = AddFoeEmitter(flame, 16, 9, 1.1f);
        fire->shape().angle = 15;
        auto* combat = flame->AddComponent<battle::FiremanCombat>();
        combat->_animator = flame->AddComponent<engine::Animator>();
      } else if (kind.name == "mortar") {
        // The mortar sits at the tower's own origin. For a slot at {-10, 0, 4} the aim point
        // `ahead` is {-5, 0, 18}.
        BuildMortarAt(shown, "TowerMortar", {}, ahead, field.mortar);
      }
      shown->SetActive(false);
      // Follows the order of towerKinds, so an index here is the kind's position in the data, not
      // its id.
      tower->towerSpells.push_back(shown);
    }
    tower->_warriorCoreUpgrades = {parts.lines[0], parts.lines[1]};
    wrapper->towers.push_back(tower);
  }
  PassThrough(object);
  parts.towers = wrapper;
  parts.roots.push_back(object);

  engine::GameObject* props = Make("Props");
  BuildMortarAt(props, "Mortar", field.mortar.position, {0, 0, 24}, field.mortar);
  for (size_t i = 0; i < field.bayonets.size(); ++i) {
    engine::GameObject* bayonet = Make("Bayonet" + std::to_string(i), props, field.bayonets[i]);
    AddBody(bayonet, {3, 0.6f, 0.6f}, palette::kTower);
    // The centre is raised by half the height, so the box spans 0 to 1 above the bayonet's origin.
    AddTriggerBox(bayonet, {3, 1, 1}, {0, 0.5f, 0});
    bayonet->AddComponent<battle::Bayonet>();
  }
  PassThrough(props);
  parts.roots.push_back(props);
}

// Makes a hidden marker whose controller refers to `placed`, the object it puts on the field.
engine::GameObject* BuildMarker(const std::string& name, engine::GameObject* parent, battle::Vector3 home,
                                engine::GameObject* placed, bool withHand) {
  engine::GameObject* marker = Make(name, parent, home);
  AddBody(marker, {2, 0.2f, 2}, palette::kGold);
  // Wider than the 2 by 2 body, which makes the marker easier to hit. The Spells subtree is not
  // given the pass-through layer, as the tap ray has to meet this box.
  auto* grip = marker->AddComponent<engine::BoxCollider>();
  grip->size({3, 1, 3});
  auto* controller = marker->AddComponent<battle::MineController>();
  // The field takes the poison as well as the mine, despite its name.
  controller->Mine = placed;
  if (withHand) {
    controller->pointer = Make("PointingHand", marker, {0.8f, 0.5f, -0.8f});
    AddBody(controller->pointer, {0.5f, 0.2f, 0.8f}, palette::kPanel);
  }
  marker->SetActive(false);
  return marker;
}

void BuildSpells(BattleSceneParts& parts) {
  const battle::BattleData& data = *parts.data;
  const battle::FieldData& field = data.field;
  engine::GameObject* object = Make("Spells");
  auto* spells = object->AddComponent<battle::SpellsWrapper>();
  spells->spawnPoint = Make("BomberSpawn", object, field.bomberSpawn)->transform();
  spells->_warriorsCoreUpgrade = {parts.lines[0], parts.lines[1]};

  engine::GameObject* ice = Make("Ice", object, {0, 10, (field.groundMin.z + field.groundMax.z) / 2});
  engine::ParticleSystem* iceRain = AddRain(ice, 12, {36, 0, 50}, 30);
  // The ice object is not deactivated here, so autoplay is turned off to keep the rain from
  // starting when the scene wakes.
  iceRain->main().playOnAwake = false;
  spells->_iceParticles = iceRain;

  // Hangs under Spells and not under the mine, so hiding the mine does not cut the blast short.
  engine::GameObject* blast = Make("MineExplosion", object);
  engine::ParticleSystem* blastEffect = AddEffect(blast, 40);
  // Has no parent and is not added to parts.roots, so Build does not activate it. The same goes
  // for the poison field, bomb, bomber and chest below.
  engine::GameObject* mine = Make("Mine");
  AddBody(mine, {1, 0.2f, 1}, palette::kEnemy);
  mine->AddComponent<engine::SphereCollider>()->isTrigger(true);
  mine->AddComponent<battle::Mine>()->explosionMine = blastEffect;
  engine::GameObject* poison = Make("PoisonField");
  AddBody(poison, {8, 0.1f, 8}, palette::kHeal);
  auto* poisonVolume = poison->AddComponent<engine::SphereCollider>();
  poisonVolume->isTrigger(true);
  // Half the width of the 8 by 8 body, so the trigger reaches the middle of each side but not the
  // corners.
  poisonVolume->radius(4);
  poison->AddComponent<battle::PoisonWrapper>();
  spells->mineActivator = BuildMarker("MineMarker", object, field.mineHome, mine, true);
  spells->poisonActivator = BuildMarker("PoisonMarker", object, field.poisonHome, poison, false);

  engine::GameObject* meteor = Make("Meteor", object, field.meteorPoint);
  AddRain(meteor, 8, {30, 0, 30}, data.spells.meteorDamage);
  // The meteor is held back by its inactive object, where the ice relies on autoplay being off.
  meteor->SetActive(false);
  spells->meteorActivator = meteor;

  engine::GameObject* bomb = Make("Bomb");
  AddBody(bomb, {0.8f, 0.8f, 0.8f}, palette::kCastle);
  bomb->AddComponent<engine::SphereCollider>()->radius(0.7f);
  auto* bombWrapper = bomb->AddComponent<battle::BombWrapper>();
  engine::GameObject* explosion = Make("Explosion", bomb);
  // The blast volume is a separate, wider trigger on a hidden child, so it has no effect until the
  // explosion is shown.
  auto* volume = explosion->AddComponent<engine::SphereCollider>();
  volume->isTrigger(true);
  volume->radius(3.5f);
  explosion->AddComponent<battle::BombParticle>();
  AddEffect(explosion, 40);
  explosion->SetActive(false);
  bombWrapper->boolParticle = explosion;
  engine::GameObject* bomber = Make("Bomber");
  AddBody(bomber, {3, 0.5f, 2}, palette::kTower);
  auto* flight = bomber->AddComponent<battle::SpellTranslate>();
  // Shares y and z with the bomber's spawn point, so a flight that starts there runs along X
  // alone.
  flight->point = {50, field.bomberSpawn.y, field.bomberSpawn.z};
  flight->speed = data.spells.bomberSpeed;
  bomber->AddComponent<battle::BombDropper>()->bomb = bomb;
  // The bomb is referred to but is not a child, so its layer is left alone.
  PassThrough(bomber);
  spells->bomberWrapper = bomber;

  engine::GameObject* stun = Make("Stun", object);
  stun->AddComponent<engine::Animator>();
  auto* clips = stun->AddComponent<ShowHideClips>();
  for (size_t i = 0; i < field.stunTurrets.size(); ++i) {
    engine::GameObject* turret = Make("StunTurret" + std::to_string(i), stun, field.stunTurrets[i]);
    // The clips need every turret listed, because the turrets are hidden one by one while their
    // Stun parent is not.
    clips->targets.push_back(turret);
    AddBody(turret, {1.2f, 2, 1.2f}, palette::kTower);
    auto* detected = turret->AddComponent<battle::StunDetected>();
    detected->_boxCollider = AddTriggerBox(turret, {10, 2, 10}, {0, 1, 0});
    detected->particleMissile = AddEffect(Make("Missile", turret, {0, 1.5f, 0}), 6);
    turret->SetActive(false);
  }
  spells->stunWrapper = stun;
  parts.spells = spells;
  parts.roots.push_back(object);

  engine::GameObject* wheel = Make("RandomSpell");
  auto* randomSpell = wheel->AddComponent<battle::RandomSpell>();
  randomSpell->spellID = data.wheel.spellID;
  randomSpell->spellsWrapper = spells;
  // BuildQuests hands this wheel to the quest manager, so it has to be set before the quests are
  // built.
  parts.randomSpell = randomSpell;
  parts.roots.push_back(wheel);

  engine::GameObject* rampageObject = Make("Rampage");
  auto* rampage = rampageObject->AddComponent<battle::Rampage>();
  rampage->_cycle = data.rampage._cycle;
  rampage->price = data.rampage.price;
  rampage->_warriorsLine = {parts.lines[0], parts.lines[1]};
  parts.rampage = rampage;
  parts.roots.push_back(rampageObject);

  engine::GameObject* chests = Make("RandomChest");
  auto* randomChest = chests->AddComponent<battle::RandomChest>();
  engine::GameObject* chest = Make("Chest");
  AddBody(chest, {1.5f, 1, 1}, palette::kGold);
  chest->AddComponent<engine::BoxCollider>()->size({1.5f, 1, 1});
  chest->AddComponent<battle::ChestPickUp>();
  randomChest->chestPrefab = chest;
  for (size_t i = 0; i < field.chestPoints.size(); ++i) {
    // The points are children of the chest root, and only their transforms are kept, in data
    // order.
    randomChest->chestPoints.push_back(
        Make("ChestPoint" + std::to_string(i), chests, field.chestPoints[i])->transform());
  }
  randomChest->particleGold = AddEffect(Make("GoldEffect", chests), 30);
  parts.randomChest = randomChest;
  parts.roots.push_back(chests);
}

}  // namespace

// Lines must come first: towers, spells and rampage copy both line pointers and would otherwise
// get null. The order of the steps is also the order in which their roots wake.
void BuildDefences(BattleSceneParts& parts) {
  BuildLines(parts);
  BuildTowers(parts);
  BuildSpells(parts);
}

}  // namespace scenes
