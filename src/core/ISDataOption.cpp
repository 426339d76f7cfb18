/*
 * Marks an option as changed or hands it to SDataManager for saving.
 */
#include "core/ISDataOption.h"

#include "core/SDataManager.h"

namespace Master {

// Repeated calls leave the elapsed time alone, so they do not postpone a pending save.
void ISDataOption::SetDirty(bool saveOnUpdate) {
  isDirty = true;
  if (saveOnUpdate) savePassTime = saveInterval;
}

void ISDataOption::SaveNow() { SDataManager::SaveDataNow(*this); }

}  // namespace Master
