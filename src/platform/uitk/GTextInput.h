// An editable single- or multi-line text field: prompt text, password display, character
// restriction, a maximum length in characters (not bytes), focus, submit and change events.
// Keys and text come from the stage's input (TypeText, PressKey).
#pragma once

#include <string>

#include "platform/uitk/GTextField.h"

namespace uitk {

enum class InputKey : uint8_t { Backspace, Delete, Enter, Left, Right, Home, End, Escape };

class GTextInput : public GTextField {
 public:
  GTextInput();
  ObjectType type() const override { return ObjectType::TextInput; }

  void text(std::string value) override;
  std::string text() const override { return _text; }
  std::string promptText() const { return _promptText; }
  void promptText(std::string value);
  bool displayAsPassword() const { return _password; }
  void displayAsPassword(bool value);
  // A character class: "[0-9]", "[a-zA-Z0-9@._-]", "[^ ]"; empty = anything.
  std::string restrict() const { return _restrict; }
  void restrict(std::string value) { _restrict = std::move(value); }
  // In characters (code points); 0 = no limit.
  int maxLength() const { return _maxLength; }
  void maxLength(int value);
  bool editable() const { return _editable; }
  void editable(bool value) { _editable = value; }
  int keyboardType() const { return _keyboardType; }
  void keyboardType(int value) { _keyboardType = value; }
  // Caret position in characters.
  int caretPosition() const { return _caret; }
  void caretPosition(int value);
  bool focused() const;
  // Highlight (focus outline) colour: the config's input highlight colour.
  Color highlightColor() const;

  // Inserts at the caret what the restriction and max length allow; raises Changed when the
  // text changed. Returns the characters inserted.
  int InsertText(std::string_view utf8);
  void HandleKey(InputKey key);

  EventListener& onSubmit() { return GetListener(EventType::Submit); }

  std::string displayText() const override;
  // While empty the prompt is shown, at half the text colour's alpha.
  bool showingPrompt() const { return _text.empty() && !_promptText.empty(); }
  void ConstructFromResource(const PackageItem* item) override;

 protected:
  Color displayColor() const override;
  std::vector<TextSpan> BuildSpans(const std::string& shown) const override;

 private:
  bool Allowed(uint32_t codepoint) const;

  std::string _promptText;
  std::string _restrict;
  bool _password = false;
  bool _editable = true;
  int _maxLength = 0;
  int _keyboardType = 0;
  int _caret = 0;
};

}  // namespace uitk
