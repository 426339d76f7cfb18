// The orientations a phone screen can be asked for.
#pragma once

namespace sdk {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

}  // namespace sdk
