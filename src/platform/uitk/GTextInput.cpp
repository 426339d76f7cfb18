/*
 * Edits a UTF-8 string through a caret that counts code points, not bytes. Typed text passes a
 * filter before insertion, and keys move the caret, delete one character, submit, or feed a
 * newline into that same filter. User edits update the string and caret first, then relayout, then
 * raise Changed, so listeners see a finished state. Assigning the text from code raises no Changed
 * event here.
 */
#include "platform/uitk/GTextInput.h"

#include <algorithm>

#include "platform/uitk/GRoot.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/detail/CharClass.h"
#include "platform/uitk/detail/Utf8.h"

namespace uitk {

GTextInput::GTextInput() {
  _autoSize = AutoSizeType::None;
  focusable(true);
}

// Puts the caret after the last character, without applying the restriction or maximum length. An
// equal value returns early and leaves the caret where it was.
void GTextInput::text(std::string value) {
  if (value == _text) return;
  _text = std::move(value);
  _caret = static_cast<int>(detail::CountCodepoints(_text));
  Relayout();
}

void GTextInput::promptText(std::string value) {
  if (value == _promptText) return;
  _promptText = std::move(value);
  Relayout();
}

void GTextInput::displayAsPassword(bool value) {
  if (value == _password) return;
  _password = value;
  Relayout();
}

// Negative values become 0, which means no limit. Text that is already longer is not cut.
void GTextInput::maxLength(int value) { _maxLength = std::max(0, value); }

void GTextInput::caretPosition(int value) {
  _caret = std::clamp(value, 0, static_cast<int>(detail::CountCodepoints(_text)));
}

bool GTextInput::focused() const {
  const GRoot* r = root();
  return r != nullptr && r->focus() == this;
}

Color GTextInput::highlightColor() const {
  Stage* stage = Stage::Current();
  return stage != nullptr ? stage->config().inputHighlightColor : Color{};
}

bool GTextInput::Allowed(uint32_t codepoint) const { return detail::CharClassMatches(_restrict, codepoint); }

int GTextInput::InsertText(std::string_view utf8) {
  if (!_editable) return 0;
  size_t count = detail::CountCodepoints(_text);
  std::string insert;
  int inserted = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    const uint32_t cp = detail::NextCodepoint(utf8, pos);
    // Carriage returns are dropped, so "\r\n" becomes "\n" in a multi-line field and nothing in a
    // single-line one.
    if (cp == '\r' || (cp == '\n' && _singleLine) || (cp < 0x20 && cp != '\n')) continue;
    if (!Allowed(cp)) continue;
    // Only accepted characters count: with "abc", a limit of 5 and "[a-z]", inserting "d1e2" adds
    // "de" and returns 2.
    if (_maxLength > 0 && count >= static_cast<size_t>(_maxLength)) break;
    detail::AppendCodepoint(insert, cp);
    ++count;
    ++inserted;
  }
  if (inserted == 0) return 0;
  _text.insert(detail::ByteOffsetOf(_text, static_cast<size_t>(_caret)), insert);
  _caret += inserted;
  Relayout();
  if (EventListener* l = FindListener(EventType::Changed)) l->Call();
  return inserted;
}

void GTextInput::HandleKey(InputKey key) {
  const int count = static_cast<int>(detail::CountCodepoints(_text));
  switch (key) {
    case InputKey::Backspace:
    case InputKey::Delete: {
      if (!_editable) return;
      const int at = key == InputKey::Backspace ? _caret - 1 : _caret;
      // Backspace at the start gives -1 and Delete at the end gives count; both leave the text
      // alone.
      if (at < 0 || at >= count) return;
      const size_t from = detail::ByteOffsetOf(_text, static_cast<size_t>(at));
      const size_t to = detail::ByteOffsetOf(_text, static_cast<size_t>(at + 1));
      _text.erase(from, to - from);
      _caret = at;
      Relayout();
      if (EventListener* l = FindListener(EventType::Changed)) l->Call();
      return;
    }
    case InputKey::Left: _caret = std::max(0, _caret - 1); return;
    case InputKey::Right: _caret = std::min(count, _caret + 1); return;
    case InputKey::Home: _caret = 0; return;
    case InputKey::End: _caret = count; return;
    case InputKey::Enter:
      if (_singleLine) {
        if (EventListener* l = FindListener(EventType::Submit)) l->Call();
      } else {
        // Going through InsertText keeps the newline subject to editable, the restriction and the
        // limit.
        InsertText("\n");
      }
      return;
    case InputKey::Escape: return;
  }
}

std::string GTextInput::displayText() const {
  if (_text.empty()) return _promptText;
  if (!_password) return _text;
  // One star per code point keeps caret positions valid in the masked text.
  return std::string(detail::CountCodepoints(_text), '*');
}

Color GTextInput::displayColor() const {
  Color c = _format.color;
  // The prompt is drawn muted.
  if (showingPrompt()) c.a *= 0.5f;
  return c;
}

std::vector<TextSpan> GTextInput::BuildSpans(const std::string& shown) const { return GTextField::BuildSpans(shown); }

void GTextInput::ConstructFromResource(const PackageItem* item) { GTextField::ConstructFromResource(item); }

}  // namespace uitk
