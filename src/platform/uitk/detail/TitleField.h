// The text field behind a button's or a label's "title" child, which may itself be a label or
// a button; shared by GButton and GLabel.
#pragma once

#include "platform/base/Color.h"

namespace uitk {

class GComponent;
class GTextField;

namespace detail {

GTextField* TitleField(const GComponent& owner);
base::Color TitleColor(const GComponent& owner);
void TitleColor(const GComponent& owner, base::Color value);
int TitleFontSize(const GComponent& owner);
void TitleFontSize(const GComponent& owner, int value);

}  // namespace detail
}  // namespace uitk
