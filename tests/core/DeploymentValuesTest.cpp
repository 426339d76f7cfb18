/*
 * Checks how shipped settings marked as development values are replaced at deployment. Apply takes
 * a settings object, the name of its section and a variable lookup, overwrites marked values from
 * single variables or a JSON overlay file, and returns the names still unchanged. The tests pass
 * their own lookup, except the last one, which sets real process variables because the loader
 * reads them itself.
 */
#include "core/DeploymentValues.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "core/assets/ContentPipelineSettings.h"
#include "platform/engine/LogCapture.h"
#include "support/RuntimeFixture.h"

namespace Master {
namespace {

using nlohmann::json;

// The environment a test hands in, instead of the process's.
DeploymentValues::Lookup Env(std::map<std::string, std::string> vars) {
  // The lambda owns the map, so the lookup outlives the argument; an unset name gives nullopt,
  // which differs from a variable set to empty text.
  return [vars = std::move(vars)](const std::string& name) -> std::optional<std::string> {
    const auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

class DeploymentValuesTest : public bktest::RuntimeFixture {
 protected:
  std::string Overlay(const std::string& text) {
    const auto path = (dataDir.path() / "secrets.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is used; a later call overwrites it.
    std::ofstream(path) << text;
    return path;
  }
  static json Shipped() {
    // DOMAIN is left out of devValues, so it serves as the value that must not change.
    return json::parse(
        R"({"devValues": ["KEY", "APP_ID"], "KEY": "dev-key", "APP_ID": "dev-id", "DOMAIN": "d.example"})");
  }
};

TEST_F(DeploymentValuesTest, MarkedValuesAreReplacedFromTheEnvironmentOrAnOverlay) {
  const std::string overlay = Overlay(R"({"master_const": {"KEY": "overlay-key"}, "other": {"APP_ID": "x"}})");
  struct Case {
    const char* why;
    std::map<std::string, std::string> env;
    std::string key;
    std::string appId;
    std::vector<std::string> stillDevelopment;
  };
  // A single variable wins over the overlay, so KEY becomes env-key rather than overlay-key.
  // Supplying the shipped text again counts as not replaced, which keeps KEY in the returned list.
  const Case cases[] = {
      {"nothing set", {}, "dev-key", "dev-id", {"KEY", "APP_ID"}},
      {"one variable", {{"BRINDLEKEEP_SECRET_APP_ID", "env-id"}}, "dev-key", "env-id", {"KEY"}},
      {"overlay", {{"BRINDLEKEEP_SECRETS", overlay}}, "overlay-key", "dev-id", {"APP_ID"}},
      {"variable beats overlay",
       {{"BRINDLEKEEP_SECRETS", overlay},
        {"BRINDLEKEEP_SECRET_KEY", "env-key"},
        {"BRINDLEKEEP_SECRET_APP_ID", "env-id"}},
       "env-key",
       "env-id",
       {}},
      {"the shipped value again", {{"BRINDLEKEEP_SECRET_KEY", "dev-key"}}, "dev-key", "dev-id", {"KEY", "APP_ID"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    json settings = Shipped();
    EXPECT_EQ(DeploymentValues::Apply(settings, "master_const", Env(c.env)), c.stillDevelopment);
    EXPECT_EQ(settings["KEY"], c.key);
    EXPECT_EQ(settings["APP_ID"], c.appId);
    EXPECT_EQ(settings["DOMAIN"], "d.example");
  }
}

TEST_F(DeploymentValuesTest, BadOverlaysAreReportedAndChangeNothingTheyMayNot) {
  const std::pair<std::string, const char*> overlays[] = {
      {"{not json", "not a JSON object"},
      {R"({"master_const": ["KEY"]})", "is not an object"},
      {R"({"master_const": {"DOMAIN": "evil.example"}})", "not a development value"},
      {R"({"master_const": {"KEY": 7}})", "is not text"},
  };
  for (const auto& [text, complaint] : overlays) {
    SCOPED_TRACE(text);
    engine::LogCapture log;
    json settings = Shipped();
    DeploymentValues::Apply(settings, "master_const", Env({{"BRINDLEKEEP_SECRETS", Overlay(text)}}));
    // The overlays fail at different levels, from unparsable text to a number in place of text,
    // and each must leave the settings as shipped.
    EXPECT_EQ(settings, Shipped());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, complaint), 1u);
  }
  engine::LogCapture log;
  json settings = Shipped();
  DeploymentValues::Apply(settings, "master_const", Env({{"BRINDLEKEEP_SECRETS", "/nonexistent/secrets.json"}}));
  EXPECT_EQ(settings, Shipped());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "cannot be read"), 1u);
}

TEST_F(DeploymentValuesTest, StartWarnsAboutTheShippedFilesUntilEveryMarkedValueIsReplaced) {
  engine::LogCapture log;
  // The result counts settings files, not names: two files with two marked values each give 2.
  EXPECT_EQ(DeploymentValues::WarnAtStart(Env({})), 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                      "settings/master_const uses development values for AI_HELPER_KEY, AI_HELPER_APP_ID"),
            1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                      "settings/content_pipeline uses development values for nameKeyMarkerChars, nameKeyDecryptionKey"),
            1u);
  EXPECT_FALSE(log.Contains("21f30c44b17985570eca904b8343e77b"));  // names, never values
  log.Clear();

  const std::string overlay = Overlay(R"({"master_const": {"AI_HELPER_KEY": "k", "AI_HELPER_APP_ID": "a"},
                                          "content_pipeline": {"nameKeyMarkerChars": "zz"}})");
  // The overlay covers three of the four values and the variable the last one, so both sources
  // together bring the count to 0.
  EXPECT_EQ(DeploymentValues::WarnAtStart(Env(
                {{"BRINDLEKEEP_SECRETS", overlay}, {"BRINDLEKEEP_SECRET_nameKeyDecryptionKey", std::string(32, 'a')}})),
            0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "development values"), 0u);
}

// The loader reads the process environment.
TEST_F(DeploymentValuesTest, ContentPipelineLoadTakesTheDeploymentKey) {
  ASSERT_EQ(std::getenv("BRINDLEKEEP_SECRET_nameKeyDecryptionKey"), nullptr);
  setenv("BRINDLEKEEP_SECRET_nameKeyDecryptionKey", "00112233445566778899aabbccddeeff", 1);
  const auto replaced = ContentPipelineSettings::Load();
  setenv("BRINDLEKEEP_SECRET_nameKeyDecryptionKey", "not hex", 1);
  const auto malformed = ContentPipelineSettings::Load();
  // Unset before the assertions, so a failing one cannot leave the variable behind for later
  // tests, and before the load that must see the shipped key.
  unsetenv("BRINDLEKEEP_SECRET_nameKeyDecryptionKey");
  const auto shipped = ContentPipelineSettings::Load();
  ASSERT_TRUE(replaced && shipped);
  // The hex text becomes 16 bytes: its first pair 00 is byte 0 and its last pair ff is byte 15.
  EXPECT_EQ(replaced->nameKeyDecryptionKey[0], 0x00);
  EXPECT_EQ(replaced->nameKeyDecryptionKey[15], 0xFF);
  EXPECT_EQ(shipped->nameKeyDecryptionKey[0], 0x21);
  EXPECT_EQ(replaced->nameKeyMarkerChars, shipped->nameKeyMarkerChars);
  EXPECT_FALSE(malformed);  // checked like the file's own value
}

}  // namespace
}  // namespace Master
