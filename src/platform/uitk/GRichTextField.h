// A text field with markup: [color=#RRGGBB]...[/color], [b]...[/b] (ignored weight),
// [url=id]...[/url] links that raise ClickLink with the id, and template variables.
#pragma once

#include "platform/uitk/GTextField.h"

namespace uitk {

class GRichTextField : public GTextField {
 public:
  GRichTextField();
  ObjectType type() const override { return ObjectType::RichTextField; }

  EventListener& onClickLink() { return GetListener(EventType::ClickLink); }
  // The link id under a point of the field's space, or "".
  std::string LinkAt(Vector2 local) const;

 protected:
  std::vector<TextSpan> BuildSpans(const std::string& shown) const override;
};

}  // namespace uitk
