#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"

namespace enginetest {
namespace {

using OpenUrlLogTest = EngineTest;

// A payment page's address carries its tokens in the path and query: the log shows scheme and host only.
TEST_F(OpenUrlLogTest, LogsSchemeAndHostOnly) {
  struct Case {
    const char* url;
    const char* logged;
  };
  const Case cases[] = {
      {"https://pay.example.test/order/7f3a?token=s3cr3t&sign=abc#frag", "OpenURL: https://pay.example.test"},
      {"https://user:pa55@pay.example.test:8443/p?token=s3cr3t", "OpenURL: https://pay.example.test"},
      {"HTTP://[::1]:8080/x?token=s3cr3t", "OpenURL: http://[::1]"},
      {"https://pay.example.test?token=s3cr3t", "OpenURL: https://pay.example.test"},
      {"mailto:help@example.test?subject=s3cr3t", "OpenURL: mailto:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    engine::LogCapture log;
    engine::Application::OpenURL(c.url);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, c.logged);
  }
  engine::LogCapture log;
  engine::Application::OpenURL("javascript:alert('s3cr3t')");
  EXPECT_FALSE(log.Contains("s3cr3t"));
  EXPECT_TRUE(log.Contains("OpenURL: refused"));
}

}  // namespace
}  // namespace enginetest
