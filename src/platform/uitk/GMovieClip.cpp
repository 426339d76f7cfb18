/*
 * Plays a list of textures as a frame animation. Frames arrive through SetFrames, either directly
 * or from ConstructFromResource; entering the stage registers the clip for ticking, and Advance
 * turns the passed time into frame steps.
 */
#include "platform/uitk/GMovieClip.h"

#include "platform/uitk/PackageItem.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"

namespace uitk {

GMovieClip::GMovieClip() { touchable(false); }

GMovieClip::~GMovieClip() {
  // The stage was handed a raw pointer, so it must be dropped before the clip's memory goes.
  if (Stage* stage = Stage::Current()) stage->RemoveTicking(this);
}

void GMovieClip::frame(int value) {
  if (_frames.empty()) return;
  // Wraps both ways: with 5 frames, 7 gives 2 and -1 gives (-1 + 5) % 5 = 4.
  _frame = ((value % frameCount()) + frameCount()) % frameCount();
  _elapsed = 0;
  MarkChanged();
}

TexturePtr GMovieClip::texture() const { return _frames.empty() ? nullptr : _frames[static_cast<size_t>(_frame)]; }

void GMovieClip::SetFrames(std::vector<TexturePtr> frames, float frameInterval) {
  _frames = std::move(frames);
  _interval = frameInterval > 0 ? frameInterval : 0.1f;
  _frame = 0;
  _elapsed = 0;
  MarkChanged();
}

void GMovieClip::Advance(float dt) {
  if (!_playing || _frames.size() < 2 || _interval <= 0) return;
  _elapsed += dt * _timeScale;
  bool moved = false;
  // Catches up after a long step and keeps the remainder: at interval 0.1, an elapsed 0.25 moves
  // two frames and leaves 0.05.
  while (_elapsed >= _interval) {
    _elapsed -= _interval;
    _frame = (_frame + 1) % frameCount();
    moved = true;
  }
  if (moved) MarkChanged();
}

void GMovieClip::NotifyStage(bool added) {
  GObject::NotifyStage(added);
  if (Stage* stage = Stage::Current()) {
    if (added) {
      stage->AddTicking(this);
    } else {
      stage->RemoveTicking(this);
    }
  }
}

void GMovieClip::ConstructFromResource(const PackageItem* item) {
  GObject::ConstructFromResource(item);
  if (item == nullptr || item->owner == nullptr) return;
  std::vector<TexturePtr> frames;
  for (const std::string& f : item->frames) {
    PackageItem* image = item->owner->GetItem(f);
    if (image == nullptr) image = item->owner->GetItemByName(f);
    if (image != nullptr && image->texture) frames.push_back(image->texture);
  }
  // Only a box still empty after the base call takes the first frame's size.
  if (!frames.empty() && width() == 0 && height() == 0) {
    SetSize(static_cast<float>(frames.front()->width()), static_cast<float>(frames.front()->height()));
  }
  SetFrames(std::move(frames), item->interval);
}

}  // namespace uitk
