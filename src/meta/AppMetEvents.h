// The game's analytics hooks: each fills eventParameters with its keys and clears it again.
// They hand the parameters to no reporting service: no event leaves the device from them.
// `lastEvent` keeps the last filled set, so what a hook would report can be checked.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/MonoBehaviour.h"

namespace meta {

class AppMetEvents : public engine::MonoBehaviour {
 public:
  using Parameters = std::map<std::string, std::string>;

  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void LevelStartEvent(const std::string& type, int32_t level, int32_t gameCount);
  void LevelFinishEvent(int32_t level, const std::string& result, int32_t gameCount, float gametimer);
  void VideoAdsAvailable(const std::string& adType, const std::string& placement, int32_t connection);
  void VideoAdsStartded(const std::string& adType, const std::string& placement, int32_t connection);
  void VideoAdsWatch(const std::string& adType, const std::string& result, const std::string& placement,
                     int32_t connection);
  void IAP(const std::string& id, const std::string& currency, const std::string& price, const std::string& type);
  void IAP_Gold(const std::string& id, const std::string& currency, const std::string& price, const std::string& type);

  Parameters eventParameters;
  Parameters lastEvent;

 private:
  void Finish();
  void Video(const std::string& adType, const std::string& placement, const std::string& result, int32_t connection);
};

// Does nothing when created; its initialisation callback only logs.
class FBAnalytic : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void InitCallback();
};

}  // namespace meta
