// The three version numbers every game-core configuration carries, which decide whether
// a remote revision may replace the running one.
#pragma once

#include <cstdint>

namespace Master {

class ISGameCoreVersion {
 public:
  virtual ~ISGameCoreVersion() = default;
  // The configuration family; revisions of different families are never mixed.
  virtual int32_t GetVersion() const = 0;
  // Revision within the family; higher is newer.
  virtual int32_t GetSubVersion() const = 0;
  // Lowest running sub-version this revision may replace.
  virtual int32_t GetMinSubVersion() const = 0;

 protected:
  ISGameCoreVersion() = default;
  ISGameCoreVersion(const ISGameCoreVersion&) = default;
  ISGameCoreVersion& operator=(const ISGameCoreVersion&) = default;
};

}  // namespace Master
