// Sounds by name: "ui_click" is assets/audio/ui_click.wav, loaded once per Runtime.
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/audio/AudioClip.h"

namespace Master {

// Null when there is no such sound.
std::shared_ptr<const engine::AudioClip> LoadSoundClip(std::string_view name);

}  // namespace Master
