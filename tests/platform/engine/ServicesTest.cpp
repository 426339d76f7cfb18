#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

namespace enginetest {
namespace {

using ServicesTest = EngineTest;

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST_F(ServicesTest, ResourcesLoadTextByPathAndRefuseEscapes) {
  const auto assets = runtime().assetsDir();
  Write(assets / "ShopItem.json", "{\"items\":[]}");
  Write(assets / "lang" / "language_config.txt", "hello");
  Write(assets / "lang" / "readme.md", "skip");
  Write(dir_.path() / "secret.txt", "outside");

  EXPECT_EQ(engine::Resources::LoadText("ShopItem"), "{\"items\":[]}");
  EXPECT_EQ(engine::Resources::LoadText("ShopItem.json"), "{\"items\":[]}");
  EXPECT_EQ(engine::Resources::LoadText("lang/language_config"), "hello");
  EXPECT_FALSE(engine::Resources::LoadText("missing").has_value());
  EXPECT_EQ(engine::Resources::ListTextAssets("lang"), (std::vector<std::string>{"language_config"}));
  EXPECT_EQ(engine::Resources::ListTextAssets(""), (std::vector<std::string>{"ShopItem"}));

  engine::LogCapture log;
  for (const char* bad : {"../secret", "lang/../../secret.txt", "/etc/passwd"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(engine::Resources::LoadText(bad).has_value());
    EXPECT_FALSE(engine::Resources::Exists(bad));
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "refused"), 6u);
}

TEST_F(ServicesTest, OpenUrlRecordsWebAddressesAndRefusesOtherSchemes) {
  engine::LogCapture log;
  const char* accepted[] = {"https://example.test/pay?x=1", "HTTP://example.test", "mailto:help@example.test"};
  const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "-x http://a", "no-scheme", ""};
  for (const char* url : accepted) engine::Application::OpenURL(url);
  for (const char* url : refused) engine::Application::OpenURL(url);
  EXPECT_EQ(engine::Application::openedUrls(), (std::vector<std::string>(std::begin(accepted), std::end(accepted))));
  EXPECT_TRUE(log.Contains("OpenURL: https://example.test"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "OpenURL: refused"), std::size(refused));
}

TEST(ApplicationTest, OpenUrlHandsTheAddressToTheBrowserAsOneArgument) {
  engine::Debug::SetConsoleEnabled(false);
  TempDir dir;
  const auto script = dir.path() / "browser.sh";
  const auto out = dir.path() / "argv.txt";
  // Writes each argument on its own line, then renames, so the file appears complete.
  Write(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out.string() + ".tmp' && mv '" +
                    out.string() + ".tmp' '" + out.string() + "'\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  engine::RuntimeOptions options;
  options.dataDir = dir.path() / "data";
  options.browserCommand = script.string();
  {
    engine::Runtime runtime(options);
    engine::Application::OpenURL("https://example.test/a b;$(touch pwned)");
    EXPECT_EQ(engine::Application::openedUrls().size(), 1u);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  std::ifstream in(out);
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(in, line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"https://example.test/a b;$(touch pwned)"}));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
}

TEST_F(ServicesTest, SeededRandomIsReproducibleAndInRange) {
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 50; ++i) {
      const int32_t n = engine::Random::Range(3, 9);
      EXPECT_GE(n, 3);
      EXPECT_LT(n, 9);
      const float f = engine::Random::Range(-1.0f, 1.0f);
      EXPECT_GE(f, -1.0f);
      EXPECT_LE(f, 1.0f);
      values.push_back(static_cast<float>(n) + f + engine::Random::value());
    }
    return values;
  };
  engine::Random::InitState(99);
  const auto first = draw();
  engine::Random::InitState(99);
  EXPECT_EQ(draw(), first);
  engine::Random::InitState(100);
  EXPECT_NE(draw(), first);
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  EXPECT_EQ(engine::Random::Range(5, 2), 5);
}

TEST_F(ServicesTest, TimeScaleScalesOnlyScaledTime) {
  engine::Time::timeScale(0.5f);
  runtime().RunFor(1.0f, 0.25f);
  EXPECT_EQ(engine::Time::frameCount(), 4);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.125f);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(engine::Time::time(), 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 1.0f);
}

TEST(LogCaptureTest, EveryLiveCaptureSeesLinesOfItsLifetime) {
  engine::Debug::SetConsoleEnabled(false);
  engine::LogCapture outer;
  engine::Debug::Log("before");
  {
    engine::LogCapture inner;
    engine::Debug::LogWarning("zbr warn");
    engine::Debug::LogError("zbr error");
    EXPECT_EQ(inner.lines().size(), 2u);
    EXPECT_EQ(inner.Count("zbr"), 2u);
    EXPECT_EQ(inner.Count(engine::LogLevel::Error, "zbr"), 1u);
    EXPECT_FALSE(inner.Contains("before"));
  }
  engine::Debug::Log("after");
  ASSERT_EQ(outer.lines().size(), 4u);
  EXPECT_EQ(outer.lines()[1].level, engine::LogLevel::Warning);
  EXPECT_EQ(outer.lines()[3].text, "after");
  outer.Clear();
  EXPECT_FALSE(outer.Contains("after"));
}

}  // namespace
}  // namespace enginetest
