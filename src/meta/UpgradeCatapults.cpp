/*
 * Shows the attack value that belongs to a research level and keeps a stored step counter with its
 * cycle count. The counter does not choose the value shown; Show takes that from UpgradeDetails.
 */
#include "meta/UpgradeCatapults.h"

#include <string>

#include "meta/UpgradeDetails.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Text.h"

namespace meta {

using engine::PlayerPrefs;

void UpgradeCatapults::Start() {
  if (_upgradeDetails == nullptr) _upgradeDetails = gameObject()->GetComponent<UpgradeDetails>();
  // Without a stored cycle the value already set on the object stays.
  if (PlayerPrefs::HasKey("catapultCycle")) _cycle = PlayerPrefs::GetInt("catapultCycle");
  _currentLevel = PlayerPrefs::GetInt("_currentLevelCatapult");
  Show();
}

void UpgradeCatapults::Upgrade() {
  _currentLevel += 1;
  // Steps run from 0 to 5: the sixth upgrade from 0 wraps back to 0 and raises the cycle, which
  // stops growing at 8.
  if (_currentLevel > 5) {
    if (_cycle <= 7) _cycle += 1;
    _currentLevel = 0;
    PlayerPrefs::SetInt("catapultCycle", _cycle);
  }
  PlayerPrefs::SetInt("_currentLevelCatapult", _currentLevel);
  Show();
}

void UpgradeCatapults::Show() {
  if (_attackDisplayText == nullptr || _upgradeDetails == nullptr || _attack.empty()) return;
  auto index = static_cast<size_t>(_upgradeDetails->Level < 0 ? 0 : _upgradeDetails->Level);
  // Levels past the table show its last entry.
  if (index >= _attack.size()) index = _attack.size() - 1;
  _attackDisplayText->text(std::to_string(_attack[index]));
}

}  // namespace meta
