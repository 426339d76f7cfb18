// Settings of one stage: default font and font files, modal layer colour, input highlight
// colour, the button click sound and the text-outline switch. Read through Stage::config().
#pragma once

#include <map>
#include <string>

#include "platform/base/Color.h"

namespace uitk {

struct UIConfig {
  std::string defaultFont = "DejaVuSans";
  base::Color modalLayerColor{0, 0, 0, 0.6f};
  base::Color inputHighlightColor{1, 1, 1, 1};
  base::Color inputCaretColor{1, 1, 1, 1};
  // Package url of the sound every button plays unless it names its own ("" = none).
  std::string buttonSound;
  float buttonSoundVolumeScale = 1;
  // Outlines are drawn with the enhanced (thicker, smoother) effect.
  bool enhancedTextOutlineEffect = false;
  // Url of the component shown by GRoot::ShowModalWait ("" = a plain modal layer).
  std::string globalModalWaiting;
  // Url of a popup menu's entries for combo boxes without their own.
  std::string defaultComboBoxItem;
  // Distance in pixels a touch may move and still click.
  float clickDragSensitivity = 40;
};

}  // namespace uitk
