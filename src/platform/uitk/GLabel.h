// A component with a title (its child "title", a text field or label) and an icon (its child
// "icon", a loader). text() is the title.
#pragma once

#include "platform/uitk/GComponent.h"

namespace uitk {

class GLabel : public GComponent {
 public:
  ObjectType type() const override { return ObjectType::Label; }

  std::string title() const;
  void title(std::string value);
  std::string text() const override { return title(); }
  void text(std::string value) override { title(std::move(value)); }
  std::string icon() const override;
  void icon(std::string value) override;
  Color titleColor() const;
  void titleColor(Color value);
  int titleFontSize() const;
  void titleFontSize(int value);
  // The title's text field, or nullptr.
  GTextField* GetTextField() const;

  void ConstructFromResource(const PackageItem* item) override;

 private:
  std::string _title;
  std::string _icon;
};

}  // namespace uitk
