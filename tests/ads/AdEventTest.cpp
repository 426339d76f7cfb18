#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "ads/AdEvent.h"
#include "ads/Expand.h"

using sdk::ad::AdEvent;
using sdk::ad::Expand;

TEST(AdEventTest, ValuesAreWrittenAsTextInTheOrderAdded) {
  AdEvent event;
  event.Put("s", "text").Put("i", int32_t{-7}).Put("l", int64_t{1'700'000'000'000}).Put("t", true).Put("f", false);
  EXPECT_EQ(event.ToString(), R"({"s":"text","i":"-7","l":"1700000000000","t":"True","f":"False"})");
}

TEST(AdEventTest, EmptyKeyAndNullTextAddNothing) {
  AdEvent event;
  event.Put("", "x").Put("k", static_cast<const char*>(nullptr));
  EXPECT_EQ(event.ToString(), "{}");
}

TEST(AdEventTest, ExtKeysAndPut12SkipNullText) {
  struct Case {
    const char* label;
    AdEvent event;
    std::string json;
  };
  Case cases[] = {
      {"put1 int", AdEvent().Put1(5), R"({"ext_key1":"5"})"},
      {"put2 text", AdEvent().Put2(std::string("b")), R"({"ext_key2":"b"})"},
      {"int+text", AdEvent().Put12(1, std::string("two")), R"({"ext_key1":"1","ext_key2":"two"})"},
      {"text+int", AdEvent().Put12(std::string("one"), 2), R"({"ext_key1":"one","ext_key2":"2"})"},
      {"null+int", AdEvent().Put12(static_cast<const char*>(nullptr), 2), R"({"ext_key2":"2"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.event.ToString(), c.json) << c.label;
}

TEST(AdEventTest, DuplicateKeyThrowsAndKeepsTheFirstValue) {
  AdEvent event;
  event.Put1(std::string("banner"));
  EXPECT_THROW(event.Put(AdEvent::ExtKey1, "again"), std::invalid_argument);
  EXPECT_THROW(event.Put(std::map<std::string, std::string>{{"a", "1"}, {"ext_key1", "x"}}), std::invalid_argument);
  EXPECT_EQ(event.pairs().front().second, "banner");
}

TEST(AdEventTest, CheckToJsonWithoutEventIsEmptyObject) {
  EXPECT_EQ(Expand::CheckToJson(nullptr), "{}");
  AdEvent event;
  event.Put(std::map<std::string, std::string>{{"a", "1"}});
  EXPECT_EQ(Expand::CheckToJson(&event), R"({"a":"1"})");
}

TEST(AdEventTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  AdEvent event;
  event.Put("name", "ok\xff\xfe end").Put("bad\xc3", "\xed\xa0\x80").Put("ext", "caf\xc3\xa9");
  const std::string expected =
      "{\"name\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD end\",\"bad\xEF\xBF\xBD\":\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\","
      "\"ext\":\"caf\xc3\xa9\"}";
  EXPECT_EQ(event.ToString(), expected);
  nlohmann::ordered_json outer;
  outer["event"] = event.ToJson();
  EXPECT_EQ(outer.dump(), "{\"event\":" + expected + "}");
}
