#include <gtest/gtest.h>

#include <stdexcept>

#include "SdkFixture.h"
#include "sdk/SdkTrack.h"

namespace {

using sdk::SdkTrack;
using sdktest::SdkFixture;

TEST_F(SdkFixture, Track512CommitSendsNameThenValuesInOrder) {
  auto& bridge = UseRecordingBridge();
  SdkTrack::Track512Commit("level_win", 3, std::string("T"));
  SdkTrack::Track513Commit("shop", "a", 4, {{"z", "1"}, {"eventName", "renamed"}});
  EXPECT_EQ(bridge.calls,
            (std::vector<sdktest::Call>{
                {"Do", "track", 512, false, R"({"eventName":"level_win","eb_key1":"3","eb_key2":"T"})"},
                {"Do", "track", 513, false, R"({"eventName":"renamed","eb_key1":"a","eb_key2":"4","z":"1"})"}}));
}

TEST(SdkTrackTest, PutAddsTextsAndNullRemoves) {
  SdkTrack track(512, "e");
  track.Put("b", true).Put("i", 5).Put("l", int64_t{1} << 40).Put("s", "x").Put("", "ignored");
  track.Put("s", nullptr).Put("absent", nullptr);
  const char* none = nullptr;
  track.Put("i", none);
  track.Put12(none, 9);
  EXPECT_EQ(track.parameters(), (SdkTrack::Params{{"b", "True"}, {"l", "1099511627776"}, {"eb_key2", "9"}}));
}

TEST(SdkTrackTest, AKeyAddedTwiceIsRejected) {
  SdkTrack track(513, "e");
  track.Put1(1);
  EXPECT_THROW(track.Put("eb_key1", "again"), std::invalid_argument);
  EXPECT_EQ(track.parameters().size(), 1u);
}

}  // namespace
