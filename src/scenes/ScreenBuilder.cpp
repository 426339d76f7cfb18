/*
 * Builds the whole user interface of the battle scene under one canvas: the menu, the battle
 * screen with its bars and popups, the modal windows and the gem shop. BuildScreens is the entry
 * point and expects the battle objects, such as wallet, towers, rampage and quest manager, to be
 * in parts already. BuildMenu runs first and leaves the audio and menu components in parts, where
 * BuildBattleScreen and its helpers pick them up. Each helper creates widgets, stores pointers to
 * them in the game components that update them, and binds presses to those components' methods.
 * The canvas root stays inactive throughout, so this wiring is done before the components under it
 * wake.
 */
#include <string>

#include "account/AccountDialog.h"
#include "audio/AudioManager.h"
#include "battle/AddWarriors.h"
#include "battle/BossItem.h"
#include "battle/ButtonInfo.h"
#include "battle/DamageBonuses.h"
#include "battle/QuestManager.h"
#include "battle/Rampage.h"
#include "battle/RandomChest.h"
#include "battle/RandomSpell.h"
#include "battle/SpellsWrapper.h"
#include "battle/TowerWrapper.h"
#include "battle/spellButton.h"
#include "meta/DisplayBits.h"
#include "meta/GameUI.h"
#include "meta/MenuUI.h"
#include "meta/WindowsUI.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "scenes/BattleSceneParts.h"
#include "scenes/SceneKit.h"
#include "scenes/ShowHideClips.h"

