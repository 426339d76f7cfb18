// The camera that captures the UI for the screen (the drawing layer reads its screen size
// and scale). CheckMainCamera makes sure the current stage has one.
#pragma once

#include <string>

namespace uitk {

class StageCamera {
 public:
  static constexpr const char* kName = "Stage Camera";

  // Creates the current stage's camera when missing; returns it (nullptr without a stage).
  static StageCamera* CheckMainCamera();
  // The current stage's camera, or nullptr.
  static StageCamera* main();

  const std::string& name() const { return _name; }
  int screenWidth() const { return _screenWidth; }
  int screenHeight() const { return _screenHeight; }
  float unitsPerPixel() const { return _unitsPerPixel; }
  void SetScreen(int width, int height, float contentScale);

 private:
  std::string _name = kName;
  int _screenWidth = 0;
  int _screenHeight = 0;
  float _unitsPerPixel = 1;
};

}  // namespace uitk
