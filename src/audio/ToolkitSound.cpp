/*
 * Connects the UI toolkit's sound playing to one engine audio source. Install hands PlayItem to
 * the stage; PlayItem gets the decoded clip from ClipOf and plays it on the source that Source()
 * makes on first use. Source, clip cache and pause flag share one SystemState record, so a pause
 * setting made before the source exists is applied when it is created.
 */
#include "audio/ToolkitSound.h"

#include <map>
#include <memory>
#include <string>

#include "core/base/SystemState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/PackageItem.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"

namespace Master {

namespace {

struct ToolkitSoundState {
  engine::GameObject* stageObject = nullptr;
  engine::AudioSource* source = nullptr;
  bool ignoreListenerPause = false;
  // Decoded sound items by url.
  std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> clips;
};

ToolkitSoundState& State() { return SystemState::Of<ToolkitSoundState>(); }

engine::AudioSource* Source() {
  ToolkitSoundState& state = State();
  if (!state.source) {
    state.stageObject = engine::GameObject::Create("Stage");
    // The state keeps raw pointers to this object and its source for later calls, so the object
    // has to outlive scene changes.
    engine::DontDestroyOnLoad(state.stageObject);
    state.source = state.stageObject->AddComponent<engine::AudioSource>();
    state.source->playOnAwake(false);
    state.source->ignoreListenerPause(state.ignoreListenerPause);
  }
  return state.source;
}

std::shared_ptr<const engine::AudioClip> ClipOf(const uitk::PackageItem& item) {
  ToolkitSoundState& state = State();
  const std::string url = item.url();
  if (auto it = state.clips.find(url); it != state.clips.end()) return it->second;
  auto clip = engine::AudioClip::FromWav(item.name, std::string(item.bytes.begin(), item.bytes.end()));
  // Whatever FromWav returned is stored, so even a null result is not decoded again for that url.
  state.clips.emplace(url, clip);
  return clip;
}

void PlayItem(const uitk::PackageItem& item, float volume) {
  // Items that are not sounds are dropped here, before ClipOf would read their bytes as WAV.
  if (!engine::Runtime::HasCurrent() || item.type != uitk::PackageItemType::Sound) return;
  if (auto clip = ClipOf(item)) Source()->PlayOneShot(clip, volume);
}

}  // namespace

void ToolkitSound::Install() {
  uitk::Stage* stage = uitk::Stage::Current();
  // A player already set on the stage stays in place, so the repeated calls from SetEnabled and
  // PlayPackageSound change nothing.
  if (stage && !stage->soundPlayer()) stage->SetSoundPlayer(&PlayItem);
}

void ToolkitSound::SetEnabled(bool enabled) {
  Install();
  uitk::GRoot* root = uitk::GRoot::inst();
  if (!root) return;
  if (enabled) {
    root->EnableSound();
  } else {
    root->DisableSound();
  }
}

void ToolkitSound::IgnoreListenerPause() {
  ToolkitSoundState& state = State();
  state.ignoreListenerPause = true;
  if (state.source) state.source->ignoreListenerPause(true);
}

void ToolkitSound::PlayPackageSound(std::string_view url) {
  Install();
  uitk::GRoot* root = uitk::GRoot::inst();
  if (!root) return;
  const uitk::PackageItem* item = uitk::UIPackage::GetItemByURL(url);
  if (!item) return;
  root->PlayOneShotSound(item->type == uitk::PackageItemType::Sound ? item : nullptr);
}

engine::AudioSource* ToolkitSound::stageSource() { return State().source; }

}  // namespace Master
