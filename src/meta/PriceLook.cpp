/*
 * Sets the three parts of a price button from a single comparison, so they cannot contradict each
 * other; parts passed as null are skipped.
 */
#include "meta/PriceLook.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace meta {

void ShowAffordability(int32_t money, int32_t price, engine::GameObject* adsBlockImage,
                       engine::GameObject* priceWrapper, const std::array<std::string, 2>& buttonSprite,
                       engine::Image* button) {
  // Exact money is enough: 250 against a price of 250 shows the price and sprite 0.
  const bool cannotPay = money < price;
  if (adsBlockImage != nullptr) adsBlockImage->SetActive(cannotPay);
  if (priceWrapper != nullptr) priceWrapper->SetActive(!cannotPay);
  if (button != nullptr) button->sprite(buttonSprite[cannotPay ? 1 : 0]);
}

}  // namespace meta
