// The test-mode currency button drawn on the top layer: a 150 x 50 box in the bottom-left
// corner with a magenta label. Install() hands its maker to currency::Currency.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "payments/CurrencyTestButton.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GTextField.h"

namespace Master {

class CurrencyTestButtonView final : public currency::CurrencyTestButton {
 public:
  static constexpr float kWidth = 150;
  static constexpr float kHeight = 50;
  static constexpr int32_t kSortingOrder = 10000;

  // Registers the maker with Currency::SetTestModeButtonFactory.
  static void Install();
  // The button on the top layer, or null without a UI root.
  static std::unique_ptr<CurrencyTestButtonView> Make(const std::string& label, std::function<void()> onTouchEnd);

  void SetText(const std::string& text) override;
  uitk::GComponent* view() const { return _view.lock().get(); }

 private:
  std::weak_ptr<uitk::GComponent> _view;
  std::weak_ptr<uitk::GTextField> _label;
};

}  // namespace Master
