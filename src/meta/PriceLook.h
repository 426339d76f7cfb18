// The affordability look of an instant upgrade's button: below the price the block shows,
// the price hides and the button takes sprite 1; otherwise the reverse with sprite 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace meta {

void ShowAffordability(int32_t money, int32_t price, engine::GameObject* adsBlockImage,
                       engine::GameObject* priceWrapper, const std::array<std::string, 2>& buttonSprite,
                       engine::Image* button);

}  // namespace meta
