// Builds a component's controllers, children and transitions from its package description,
// and reads the shared child fields. Faults are logged and the bad part is skipped.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/tweening/Ease.h"

namespace uitk {
class GComponent;
class GObject;
class PackageItem;
}  // namespace uitk

namespace uitk::detail {

void BuildComponent(GComponent& component, const PackageItem& item);
// Applies what the parent's description says about one child made from an item ("title",
// "selected", ...) after the child's own content is built.
void ApplyInstanceOverrides(GObject& child, const nlohmann::json& description);
// "#RRGGBB" / "#RRGGBBAA"; `fallback` for anything else.
base::Color ParseColor(const nlohmann::json& value, base::Color fallback);
tweening::Ease ParseEase(std::string_view name, tweening::Ease fallback);

}  // namespace uitk::detail
