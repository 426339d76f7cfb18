// A frame animation of package images, advanced by the stage's Update(dt).
#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Texture.h"

namespace uitk {

using base::Color;

// Playback time moves only in Advance, so a change to playing or timeScale takes effect at its
// next call and keeps the time already gathered.
class GMovieClip : public GObject {
 public:
  GMovieClip();
  ~GMovieClip() override;
  ObjectType type() const override { return ObjectType::MovieClip; }

  bool playing() const { return _playing; }
  void playing(bool value) { _playing = value; }
  int frame() const { return _frame; }
  void frame(int value);
  int frameCount() const { return static_cast<int>(_frames.size()); }
  float interval() const { return _interval; }
  // Stored as given, unlike SetFrames, which replaces zero or less with 0.1; here such a value
  // makes Advance return at once.
  void interval(float value) { _interval = value; }
  float timeScale() const { return _timeScale; }
  void timeScale(float value) { _timeScale = value; }
  Color color() const { return _color; }
  void color(Color value) { _color = value; }
  // The current frame's picture.
  TexturePtr texture() const;
  void SetFrames(std::vector<TexturePtr> frames, float interval);
  void Advance(float dt);

  void ConstructFromResource(const PackageItem* item) override;

 protected:
  void NotifyStage(bool added) override;

 private:
  std::vector<TexturePtr> _frames;
  // Index into _frames; it is also 0 when there are none, so texture() checks for that first.
  int _frame = 0;
  float _interval = 0.1f;
  float _elapsed = 0;
  float _timeScale = 1;
  bool _playing = true;
  Color _color{1, 1, 1, 1};
};

}  // namespace uitk
