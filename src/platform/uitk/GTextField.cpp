/*
 * Holds a text and its format and measures them into a cached layout. Setters that can alter the
 * measured size go through Relayout, which marks the cache dirty and, for the Both and Height
 * modes, measures at once to resize the object. Otherwise the layout is rebuilt on the next read,
 * from template substitution through BuildSpans to TextLayout::Build. That happens in a const
 * method, which is why the cache fields are mutable.
 */
#include "platform/uitk/GTextField.h"

#include "platform/uitk/FontLibrary.h"
#include "platform/uitk/PackageItem.h"
#include "platform/uitk/Stage.h"

namespace uitk {

GTextField::GTextField() = default;

void GTextField::text(std::string value) {
  if (value == _text) return;
  _text = std::move(value);
  Relayout();
}

void GTextField::textFormat(const TextFormat& value) {
  _format = value;
  Relayout();
}

void GTextField::fontSize(int value) {
  if (value == _format.size) return;
  _format.size = value;
  Relayout();
}

void GTextField::color(Color value) {
  if (value == _format.color) return;
  _format.color = value;
  // Colour does not affect the measured size, so Relayout is not needed, but the spans carry the
  // colour and the cached layout must be rebuilt.
  _layoutDirty = true;
  MarkChanged();
}

void GTextField::font(std::string value) {
  if (value == _format.font) return;
  _format.font = std::move(value);
  Relayout();
}

void GTextField::bold(bool value) {
  if (value == _format.bold) return;
  _format.bold = value;
  Relayout();
}

void GTextField::align(AlignType value) {
  _format.align = value;
  Relayout();
}

void GTextField::verticalAlign(VertAlignType value) {
  _format.verticalAlign = value;
  Relayout();
}

void GTextField::outline(float value) {
  _format.outline = value;
  Relayout();
}

void GTextField::outlineColor(Color value) {
  _format.outlineColor = value;
  _layoutDirty = true;
  MarkChanged();
}

void GTextField::autoSize(AutoSizeType value) {
  _autoSize = value;
  Relayout();
}

void GTextField::singleLine(bool value) {
  _singleLine = value;
  Relayout();
}

void GTextField::templateVars(bool value) {
  _templateVars = value;
  Relayout();
}

// Stores the value without a relayout, so several calls can be chained and then applied by one
// FlushVars.
GTextField* GTextField::SetVar(const std::string& varName, std::string value) {
  _templateVars = true;
  _vars[varName] = std::move(value);
  return this;
}

void GTextField::FlushVars() { Relayout(); }

// A set variable wins, then the default after '='; with neither, the braces stay as written. "Hi
// {name=you}!" gives "Hi you!", or "Hi Ann!" once name is set to Ann. Inserted values are not
// scanned again, and an unclosed '{' leaves the rest of the text as it is.
std::string GTextField::ApplyTemplate(const std::string& source) const {
  std::string out;
  out.reserve(source.size());
  size_t pos = 0;
  while (pos < source.size()) {
    const size_t open = source.find('{', pos);
    if (open == std::string::npos) break;
    const size_t close = source.find('}', open);
    if (close == std::string::npos) break;
    out.append(source, pos, open - pos);
    const std::string_view body(source.data() + open + 1, close - open - 1);
    const size_t eq = body.find('=');
    const std::string_view key = body.substr(0, eq);
    if (auto it = _vars.find(key); it != _vars.end()) {
      out += it->second;
    } else if (eq != std::string_view::npos) {
      out += body.substr(eq + 1);
    } else {
      out.append(source, open, close - open + 1);
    }
    pos = close + 1;
  }
  out.append(source, pos, std::string::npos);
  return out;
}

std::string GTextField::displayText() const { return _templateVars ? ApplyTemplate(_text) : _text; }

std::string GTextField::effectiveFont() const {
  if (!_format.font.empty()) return _format.font;
  Stage* stage = Stage::Current();
  return stage != nullptr ? stage->config().defaultFont : std::string(FontLibrary::kDefaultLatin);
}

std::vector<TextSpan> GTextField::BuildSpans(const std::string& shown) const {
  TextSpan span;
  span.text = shown;
  span.color = displayColor();
  span.hasColor = true;
  return {std::move(span)};
}

const TextLayout& GTextField::layout() const {
  if (!_layoutDirty) return _layout;
  _layoutDirty = false;
  Stage* stage = Stage::Current();
  if (stage == nullptr) {
    _layout = TextLayout{};
    // Without a stage there are no fonts to measure with, so the result is empty and stays dirty,
    // to be retried on the next read.
    _layoutDirty = true;
    return _layout;
  }
  const std::vector<TextSpan> spans = BuildSpans(displayText());
  // In Both mode the size comes from the text, so the current width must not limit it; the box
  // height likewise counts just for None and Shrink.
  const bool fixedWidth = _autoSize != AutoSizeType::Both;
  const float wrap = fixedWidth && !_singleLine ? width() : 0;
  const float boxW = fixedWidth ? width() : 0;
  const float boxH = _autoSize == AutoSizeType::None || _autoSize == AutoSizeType::Shrink ? height() : 0;
  TextFormat format = _format;
  _layout =
      TextLayout::Build(stage->fonts(), stage->config().defaultFont, spans, format, wrap, _singleLine, boxW, boxH);
  if (_autoSize == AutoSizeType::Shrink) {
    // Shrinks a local copy one size at a time, so _format keeps the requested size and a larger
    // box can bring it back. If 12 is too big and 10 fits, the layout is built three times. Sizes
    // of 8 or less are not reduced.
    while (format.size > 8 && (_layout.textWidth > width() || _layout.textHeight > height())) {
      --format.size;
      _layout =
          TextLayout::Build(stage->fonts(), stage->config().defaultFont, spans, format, wrap, _singleLine, boxW, boxH);
    }
  }
  return _layout;
}

void GTextField::Relayout() {
  _layoutDirty = true;
  MarkChanged();
  if (_autoSize != AutoSizeType::Both && _autoSize != AutoSizeType::Height) return;
  const TextLayout& l = layout();
  // Makes HandleSizeChanged ignore the resize made here; in Height mode it would otherwise call
  // Relayout again from inside this one.
  _updatingSize = true;
  if (_autoSize == AutoSizeType::Both) {
    SetSize(l.textWidth, l.textHeight);
  } else {
    SetSize(width(), l.textHeight);
  }
  _updatingSize = false;
  // A size change can move alignment; the next read rebuilds.
  _layoutDirty = true;
}

void GTextField::HandleSizeChanged() {
  if (_updatingSize) return;
  _layoutDirty = true;
  // A new width can change where lines wrap, so the height has to be measured again.
  if (_autoSize == AutoSizeType::Height) Relayout();
}

void GTextField::ConstructFromResource(const PackageItem* item) { GObject::ConstructFromResource(item); }

}  // namespace uitk
