// Typing into inputs: focus by touch, Chinese counted in characters, password display,
// restriction, keys, submit and change events.
#include "UiTestSupport.h"
#include "platform/uitk/GTextInput.h"

namespace uitk::testing {
namespace {

class TextInput : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // Must come before the lookup below, which starts from main. The input belongs to that screen,
    // so the fixture holds only a plain pointer to it.
    ShowMain();
    input = main->GetChildByPath("emailInput.input")->asTextInput();
  }
  GTextInput* input = nullptr;
};

TEST_F(TextInput, ATouchFocusesAndTypingFillsIt) {
  ASSERT_NE(input, nullptr);
  std::vector<std::string> events;
  input->onFocusIn().Add([&] { events.push_back("in"); });
  input->onFocusOut().Add([&] { events.push_back("out"); });
  input->onChanged().Add([&] { events.push_back("changed:" + input->text()); });
  input->onSubmit().Add([&] { events.push_back("submit"); });

  // With nothing focused the text is dropped with a warning. It adds no event, which the full list
  // at the end confirms.
  stage->TypeText("lost");
  EXPECT_TRUE(Logged(LogLevel::Warning, "TypeText: no input has focus"));
  EXPECT_TRUE(stage->ClickObject("emailInput/input"));
  EXPECT_TRUE(input->focused());
  stage->TypeText("ab");
  stage->PressKey(InputKey::Enter);
  stage->Tap({10, 10});  // elsewhere
  EXPECT_FALSE(input->focused());
  // One TypeText call raises one change event, not one for each character. Enter submits without
  // changing the text, and the tap elsewhere brings the focus-out last.
  const std::vector<std::string> expected = {"in", "changed:ab", "submit", "out"};
  EXPECT_EQ(events, expected);
}

TEST_F(TextInput, MaxLengthCountsChineseCharactersNotBytes) {
  stage->root()->focus(input);
  stage->TypeText("你好世界你好世界再见");  // ten characters, thirty bytes; the field takes 8
  EXPECT_EQ(input->text(), "你好世界你好世界");
  // Eight characters at three bytes each in UTF-8 make 24 bytes, while the caret below counts
  // characters and stands at 8.
  EXPECT_EQ(input->text().size(), 24u);
  EXPECT_EQ(input->caretPosition(), 8);
  // InsertText returns how many characters it took in, which is none when the field is full.
  EXPECT_EQ(input->InsertText("多"), 0);
  // Backspace removes the whole character before the caret, not one byte. Home and Delete then do
  // the same from the front, leaving six characters.
  stage->PressKey(InputKey::Backspace);
  EXPECT_EQ(input->text(), "你好世界你好世");
  stage->PressKey(InputKey::Home);
  stage->PressKey(InputKey::Delete);
  EXPECT_EQ(input->text(), "好世界你好世");
  // The caret is still at the front, so the letter goes there, and with seven characters the field
  // is within its limit.
  stage->TypeText("a");
  EXPECT_EQ(input->text(), "a好世界你好世");
}

TEST_F(TextInput, PasswordsShowOneStarPerCharacter) {
  input->displayAsPassword(true);
  input->text("密码pass");
  EXPECT_EQ(input->text(), "密码pass");
  // Two Chinese and four Latin characters give six stars, though the text is ten bytes long. Only
  // what is shown changes: text() keeps the real password, and the layout's run holds the stars.
  EXPECT_EQ(input->displayText(), "******");
  ASSERT_FALSE(input->layout().runs.empty());
  EXPECT_EQ(input->layout().runs[0].text, "******");
  input->displayAsPassword(false);
  EXPECT_EQ(input->displayText(), "密码pass");
}

TEST_F(TextInput, PromptShowsWhileEmpty) {
  EXPECT_TRUE(input->showingPrompt());
  EXPECT_EQ(input->displayText(), "Enter e-mail");
  ASSERT_FALSE(input->layout().runs.empty());
  EXPECT_LT(input->layout().runs[0].color.a, input->color().a);  // drawn muted
  input->text("x");
  // Setting text by code hides the prompt just as typing would, with no focus needed.
  EXPECT_FALSE(input->showingPrompt());
  EXPECT_EQ(input->displayText(), "x");
}

TEST_F(TextInput, RestrictionsFilterByCharacterClass) {
  struct Case {
    const char* restrict;
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {"[0-9]", "a1b2c3", "123"},   {"[^ ]", "a b c", "abc"}, {"[a-z@.\\-]", "Me@x.y-z", "e@x.y-z"},
      {"[一-龥]", "中a文", "中文"}, {"", "any 字", "any 字"},
  };
  // Zero lifts the package's limit of 8, so that the pattern alone decides what is kept.
  input->maxLength(0);
  for (const Case& c : cases) {
    // The field is emptied first, since InsertText adds to what is there and the previous row's
    // text would remain.
    input->text("");
    input->restrict(c.restrict);
    input->InsertText(c.typed);
    EXPECT_EQ(input->text(), c.kept) << c.restrict;
  }
}

TEST_F(TextInput, SingleLineInputsDropLineBreaks) {
  input->maxLength(0);
  // Both kinds of line break vanish and leave no space behind. Turning singleLine off affects
  // later input only: the text already joined stays "abc".
  input->InsertText("a\nb\r\nc");
  EXPECT_EQ(input->text(), "abc");
  input->singleLine(false);
  input->InsertText("\nd");
  EXPECT_EQ(input->text(), "abc\nd");
}

}  // namespace
}  // namespace uitk::testing