namespace scenes {

namespace {

constexpr float kWidth = 1080;
// Equals 1872; the rows of the battle screen's header are measured down from it.
constexpr float kTop = 1920 - 48;  // the safe area's top edge

// A window: a parchment panel over the modal layer, hidden until shown.
engine::GameObject* Window(engine::GameObject* parent, const std::string& name, const std::string& title) {
  engine::GameObject* window = Make(name, parent);
  // Covers the full screen and is created before the panel, so it lies beneath the window's
  // content and catches presses meant for the screen behind.
  AddImage(window, "Modal", 0, 0, kWidth, 1920, {0, 0, 0, 0.6f});
  AddImage(window, "Panel", 140, 560, 800, 800, palette::kPanel);
  engine::Text* heading = AddLabel(window, "Title", title, 172, 1200, 736, 96, 64);
  heading->color({0x2B / 255.f, 0x1D / 255.f, 0x0E / 255.f, 1});
  // Make switches on an object that has a parent, so the window must be hidden explicitly.
  window->SetActive(false);
  return window;
}

// A price button: its label, the cover shown when the money does not reach, and ButtonInfo.
battle::ButtonInfo* PriceButton(engine::GameObject* parent, const std::string& name, float x, float y, int32_t price,
                                std::function<void()> onClick) {
  // The returned ButtonInfo sits on the same object as the Button, which lets callers fetch the
  // Button again through gameObject().
  engine::Button* button = AddButton(parent, name, x, y, 144, 144, std::move(onClick));
  engine::GameObject* object = button->gameObject();
  auto* info = object->AddComponent<battle::ButtonInfo>();
  info->price = price;
  info->_priceDisplayText = AddLabel(object, "Price", std::to_string(price), x, y - 48, 144, 40, 32);
  // The cover takes the press while shown: its own button is the rewarded alternative.
  engine::Button* cover = AddButton(object, "Cover", x, y, 144, 144, [] {}, {0.2f, 0.2f, 0.2f, 0.6f});
  // The field holds the cover's whole object, so switching it shows or hides the tint and its
  // press area together. It starts hidden, leaving the price button free to take presses.
  info->_blockImage = cover->gameObject();
  info->_blockImage->SetActive(false);
  return info;
}

// Has to run before BuildBattleScreen, which dereferences parts.menu and hands parts.audio to the
// spell buttons.
void BuildMenu(BattleSceneParts& parts, engine::GameObject* canvas) {
  engine::GameObject* menu = Make("MenuUI", canvas);
  parts.menuScreen = menu;
  AddLabel(menu, "Title", "Brindlekeep", 140, 1500, 800, 120, 64);
  engine::GameObject* menuLevel = Make("MenuLevelPanel", menu);
  AddLabel(menuLevel, "RecordCaption", "Record", 140, 1360, 400, 64, 40);
  engine::Text* record0 = AddLabel(menuLevel, "RecordLevel", "1", 560, 1360, 380, 64, 40);
  engine::Text* name = AddLabel(menu, "Username", "", 140, 1200, 800, 120, 40);
  engine::GameObject* strip = Make("BossStrip", menu);
  auto* wrapper = strip->AddComponent<battle::BossItemsWrapper>();
  static_cast<void>(wrapper);
  // Twelve avatars at a step of 80: the last one starts at 60 + 11 * 80 = 940 and ends at 1012,
  // inside the 1080 width.
  for (int i = 0; i < 12; ++i) {
    engine::Image* avatar = AddImage(strip, "Boss" + std::to_string(i), 60 + 80.f * static_cast<float>(i), 900, 72, 72,
                                     {0.5f, 0.5f, 0.5f, 1});
    auto* item = avatar->gameObject()->AddComponent<battle::BossItem>();
    item->avatar = avatar;
    item->checkMark =
        AddImage(avatar->gameObject(), "Check", 60 + 80.f * static_cast<float>(i), 900, 32, 32, palette::kHeal)
            ->gameObject();
    item->checkMark->SetActive(false);
  }

  engine::GameObject* battleLevel = Make("BattleLevelPanel", canvas);
  AddLabel(battleLevel, "RecordCaption", "Record", 700, kTop - 176, 200, 48, 32);
  engine::Text* record1 = AddLabel(battleLevel, "RecordLevel", "1", 900, kTop - 176, 132, 48, 32);

  auto* audio = canvas->AddComponent<Master::AudioManager>();
  // Thirteen slots cover indices 0 to 12. Slots 0, 3, 5, 6 and 9 get no effect below and stay
  // null, so code that plays by index must allow for that.
  audio->Sfx.assign(13, nullptr);
  // The effects the game plays, by index, each an audio source of its own.
  const std::pair<size_t, const char*> effects[] = {{1, "sfx_stun"},    {2, "sfx_mine"},    {4, "sfx_ice"},
                                                    {7, "sfx_start"},   {8, "sfx_rampage"}, {10, "sfx_heal"},
                                                    {11, "sfx_meteor"}, {12, "sfx_bomber"}};
  engine::GameObject* sfx = Make("Sfx", canvas);
  for (const auto& [index, clip] : effects) {
    auto* source = Make(clip, sfx)->AddComponent<engine::AudioSource>();
    // The sources wake together with the canvas; without this they would all sound at once at that
    // moment.
    source->playOnAwake(false);
    source->clip(engine::Runtime::Current().audio().LoadClip(std::string("audio/") + clip));
    audio->Sfx[index] = source;
  }
  auto* menuUI = canvas->AddComponent<meta::MenuUI>();
  menuUI->_audioManager = audio;
  menuUI->MenuUIWrapper = menu;
  // This list and the next run in parallel: index 0 is the menu's record panel and its text, index
  // 1 the battle screen's.
  menuUI->PlayerInfoLevel = {menuLevel, battleLevel};
  menuUI->RecordLevelDisplayText = {record0, record1};
  menuUI->_playerData = parts.playerData;
  menuUI->_usernameText = name;
  menuUI->_wallet = parts.wallet;
  menuUI->_randomChest = parts.randomChest;
  AddButton(menu, "StartButton", 300, 400, 480, 144, [menuUI] { menuUI->StartGame(); });
  // Lies over the button on the same rectangle; labels ignore the pointer, so the press still
  // reaches the button.
  AddLabel(menu, "StartLabel", "Play", 300, 400, 480, 144, 48);
  // The player's account: log-in, registration, recovery, log-out and deletion dialogs.
  AddButton(
      menu, "AccountButton", 300, 1150, 480, 120, [] { account::OpenAccount::Open(); }, palette::kTower);
  AddLabel(menu, "AccountLabel", "Account", 300, 1150, 480, 120, 40);
  parts.audio = audio;
  parts.menu = menuUI;
}

void BuildSpellBar(BattleSceneParts& parts, engine::GameObject* screen) {
  // Spell ids paired by position with kNames. The ids skip 3 and 5, so a position is not an id:
  // position 3 is Bomber with id 4, drawn at x 24 + 3 * 150 = 474 and priced from prices[4]. Both
  // lists must change together.
  static constexpr std::array<int32_t, 7> kSpells{0, 1, 2, 4, 6, 7, 8};
  static constexpr std::array<const char*, 7> kNames{"Heal", "Mine", "Meteor", "Bomber", "Stun", "Poison", "Ice"};
  for (size_t i = 0; i < kSpells.size(); ++i) {
    const int32_t id = kSpells[i];
    const float x = 24 + 150 * static_cast<float>(i);
    // The empty handler is a placeholder: the real one belongs to the spellButton, which can only
    // be added once this object exists.
    battle::ButtonInfo* info = PriceButton(screen, std::string("Spell") + kNames[i], x, 112,
                                           parts.data->spells.prices[static_cast<size_t>(id)], [] {});
    auto* button = info->gameObject()->AddComponent<battle::spellButton>();
    button->id = id;
    button->_buttonInfo = info;
    button->_spellWrapper = parts.spells;
    button->_audioManager = parts.audio;
    // The link goes both ways, since the spellButton already points to this ButtonInfo.
    info->_spellButton = button;
    engine::Button* press = info->gameObject()->GetComponent<engine::Button>();
    // Drops the placeholder so that a press has a single listener, the spellButton's own method.
    press->onClick().RemoveAllListeners();
    press->onClick().AddListener(button, &battle::spellButton::SpellButtonActive);
    AddLabel(info->gameObject(), "Name", kNames[i], x, 112 + 144, 144, 40, 28);
  }
}

void BuildRampageAndWheel(BattleSceneParts& parts, engine::GameObject* screen) {
  battle::Rampage* rampage = parts.rampage;
  rampage->timerRampageDisplayText = AddLabel(screen, "RampageTime", "10.0s", 420, 420, 240, 64, 40);
  for (int32_t id = 0; id < 2; ++id) {
    const float x = id == 0 ? 48 : 712;
    AddButton(screen, "Rampage" + std::to_string(id), x, 340, 320, 120,
              [rampage, id] { rampage->RampageButtonLine(id); });
    rampage->multiplierDisplayText[static_cast<size_t>(id)] =
        AddLabel(screen, "Multiplier" + std::to_string(id), "X1", x, 340, 320, 120, 48);
    engine::GameObject* timer = Make("RampageTimer" + std::to_string(id), screen);
    rampage->progress[static_cast<size_t>(id)] = AddImage(timer, "Fill", x, 470, 320, 16, palette::kHeal);
    // A filled image draws only the share given by its fill amount, which makes it work as a
    // progress bar.
    rampage->progress[static_cast<size_t>(id)]->type(engine::Image::Type::Filled);
    // The bar's parent is hidden, not the bar itself, so _activeUITimer switches the timer while
    // progress keeps pointing at the fill.
    timer->SetActive(false);
    rampage->_activeUITimer[static_cast<size_t>(id)] = timer;
  }
  battle::RandomSpell* wheel = parts.randomSpell;
  engine::GameObject* popup = Make("RandomSpellPopup", screen);
  wheel->randomSpellPopup = popup->AddComponent<engine::Animator>();
  engine::GameObject* popupBody = Make("Body", popup);
  // The clips switch the body and not the popup, because the popup carries the animator and has to
  // stay active to be able to show the body again.
  popup->AddComponent<ShowHideClips>()->targets = {popupBody};
  popupBody->SetActive(false);
  wheel->progress = AddImage(screen, "WheelProgress", 900, 560, 132, 24, palette::kGold);
  wheel->progress->type(engine::Image::Type::Filled);
  wheel->progress->fillAmount(0);
  // The bound is inclusive because the resting image is the last entry, so the list holds
  // kRestingImage + 1 images. Only the resting one starts visible. They hang on the popup itself
  // and therefore stay in view while the body is hidden.
  for (size_t i = 0; i <= battle::RandomSpell::kRestingImage; ++i) {
    engine::Image* image = AddImage(popup, "WheelImage" + std::to_string(i), 900, 600, 132, 132, palette::kPanel);
    image->raycastTarget(false);
    image->gameObject()->SetActive(i == battle::RandomSpell::kRestingImage);
    wheel->spellImages.push_back(image->gameObject());
  }
  wheel->adsImage = AddImage(popupBody, "SpinForMoney", 900, 740, 132, 64, palette::kGold)->gameObject();
  // A fully transparent button on the same rectangle as the wheel images, which have their own
  // raycasts turned off, so one button takes the press whichever image is showing.
  AddButton(screen, "OpenWheel", 900, 600, 132, 132, [wheel] { wheel->OpenPopup(); }, {0, 0, 0, 0});
  AddButton(popupBody, "BuySpin", 900, 740, 132, 64, [wheel] { wheel->AdsUseRandomSpell(); });
  AddButton(
      popupBody, "CloseWheel", 900, 810, 132, 64, [wheel] { wheel->ClosePopup(); }, palette::kTower);
}

void BuildTowerButtons(BattleSceneParts& parts, engine::GameObject* screen) {
  battle::TowerWrapper* towers = parts.towers;
  const battle::FieldData& field = parts.data->field;
  for (size_t slot = 0; slot < field.towerSlots.size(); ++slot) {
    // The slot is projected once, here. The camera must already have its battle position, and the
    // buttons do not follow it if it moves later.
    const battle::Vector3 at = parts.camera->WorldToScreenPoint(field.towerSlots[slot]);
    const auto id = static_cast<int32_t>(slot);
    // Subtracting half of 144 centres the button on the slot: a point at (540, 800) gives a corner
    // at (468, 728).
    engine::Button* button = AddButton(screen, "TowerSlotButton" + std::to_string(slot), at.x - 72, at.y - 72, 144, 144,
                                       [towers, id] { towers->ActivateTowerButtonsWrapper(id); }, {0, 0, 0, 0});
    // Slots are visited in order, so the index in _buttons is the slot id passed to the handler.
    towers->_buttons.push_back(button->gameObject());
  }
  engine::GameObject* build = Make("TowerBuildMenu", screen);
  engine::GameObject* demolish = Make("TowerDeleteMenu", screen);
  for (const battle::TowerKindData& kind : parts.data->towerKinds) {
    const int32_t id = kind.id;
    // The place on screen follows the kind's id, while _towerButtonInfo follows the order of
    // towerKinds. Ids up to 4 fit the width: 200 + 4 * 170 = 880, with the right edge at 1024.
    battle::ButtonInfo* info = PriceButton(build, "Build" + std::to_string(id), 200 + 170 * static_cast<float>(id), 960,
                                           kind.price, [towers, id] { towers->ActivateTower(id); });
    AddLabel(info->gameObject(), "Name", kind.name, 200 + 170 * static_cast<float>(id), 1104, 160, 40, 28);
    towers->_towerButtonInfo.push_back(info);
  }
  AddButton(
      demolish, "Demolish", 380, 960, 320, 144, [towers] { towers->DeleteTower(); }, palette::kEnemy);
  build->SetActive(false);
  demolish->SetActive(false);
  // Index 0 is the build menu and index 1 the demolish menu; both start hidden.
  towers->_mainTowerButtonsWrapper = {build, demolish};
}

void BuildAddWarriors(BattleSceneParts& parts, engine::GameObject* screen) {
  engine::GameObject* object = Make("AddWarriors", screen);
  auto* add = object->AddComponent<battle::AddWarriors>();
  add->warriors = {parts.lines[0], parts.lines[1]};
  engine::GameObject* popup = Make("AddWarriorPopup", object);
  // Both lines share this popup and its handler takes no line, so the line is known only from the
  // ActivateWarriorButtonsWrapper call made by the side button.
  add->adsButton = AddButton(popup, "AddWarriorAds", 380, 720, 320, 120, [add] { add->AdsAddWarrior(); });
  popup->SetActive(false);
  add->_mainWarriorButtonsWrapper = popup;
  for (int32_t line = 0; line < 2; ++line) {
    // The two side buttons mirror each other: 888 + 144 = 1032 leaves the same 48 margin as on the
    // left.
    engine::Button* button = AddButton(
        object, "AddWarriorLine" + std::to_string(line), line == 0 ? 48 : 888, 600, 144, 144,
        [add, line] { add->ActivateWarriorButtonsWrapper(line); }, palette::kTower);
    add->_buttons.push_back(button->gameObject());
  }
  parts.addWarriors = add;
}

// Spreads the windows' fields over three owners: the GameUI gets the windows themselves, the quest
// manager the reward texts, and the random chest its own window.
void BuildWindows(BattleSceneParts& parts, engine::GameObject* screen, meta::GameUI* ui) {
  battle::QuestManager* quests = parts.questManager;
  ui->DeadWindow = Window(screen, "DeadWindow", "Castle fallen");
  ui->_levelDeadDisplayText = AddLabel(ui->DeadWindow, "DeadLevel", "Level 1", 172, 1080, 736, 80, 48);
  AddButton(ui->DeadWindow, "ContinueButton", 300, 860, 480, 144, [quests] { quests->AdsPlayerContinue(); });
  AddLabel(ui->DeadWindow, "ContinueLabel", "Continue", 300, 860, 480, 144, 48);
  AddButton(
      ui->DeadWindow, "RestartButton", 300, 680, 480, 144, [ui] { ui->RestartGame(2); }, palette::kTower);
  AddLabel(ui->DeadWindow, "RestartLabel", "Restart", 300, 680, 480, 144, 48);

  ui->WinnerWindow = Window(screen, "WinnerWindow", "Victory");
  quests->_moneyReward = AddLabel(ui->WinnerWindow, "MoneyReward", "0", 172, 1080, 360, 80, 48);
  quests->_gemReward = AddLabel(ui->WinnerWindow, "GemReward", "0", 548, 1080, 360, 80, 48);
  // Stored as an object, so the doubling offer can be hidden without touching the rest of the
  // window.
  ui->adsX2WinMoneyButton =
      AddButton(ui->WinnerWindow, "DoubleReward", 300, 900, 480, 120, [ui] { ui->AdsWinnerX2Money(); })->gameObject();
  AddButton(ui->WinnerWindow, "NextLevelButton", 300, 740, 480, 120, [ui] { ui->NextLevel(); });
  engine::GameObject* buttons = Make("WinnerButtons", ui->WinnerWindow);
  AddButton(
      buttons, "BackToBase", 300, 600, 480, 120, [ui] { ui->BackToBuildWinner(1); }, palette::kTower);
  engine::GameObject* loading = Make("Loading", ui->WinnerWindow);
  AddLabel(loading, "LoadingLabel", "Loading...", 300, 600, 480, 120, 40);
  loading->SetActive(false);
  // Index 0 is the button group and index 1 the loading notice. They occupy the same rectangle,
  // which is why the notice starts hidden.
  ui->_ButtonsLoading = {buttons, loading};

  ui->PauseWindow = Window(screen, "PauseWindow", "Paused");
  AddButton(ui->PauseWindow, "ResumeButton", 300, 860, 480, 144, [ui] { ui->PauseActive(); });
  AddButton(
      ui->PauseWindow, "PauseRestartButton", 300, 680, 480, 144, [ui] { ui->RestartGame(1); }, palette::kTower);

  battle::RandomChest* chest = parts.randomChest;
  engine::GameObject* chestWindow = Window(screen, "ChestWindow", "Treasure");
  chest->_displayMoneyText = AddLabel(chestWindow, "ChestGold", "", 172, 1080, 736, 80, 48);
  AddButton(chestWindow, "TakeGold", 300, 860, 480, 144, [chest] { chest->AdsGetGold(); });
  AddButton(
      chestWindow, "CloseChest", 300, 680, 480, 144, [chest] { chest->Close(); }, palette::kTower);
  // Shown and hidden by its animator's clips.
  engine::GameObject* chestHost = Make("ChestWindowHost", screen);
  // The window is moved under a host because the animator needs an object that stays active while
  // the window is off. The move leaves the window's own switch off, so it is still hidden.
  chestWindow->transform()->SetParent(chestHost->transform(), false);
  chest->ChestWindowUI = chestHost->AddComponent<engine::Animator>();
  chestHost->AddComponent<ShowHideClips>()->targets = {chestWindow};
}

void BuildBattleScreen(BattleSceneParts& parts, engine::GameObject* canvas) {
  engine::GameObject* screen = Make("GameUI", canvas);
  screen->SetActive(false);
  parts.battleScreen = screen;
  // The component goes on the canvas and not on the screen, so it can run while the battle screen
  // is hidden.
  auto* ui = canvas->AddComponent<meta::GameUI>();
  ui->_MoneyDisplayText = AddLabel(screen, "Money", "0", 48, kTop - 96, 320, 96, 48);
  ui->gemDispalyText = AddLabel(screen, "Gems", "0", 400, kTop - 96, 280, 96, 48);
  ui->_levelDisplayText = AddLabel(screen, "Level", "1", 700, kTop - 96, 200, 96, 48);
  ui->_killDisplayText = AddLabel(screen, "Kills", "0", 48, kTop - 176, 320, 64, 40);
  ui->_countDisplayText = AddLabel(screen, "Count", "", 400, kTop - 176, 280, 64, 40);
  ui->_playerData = parts.playerData;
  ui->_wallet = parts.wallet;
  ui->_questManager = parts.questManager;
  ui->_maxReward = parts.reward;
  parts.menu->GameUIWrapper = screen;
  // The pause button is a child of the canvas, so hiding the battle screen does not hide it;
  // MenuUI receives it separately and it starts switched off.
  engine::GameObject* pause =
      AddButton(
          canvas, "PauseButton", kWidth - 48 - 144, kTop - 144, 144, 144, [ui] { ui->PauseActive(); }, palette::kTower)
          ->gameObject();
  pause->SetActive(false);
  parts.menu->_pauseButton = pause;
  BuildSpellBar(parts, screen);
  BuildRampageAndWheel(parts, screen);
  BuildTowerButtons(parts, screen);
  BuildAddWarriors(parts, screen);
  BuildWindows(parts, screen, ui);
  engine::GameObject* windows = Make("Windows", canvas);
  auto* upgradeWindows = windows->AddComponent<meta::WindowsUI>();
  engine::GameObject* gemShop = Window(windows, "GemShop", "Gems");
  upgradeWindows->ShopWindow = {gemShop};
  // Must be set before BuildGemShop, which copies parts.gameUI into the purchaser.
  parts.gameUI = ui;
  BuildGemShop(parts, windows, gemShop);
  engine::GameObject* fps = Make("FPS", canvas);
  fps->AddComponent<meta::FPS>()->_FPSText = AddLabel(fps, "FPSLabel", "0.00", 48, 1660, 200, 40, 28);
  canvas->AddComponent<meta::Quit>();
  parts.gameUI = ui;
}

}  // namespace

void BuildScreens(BattleSceneParts& parts) {
  engine::GameObject* canvas = Make("Canvas");
  canvas->AddComponent<engine::Canvas>();
  // Published before the helpers run; the meta builder later hangs its own windows on it.
  parts.canvas = canvas;
  BuildMenu(parts, canvas);
  BuildBattleScreen(parts, canvas);
  parts.roots.push_back(canvas);
  engine::GameObject* events = Make("EventSystem");
  events->AddComponent<engine::EventSystem>();
  parts.roots.push_back(events);
}

}  // namespace scenes
