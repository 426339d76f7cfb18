// Fits a design resolution (1080 x 1920 portrait by default) to the screen: the root takes
// screen / scaleFactor in design units and is drawn scaled by scaleFactor.
#pragma once

namespace uitk {

enum class ScreenMatchMode : unsigned char { MatchWidthOrHeight, MatchWidth, MatchHeight };

class Stage;

class UIContentScaler {
 public:
  explicit UIContentScaler(Stage* stage) : _stage(stage) {}

  // The current stage's scaler (nullptr without a stage).
  static UIContentScaler* Current();
  // The current stage's factor (1 without a stage).
  static float scaleFactor();

  int designResolutionX() const { return _designX; }
  int designResolutionY() const { return _designY; }
  ScreenMatchMode screenMatchMode() const { return _mode; }
  // Applies at once: the root is resized, relations lay the screens out again.
  void SetDesignResolution(int width, int height, ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight);
  float factor() const { return _factor; }
  // Recomputes from the stage's screen size.
  void ApplyChange();

 private:
  Stage* _stage;
  int _designX = 1080;
  int _designY = 1920;
  ScreenMatchMode _mode = ScreenMatchMode::MatchWidthOrHeight;
  float _factor = 1;
};

}  // namespace uitk
