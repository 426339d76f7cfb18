// The test-mode currency button as the UI toolkit hands it back: Currency only sets its label.
// The toolkit registers a factory through Currency::SetTestModeButtonFactory.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace currency {

class CurrencyTestButton {
 public:
  virtual ~CurrencyTestButton() = default;
  virtual void SetText(const std::string& text) = 0;
};

// Builds the button with its first label; onTouchEnd runs when a touch ends on it.
using CurrencyTestButtonFactory =
    std::function<std::unique_ptr<CurrencyTestButton>(const std::string& label, std::function<void()> onTouchEnd)>;

}  // namespace currency
