// The language manager: choosing the language, binding screens, re-texting, fonts, look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Util.h"
#include "language/LanguageFixture.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GLoader.h"
#include "platform/uitk/GTextField.h"
#include "platform/uitk/GTextInput.h"

namespace {

using Language2::LanguageMgr;
using languagetest::LanguageFixture;

std::shared_ptr<uitk::GTextField> Field(uitk::GComponent& parent, const std::string& name, const std::string& text) {
  auto field = uitk::GObject::Create<uitk::GTextField>();
  field->name(name);
  field->text(text);
  parent.AddChild(field);
  return field;
}

std::shared_ptr<uitk::GComponent> Component(const std::string& name, uitk::GComponent* parent = nullptr) {
  auto component = uitk::GObject::Create<uitk::GComponent>();
  component->name(name);
  if (parent) parent->AddChild(component);
  return component;
}

struct FirstReadCase {
  const char* device;
  const char* chosen;
  const char* kind;
};

class FirstRead : public LanguageFixture, public ::testing::WithParamInterface<FirstReadCase> {};

TEST_P(FirstRead, TheDeviceLanguageIsLowerCasedAndFallsBackToEnglish) {
  Start(GetParam().device);
  engine::LogCapture log;
  EXPECT_EQ(LanguageMgr::curLanguageKey(), GetParam().chosen);
  EXPECT_EQ(engine::PlayerPrefs::GetString("LanguageMgr_languageKey"), GetParam().chosen);
  EXPECT_TRUE(log.Contains(std::string("LanguagePresenter->GameLanguage First Set --> ") + GetParam().chosen +
                           ", Type=" + GetParam().kind));
  // Chosen once: the next read asks nobody.
  log.Clear();
  EXPECT_EQ(LanguageMgr::curLanguageKey(), GetParam().chosen);
  EXPECT_FALSE(log.Contains("First Set"));
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstRead,
                         ::testing::Values(FirstReadCase{"ZH", "zh", "Device"}, FirstReadCase{"ar", "ar", "Device"},
                                           FirstReadCase{"fr", "en", "Default"}, FirstReadCase{"  ", "en", "Default"},
                                           FirstReadCase{"", "en", "Default"}));

TEST_F(LanguageFixture, TheSavedChoiceWinsAndIsReplacedWhenNoLongerSupported) {
  Start("en");
  LanguageMgr::curLanguageKey("zh");
  Restart("en");
  EXPECT_EQ(LanguageMgr::curLanguageKey(), "zh");

  // The next build drops Chinese.
  WriteTable(R"([{"textKey": "languageName", "en": "English", "ar": "العربية"}])");
  Restart("ar");
  EXPECT_EQ(LanguageMgr::curLanguageKey(), "ar");
  EXPECT_EQ(engine::PlayerPrefs::GetString("LanguageMgr_languageKey"), "ar");
}

TEST_F(LanguageFixture, SettingTheLanguageEmitsOnlyRealChanges) {
  Start("en");
  int changes = 0;
  int owner = 0;
  mgr().listener.OnLanguageChange(&owner, [&changes] { ++changes; });
  EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
  changes = 0;

  LanguageMgr::curLanguageKey("en");
  EXPECT_EQ(changes, 0);

  engine::LogCapture log;
  LanguageMgr::curLanguageKey("de");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "GameLanguage This language is not supported: de"), 1u);
  EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");

  LanguageMgr::curLanguageKey("zh");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(log.Contains("LanguagePresenter->GameLanguage change --> zh"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("LanguageMgr_languageKey"), "zh");
  EXPECT_EQ(mgr().curLanguageName(), "简体中文");
}

TEST_F(LanguageFixture, TheSupportedLanguagesFollowTheTablesOrder) {
  Start();
  const LanguageMgr::SupportTypes expected{{"en", "English"}, {"zh", "简体中文"}, {"ar", "العربية"}};
  EXPECT_EQ(LanguageMgr::supportTypes(), expected);
}

TEST_F(LanguageFixture, AMissingTableLeavesOnlyEnglish) {
  RemoveTable();
  Start("zh");
  const LanguageMgr::SupportTypes expected{{"en", "English"}};
  EXPECT_EQ(LanguageMgr::supportTypes(), expected);
  EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
}

TEST_F(LanguageFixture, RowsMissingALanguageAreReportedWhileLogging) {
  Start();
  engine::LogCapture log;
  LanguageMgr::supportTypes();
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "LoadLanguageConfigError:enOnly, miss:zh"), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "LoadLanguageConfigError:"), 1u);  // textFont is not checked
}

