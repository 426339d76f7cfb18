// The shipped table against the shipped packages: every text of the "Common" and "UserLogin"
// screens is bound to a row and shows its Chinese text after a switch. Numbers and signs
// (a calling code's "+" and "1") are left to the code that fills them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "language/LanguageMgr.h"
#include "platform/engine/LogCapture.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GLoader.h"
#include "platform/uitk/GTextField.h"
#include "platform/uitk/GTextInput.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "support/RuntimeFixture.h"

namespace {

using Language2::LanguageMgr;

// The text shown by an element: an input's prompt, a field's text.
std::string DesignText(uitk::GObject* element) {
  if (uitk::GTextInput* input = element->asTextInput()) return input->promptText();
  return element->asTextField()->text();
}

// Words in any script; digits and signs alone ("+", "1") are no text of a language.
bool HasWords(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalpha(byte) != 0;
  });
}

void CollectTexts(uitk::GComponent* component, std::vector<uitk::GObject*>& out) {
  for (const uitk::GObjectPtr& child : component->children()) {
    if (child->asTextField()) {
      if (HasWords(DesignText(child.get()))) out.push_back(child.get());
    } else if (uitk::GLoader* loader = child->asLoader()) {
      if (loader->component()) CollectTexts(loader->component(), out);
    } else if (uitk::GComponent* inner = child->asCom()) {
      CollectTexts(inner, out);
    }
  }
}

class PackageTexts : public bktest::RuntimeFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  uitk::Stage stage;
};

class ShippedTable : public bktest::RuntimeFixture {};

TEST_F(ShippedTable, ListsEnglishAndChineseInEveryRow) {
  engine::LogCapture log;
  const LanguageMgr::SupportTypes expected{{"en", "English"}, {"zh", "简体中文"}};
  EXPECT_EQ(LanguageMgr::supportTypes(), expected);
  EXPECT_EQ(log.Count("LoadLanguageConfigError:"), 0u);
}

TEST_P(PackageTexts, EveryTextOfThePackageIsBoundAndTranslated) {
  ASSERT_NE(
      uitk::UIPackage::AddPackage(GetParam(), uitk::UIPackage::DirectoryLoader(std::string(BK_ASSETS_DIR) + "/ui")),
      nullptr);
  LanguageMgr::curLanguageKey("en");
  std::vector<uitk::GObjectPtr> screens;
  std::vector<uitk::GObject*> texts;
  for (const auto& item : uitk::UIPackage::GetByName(GetParam())->items()) {
    if (item->type != uitk::PackageItemType::Component) continue;
    uitk::GObjectPtr screen = uitk::UIPackage::CreateObject(GetParam(), item->name);
    ASSERT_NE(screen, nullptr) << item->name;
    ASSERT_NE(screen->asCom(), nullptr) << item->name;
    LanguageMgr::AddObserver(screen->asCom());
    CollectTexts(screen->asCom(), texts);
    screens.push_back(screen);
  }
  ASSERT_FALSE(texts.empty());
  for (uitk::GObject* text : texts) {
    EXPECT_NE(LanguageMgr::Instance().BoundItem(text), nullptr)
        << GetParam() << ": \"" << DesignText(text) << "\" (" << text->name() << " in " << text->parent()->name()
        << ") has no row";
  }

  LanguageMgr::curLanguageKey("zh");
  for (uitk::GObject* text : texts) {
    const Language2::ConfigItem* item = LanguageMgr::Instance().BoundItem(text);
    if (!item) continue;
    EXPECT_EQ(item->currentKey, "zh");
    EXPECT_EQ(DesignText(text), *item->config->Find("zh"));
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, PackageTexts, ::testing::Values("Common", "UserLogin"));

}  // namespace
