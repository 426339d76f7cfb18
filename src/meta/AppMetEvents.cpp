/*
 * Builds sets of text parameters for game events and keeps the latest one. The hooks write their
 * keys into the shared eventParameters map and end, directly or through Video or IAP, in Finish,
 * which moves the set on to lastEvent. FBAnalytic is separate from this and just logs.
 */
#include "meta/AppMetEvents.h"

#include <cmath>
#include <cstdio>

#include "battle/BattleState.h"
#include "platform/engine/Debug.h"

namespace meta {

// The copy has to come before the clear. Emptying the map keeps the keys of one event, such as
// "continue", out of the next one.
void AppMetEvents::Finish() {
  lastEvent = eventParameters;
  eventParameters.clear();
}

void AppMetEvents::LevelStartEvent(const std::string& type, int32_t level, int32_t gameCount) {
  eventParameters["level_type"] = type;
  eventParameters["level_number"] = std::to_string(level);
  eventParameters["level_count"] = std::to_string(gameCount);
  eventParameters["level_random"] = "0";
  Finish();
}

void AppMetEvents::LevelFinishEvent(int32_t level, const std::string& result, int32_t gameCount, float gametimer) {
  char seconds[32];
  // Rounds to whole seconds, so 83.7 becomes "84"; the size argument keeps the text within the
  // buffer.
  std::snprintf(seconds, sizeof seconds, "%.0f", static_cast<double>(gametimer));
  // The level goes out as "max_wave" here, while LevelStartEvent sends it as "level_number".
  eventParameters["max_wave"] = std::to_string(level);
  eventParameters["result"] = result;
  eventParameters["level_count"] = std::to_string(gameCount);
  eventParameters["level_random"] = "0";
  eventParameters["level_time"] = seconds;
  // Read at the moment of the call, so report the finish before resetting the counter.
  eventParameters["continue"] = std::to_string(battle::BattleState::Get().ContinueCounter);
  Finish();
}

void AppMetEvents::Video(const std::string& adType, const std::string& placement, const std::string& result,
                         int32_t connection) {
  eventParameters["ad_type"] = adType;
  eventParameters["placement"] = placement;
  eventParameters["result"] = result;
  eventParameters["connection"] = std::to_string(connection);
  Finish();
}

void AppMetEvents::VideoAdsAvailable(const std::string& adType, const std::string& placement, int32_t connection) {
  Video(adType, placement, "success", connection);
}

void AppMetEvents::VideoAdsStartded(const std::string& adType, const std::string& placement, int32_t connection) {
  Video(adType, placement, "start", connection);
}

// The result comes before the placement here, unlike in Video. Both are strings, so a swapped call
// would still compile.
void AppMetEvents::VideoAdsWatch(const std::string& adType, const std::string& result, const std::string& placement,
                                 int32_t connection) {
  Video(adType, placement, result, connection);
}

void AppMetEvents::IAP(const std::string& id, const std::string& currency, const std::string& price,
                       const std::string& type) {
  eventParameters["inapp_id"] = id;
  eventParameters["currency"] = currency;
  eventParameters["price"] = price;
  eventParameters["inapp_type"] = type;
  Finish();
}

void AppMetEvents::IAP_Gold(const std::string& id, const std::string& currency, const std::string& price,
                            const std::string& type) {
  IAP(id, currency, price, type);
}

void FBAnalytic::InitCallback() { engine::Debug::Log("Failed to Initialize the Facebook SDK"); }

}  // namespace meta