TEST_F(LanguageFixture, BoundElementsAreRetextedOnEveryChange) {
  Start("en");
  auto screen = Component("Screen");
  auto hello = Field(*screen, "hello", "hello");
  auto nested = Component("panel", screen.get());
  auto ok = Field(*nested, "ok", "ok");
  auto confirm = Field(*nested, "confirm", "confirm");
  auto both = Field(*nested, "both", "ok#confirm");
  auto plain = Field(*nested, "plain", "not a key");
  auto input = uitk::GObject::Create<uitk::GTextInput>();
  input->promptText("prompt");
  screen->AddChild(input);
  auto loader = uitk::GObject::Create<uitk::GLoader>();
  loader->icon("flag");
  screen->AddChild(loader);

  LanguageMgr::AddObserver(screen.get());
  EXPECT_EQ(hello->text(), "Hello");
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_EQ(confirm->text(), "OK");
  EXPECT_EQ(both->text(), "ok#confirm");  // two keys joined are no key
  EXPECT_EQ(plain->text(), "not a key");
  EXPECT_EQ(input->promptText(), "Your e-mail");
  EXPECT_EQ(loader->icon(), "ui://Common/flag_en");
  EXPECT_EQ(mgr().boundCount(), 5u);

  LanguageMgr::curLanguageKey("zh");
  EXPECT_EQ(hello->text(), "你好");
  EXPECT_EQ(confirm->text(), "确定");
  EXPECT_EQ(input->promptText(), "你的邮箱");
  EXPECT_EQ(loader->icon(), "ui://Common/flag_zh");
  EXPECT_EQ(mgr().BoundItem(hello.get())->currentKey, "zh");
}

TEST_F(LanguageFixture, ARowWithoutTheLanguageLeavesTheTextAndIsTriedAgain) {
  Start("en");
  auto screen = Component("Screen");
  auto only = Field(*screen, "only", "enOnly");
  LanguageMgr::AddObserver(screen.get());
  EXPECT_EQ(only->text(), "Only English");

  LanguageMgr::curLanguageKey("zh");
  EXPECT_EQ(only->text(), "Only English");
  EXPECT_EQ(mgr().BoundItem(only.get())->currentKey, "en");
  LanguageMgr::curLanguageKey("ar");
  EXPECT_EQ(only->text(), "عربي");
}

TEST_F(LanguageFixture, APrefixedKeyBindsThePathBelowEveryComponentOfThatName) {
  Start("en");
  auto screen = Component("Screen");
  std::vector<std::shared_ptr<uitk::GTextField>> titles;
  for (int i = 0; i < 2; ++i) {
    auto dialog = Component("Dialog", screen.get());
    auto frame = Component("frame", dialog.get());
    titles.push_back(Field(*frame, "title", "designer's text"));
  }
  auto other = Component("Other", screen.get());
  auto otherFrame = Component("frame", other.get());
  auto otherTitle = Field(*otherFrame, "title", "designer's text");
  auto dotted = Field(*screen, "dotted", "Plain.");

  LanguageMgr::AddObserver(screen.get());
  EXPECT_EQ(titles[0]->text(), "Dialog title");
  EXPECT_EQ(titles[1]->text(), "Dialog title");
  EXPECT_EQ(otherTitle->text(), "designer's text");
  EXPECT_EQ(dotted->text(), "Dotted");  // a key ending in its first dot is an ordinary key
}

TEST_F(LanguageFixture, DisposedOrRemovedElementsAreForgotten) {
  Start("en");
  auto screen = Component("Screen");
  auto hello = Field(*screen, "hello", "hello");
  auto ok = Field(*screen, "ok", "ok");
  LanguageMgr::AddObserver(screen.get());
  ASSERT_EQ(mgr().boundCount(), 2u);
  hello->Dispose();
  EXPECT_EQ(mgr().BoundItem(hello.get()), nullptr);
  LanguageMgr::RemoveObserver(ok.get());
  EXPECT_EQ(mgr().boundCount(), 0u);
  LanguageMgr::curLanguageKey("zh");
  EXPECT_EQ(ok->text(), "OK");
}

TEST_F(LanguageFixture, TheDefaultFontFollowsTheLanguage) {
  Start("en");
  uitk::UIConfig& config = stage->config();
  config.defaultFont = "DejaVuSans";
  auto field = Field(*stage->root(), "hello", "hello");
  LanguageMgr::AddObserver(stage->root());
  EXPECT_EQ(mgr().InitDefaultFont, "DejaVuSans");

  engine::LogCapture log;
  LanguageMgr::curLanguageKey("zh");
  EXPECT_EQ(config.defaultFont, "WenQuanYi Micro Hei");
  EXPECT_EQ(field->effectiveFont(), "WenQuanYi Micro Hei");
  EXPECT_TRUE(log.Contains("LanguageMgr 刷新默认字体=WenQuanYi Micro Hei"));

  // Arabic names no font: back to the font the manager started with.
  LanguageMgr::curLanguageKey("ar");
  EXPECT_EQ(config.defaultFont, "DejaVuSans");
  log.Clear();
  LanguageMgr::curLanguageKey("en");
  EXPECT_EQ(config.defaultFont, "DejaVuSans");
  EXPECT_FALSE(log.Contains("刷新默认字体"));
}

