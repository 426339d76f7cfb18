// A loader for animated 3D or skeletal content. The toolkit keeps only its url and box; a
// drawing layer decides what to show.
#pragma once

#include "platform/uitk/GLoader.h"

namespace uitk {

class GLoader3D : public GLoader {
 public:
  ObjectType type() const override { return ObjectType::Loader3D; }

  std::string animationName() const { return _animationName; }
  void animationName(std::string value) { _animationName = std::move(value); }
  bool loop() const { return _loop; }
  void loop(bool value) { _loop = value; }
  bool playing() const { return _playing; }
  void playing(bool value) { _playing = value; }

 private:
  std::string _animationName;
  bool _loop = true;
  bool _playing = true;
};

}  // namespace uitk
