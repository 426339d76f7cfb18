/*
 * Lets ad calls take a null event and still send valid JSON.
 */
#include "ads/Expand.h"

namespace sdk::ad {

std::string Expand::CheckToJson(const AdEvent* event) { return event ? event->ToString() : "{}"; }

}  // namespace sdk::ad