TEST_F(LanguageFixture, LookUpsAnswerTheCurrentLanguageOrTheKey) {
  Start("zh");
  std::string text;
  EXPECT_TRUE(mgr().GetTextByKey("confirm", text));
  EXPECT_EQ(text, "确定");
  EXPECT_FALSE(mgr().GetTextByKey("enOnly", text));
  EXPECT_FALSE(mgr().GetTextByKey("nothing", text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(mgr().GetTextByKey(" ", text));

  EXPECT_EQ(LanguageMgr::GetLanguageText("hello"), "你好");
  engine::LogCapture log;
  EXPECT_EQ(LanguageMgr::GetLanguageText("nothing"), "nothing");
  EXPECT_EQ(LanguageMgr::GetLanguageText("enOnly"), "enOnly");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "，key=nothing，_languageKey=zh"), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "，key=enOnly，_languageKey=zh"), 1u);
}

TEST_F(LanguageFixture, SetTextFallsBackToTheKeyAndAlignsRightToLeftLanguages) {
  Start("ar");
  auto screen = Component("Screen");
  auto field = Field(*screen, "f", "");
  mgr().SetText(field.get(), "hello");
  EXPECT_EQ(field->text(), "مرحبا");
  EXPECT_EQ(field->align(), uitk::AlignType::Right);
  mgr().SetText(field.get(), "missing key");
  EXPECT_EQ(field->text(), "missing key");

  LanguageMgr::curLanguageKey("en");
  auto centred = Field(*screen, "c", "");
  centred->align(uitk::AlignType::Center);
  mgr().SetText(centred.get(), "hello");
  EXPECT_EQ(centred->text(), "Hello");
  EXPECT_EQ(centred->align(), uitk::AlignType::Center);
  EXPECT_FALSE(mgr().IsRTLText());
}

TEST_F(LanguageFixture, RightToLeftIsAnyCodeContainingAr) {
  WriteTable(R"([{"textKey": "languageName", "en": "English", "ar": "Arabic", "far": "Farsi", "AR-EG": "Egypt"}])");
  Start("en");
  const std::vector<std::pair<const char*, bool>> cases{{"en", false}, {"ar", true}, {"far", true}, {"AR-EG", true}};
  for (const auto& [code, rtl] : cases) {
    LanguageMgr::curLanguageKey(code);
    EXPECT_EQ(mgr().IsRTLText(), rtl) << code;
  }
}

TEST_F(LanguageFixture, TheTestSwitchCyclesThroughTheLanguagesAndWraps) {
  Start("en");
  LanguageMgr::SwitchLanguage_Test();
  EXPECT_EQ(LanguageMgr::curLanguageKey(), "zh");
  LanguageMgr::SwitchLanguage_Test();
  EXPECT_EQ(LanguageMgr::curLanguageKey(), "ar");
  LanguageMgr::SwitchLanguage_Test();
  EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
}

TEST_F(LanguageFixture, TheTestButtonExistsOnlyInTestModeAndOnlyOnce) {
  Start("en");
  engine::LogCapture log;
  mgr().InitTestModeBtn();
  EXPECT_TRUE(log.Contains("InitTestModeBtn->测试模式没开-不创建按钮"));
  EXPECT_EQ(stage->root()->topLayer()->numChildren(), 0);

  Master::Util::IsTestMode(true);
  mgr().InitTestModeBtn();
  mgr().InitTestModeBtn();
  Master::Util::IsTestMode(false);
  EXPECT_TRUE(log.Contains("InitTestModeBtn->有按钮存在-不再创建"));
  ASSERT_EQ(stage->root()->topLayer()->numChildren(), 1);
  auto* button = stage->root()->topLayer()->GetChildAt(0)->asCom();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->sortingOrder(), 10000);
  EXPECT_FLOAT_EQ(button->x() + button->width() + 2, stage->root()->width());
  EXPECT_FLOAT_EQ(button->y() + button->height() + 2, stage->root()->height());
  uitk::GTextField* label = button->GetChildAt(1)->asTextField();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "语言=en");

  button->onTouchEnd().Call();
  EXPECT_EQ(LanguageMgr::curLanguageKey(), "zh");
  EXPECT_EQ(label->text(), "语言=zh");
}

TEST_F(LanguageFixture, AManagerStartedBeforeTheStageReturnsToTheStagesFirstFont) {
  Start("en");
  stage.reset();
  LanguageMgr::supportTypes();  // initialised with no toolkit
  stage = std::make_unique<uitk::Stage>();
  stage->config().defaultFont = "DejaVuSans";
  LanguageMgr::curLanguageKey("zh");
  EXPECT_EQ(stage->config().defaultFont, "WenQuanYi Micro Hei");
  LanguageMgr::curLanguageKey("ar");
  EXPECT_EQ(stage->config().defaultFont, "DejaVuSans");
}

}  // namespace
