// The player's start-up steps for the UI toolkit: its settings (enhanced text outlines, the
// modal layer in black at 60%) and its capture camera. When nothing made a UI stage yet, the
// system makes one (screen 1080 x 1920) that logs through the engine and lives with the
// system state.
#pragma once

namespace uitk {
class Stage;
}

namespace Master {

// The current stage, made first when there is none.
uitk::Stage& SystemUiStage();
// Step 5: toolkit settings.
void ConfigureUiToolkit();
// Step 6 (second half): the toolkit's capture camera exists.
void EnsureUiCaptureCamera();

}  // namespace Master
