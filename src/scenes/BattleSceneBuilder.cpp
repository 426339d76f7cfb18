/*
 * Loads the battle data, lets the field, defence, quest and screen builders fill one
 * BattleSceneParts, and only then activates the collected roots. The base scene needs no data and
 * is put together in place. Both are registered as callbacks with the scene manager, and the last
 * load error is kept for callers to read.
 */
#include "scenes/BattleSceneBuilder.h"

#include "battle/GameWallet.h"
#include "battle/data/BattleDataLoader.h"
#include "core/base/SystemState.h"
#include "meta/WindowsUI.h"
#include "payments/LoadPurchase.h"
#include "payments/PurchaseController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Text.h"
#include "scenes/BattleSceneParts.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

struct SceneBuildState {
  std::string lastError;
};

SceneBuildState& State() { return Master::SystemState::Of<SceneBuildState>(); }

}  // namespace

const std::string& BattleSceneBuilder::lastError() { return State().lastError; }

bool BattleSceneBuilder::Build() {
  battle::BattleDataResult loaded = battle::BattleDataLoader::Load();
  if (!loaded) {
    State().lastError = loaded.error;
    engine::Debug::LogError("Battle scene not built: " + loaded.error);
    return false;
  }
  State().lastError.clear();
  BattleSceneParts parts;
  // Borrowed from `loaded`, a local of this function, so components must copy the values they need
  // and not keep this pointer.
  parts.data = &*loaded.data;
  // The order is fixed by the parts: the quests read the castle from BuildField and the wheel from
  // BuildDefences.
  BuildField(parts);
  BuildDefences(parts);
  BuildQuestsFromData(parts);
  BuildScreens(parts);
  // The store controller of the whole process: made with the first battle scene, kept after.
  if (payments::PurchaseController::Instance() == nullptr) {
    engine::GameObject* store = Make("PurchaseController");
    store->AddComponent<payments::PurchaseController>();
    parts.roots.push_back(store);
  }
  // Waking starts only after every builder has run, because the components refer to one another
  // across roots.
  for (engine::GameObject* root : parts.roots) root->SetActive(true);
  return true;
}

bool BattleSceneBuilder::BuildBase() {
  engine::GameObject* cameraObject = Make("Main Camera");
  cameraObject->tag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  engine::GameObject* canvas = Make("Canvas");
  canvas->AddComponent<engine::Canvas>();
  AddLabel(canvas, "Title", "Base", 140, 1500, 800, 120, 64);
  engine::GameObject* loading = Make("LevelLoading", canvas);
  auto* loader = loading->AddComponent<meta::LevelLoading>();
  loader->sceneID = kBattleScene;
  loading->AddComponent<CompleteProject::LoadPurchase>();
  loader->sceneProgress = AddImage(loading, "Progress", 140, 300, 800, 24, palette::kGold);
  loading->SetActive(false);
  // The button only activates `loading`, whose loader already holds the battle scene's index.
  AddButton(canvas, "ToBattle", 300, 400, 480, 144, [loading] { loading->SetActive(true); });
  AddLabel(canvas, "ToBattleLabel", "To battle", 300, 400, 480, 144, 48);
  engine::GameObject* events = Make("EventSystem");
  events->AddComponent<engine::EventSystem>();
  cameraObject->SetActive(true);
  canvas->SetActive(true);
  events->SetActive(true);
  return true;
}

// The callbacks drop the returned bool, so a failed battle build shows only in the log and in
// lastError().
void RegisterScenes() {
  engine::SceneManager::RegisterScene(BattleSceneBuilder::kBattleScene, "Battle", [] { BattleSceneBuilder::Build(); });
  engine::SceneManager::RegisterScene(BattleSceneBuilder::kBaseScene, "Base", [] { BattleSceneBuilder::BuildBase(); });
}

}  // namespace scenes
