// A text box: text, format, auto-size, single line and template variables ("{name=default}"
// in the text, replaced by SetVar + FlushVars). Its layout is measured with real fonts.
#pragma once

#include <map>
#include <string>

#include "platform/uitk/GObject.h"
#include "platform/uitk/TextFormat.h"
#include "platform/uitk/TextLayout.h"

namespace uitk {

class GTextField : public GObject {
 public:
  GTextField();
  ObjectType type() const override { return ObjectType::TextField; }

  std::string text() const override { return _text; }
  void text(std::string value) override;

  const TextFormat& textFormat() const { return _format; }
  void textFormat(const TextFormat& value);
  int fontSize() const { return _format.size; }
  void fontSize(int value);
  Color color() const { return _format.color; }
  void color(Color value);
  std::string font() const { return _format.font; }
  void font(std::string value);
  bool bold() const { return _format.bold; }
  void bold(bool value);
  AlignType align() const { return _format.align; }
  void align(AlignType value);
  VertAlignType verticalAlign() const { return _format.verticalAlign; }
  void verticalAlign(VertAlignType value);
  float outline() const { return _format.outline; }
  void outline(float value);
  Color outlineColor() const { return _format.outlineColor; }
  void outlineColor(Color value);
  AutoSizeType autoSize() const { return _autoSize; }
  void autoSize(AutoSizeType value);
  bool singleLine() const { return _singleLine; }
  void singleLine(bool value);
  // Template variables: applied when templateVars is on (SetVar turns it on).
  bool templateVars() const { return _templateVars; }
  void templateVars(bool value);
  GTextField* SetVar(const std::string& name, std::string value);
  void FlushVars();

  // What is drawn (after template variables, password masking, prompt).
  virtual std::string displayText() const;
  // The current layout; rebuilt lazily after any change.
  const TextLayout& layout() const;
  float textWidth() const { return layout().textWidth; }
  float textHeight() const { return layout().textHeight; }
  // Font name actually used (the default font when none is set).
  std::string effectiveFont() const;

  void ConstructFromResource(const PackageItem* item) override;

 protected:
  void HandleSizeChanged() override;
  // Text the layout is built from, in styled spans (rich text parses markup here).
  virtual std::vector<TextSpan> BuildSpans(const std::string& shown) const;
  virtual Color displayColor() const { return _format.color; }
  void Relayout();
  std::string ApplyTemplate(const std::string& source) const;

  std::string _text;
  TextFormat _format;
  AutoSizeType _autoSize = AutoSizeType::Both;
  bool _singleLine = false;
  bool _templateVars = false;
  std::map<std::string, std::string, std::less<>> _vars;
  mutable TextLayout _layout;
  mutable bool _layoutDirty = true;
  bool _updatingSize = false;
};

}  // namespace uitk
