/*
 * Checks how the player gets its time from the Date header of web servers. The parser is tested
 * alone on a table of texts, then the whole request runs against loopback sockets: a port that
 * refuses, and a small server thread that answers once. Stepping the runtime drives the request
 * until the component reports that it has finished. A last test follows a pause and resume of the
 * application to the calendar's request callback.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <thread>

#include "core/SDateManager.h"
#include "core/SPlayer.h"
#include "core/SPlayerComponent.h"
#include "core/Util.h"
#include "platform/engine/LogCapture.h"
#include "sdk/SdkTest.h"
#include "support/RuntimeFixture.h"

namespace Master {
namespace {

// The parser takes one fixed-width form and nothing before or after it. Signs in number fields, a
// wrong weekday and impossible dates give no value. The result is optional because 0 is a valid
// time, the epoch itself; the leap second 23:59:60 comes out as the first second of 2017.
TEST(SPlayerComponentParse, HttpDates) {
  struct Case {
    const char* text;
    std::optional<int64_t> seconds;
  };
  const Case cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
      {"Tue, 14 Nov 2023 22:13:20 GMT", 1700000000},
      {"Thu, 29 Feb 2024 00:00:00 GMT", 1709164800},
      {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
      {"Fri, 30 Feb 2024 00:00:00 GMT", std::nullopt},
      {"Sun, 06 Nov 1994 08:49:37 PST", std::nullopt},
      {"Sun, 06 Foo 1994 08:49:37 GMT", std::nullopt},
      {"", std::nullopt},
      {"Sat, 31 Dec 2016 23:59:60 GMT", 1483228800},  // a leap second
      {"Sun, 06 Nov 1994 -1:00:00 GMT", std::nullopt},
      {"Sun, 06 Nov -999 08:49:37 GMT", std::nullopt},
      {"Sun, -6 Nov 1994 08:49:37 GMT", std::nullopt},
      {"Sun, 06 Nov 1994 08:+9:37 GMT", std::nullopt},
      {"Sun, 06 Nov 1994 08:49:37 GMT ", std::nullopt},
      {"Sun, 06 Nov 1994 08:49:37 GMTx", std::nullopt},
      {"Sun, 06 Nov 1994 08:49:37 GMT\r\nX: y", std::nullopt},
      {"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
      {"Sun, 06 Nov 1994 08:60:00 GMT", std::nullopt},
      {"Sun, 06 Nov 1994 08:49:61 GMT", std::nullopt},
      {"Sun, 00 Nov 1994 08:49:37 GMT", std::nullopt},
      {"Sun, 6 Nov 1994 08:49:37 GMT", std::nullopt},
      {"Sun,  06 Nov 1994 08:49:37 GMT", std::nullopt},
      {"Sun, 06 nov 1994 08:49:37 GMT", std::nullopt},
      {"Sunday, 06-Nov-94 08:49:37 GMT", std::nullopt},  // the obsolete forms
      {"Sun Nov  6 08:49:37 1994", std::nullopt},
      {"Mon, 06 Nov 1994 08:49:37 GMT", std::nullopt},  // a weekday that does not fit
      {"Xyz, 06 Nov 1994 08:49:37 GMT", std::nullopt},
      {"06 Nov 1994 08:49:37 GMT", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SPlayerComponent::ParseHttpDate(c.text), c.seconds) << c.text;
}

// Serves one HTTP request on 127.0.0.1 with a fixed Date header.
class OneShotDateServer {
 public:
  // The address leaves the port at 0, so the system picks a free one and getsockname reads it back
  // for url(). Listening starts before the thread does, so a client can connect as soon as the
  // constructor returns.
  explicit OneShotDateServer(std::string date) : date_(std::move(date)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 4);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~OneShotDateServer() {
    // Joining comes before closing because the thread still uses the listening socket. If no
    // client connects, the poll in Serve ends the wait after ten seconds.
    thread_.join();
    close(fd_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  void Serve() {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 10'000) <= 0) return;
    const int client = accept(fd_, nullptr, nullptr);
    if (client < 0) return;
    std::string request;
    char buf[1024];
    // The request may arrive in several pieces, so reading goes on until the blank line that ends
    // the headers, or until the client closes or an error occurs.
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = read(client, buf, sizeof buf);
      if (n <= 0) break;
      request.append(buf, static_cast<size_t>(n));
    }
    const std::string reply =
        "HTTP/1.1 200 OK\r\nDate: " + date_ + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    (void)!write(client, reply.data(), reply.size());
    close(client);
  }

  std::string date_;
  int fd_ = -1;
  uint16_t port_ = 0;
  std::thread thread_;
};

// A loopback address nothing listens on.
std::string RefusedUrl() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
}

class SPlayerComponentTest : public bktest::RuntimeFixture {};

TEST_F(SPlayerComponentTest, ShippedListHoldsEightHttpsAddresses) {
  SPlayerComponent component;
  ASSERT_EQ(component.timeUrlList().size(), 8u);
  // rfind with start position 0 can match only at the beginning, so this is a prefix check.
  for (const auto& url : component.timeUrlList()) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

TEST_F(SPlayerComponentTest, WebTimeTriesAddressesUntilOneGivesADate) {
  // With network time off, RequestServerTime does nothing, so the time checked below comes from
  // the request started on the component directly.
  SPlayer::useNetworkTime(false);
  SPlayer::instance().CheckInit();
  Util::IsLog(true);
  sdk::SdkTest::NeedLog(true);  // framework debug lines go out through the bridge log
  engine::LogCapture logs;
  OneShotDateServer server("Tue, 14 Nov 2023 22:15:00 GMT");  // 1700000100
  const std::string refused = RefusedUrl();
  SPlayerComponent& component = *SPlayer::instance().component();
  // The order matters: the first address fails, the second succeeds, and the third must not be
  // contacted.
  component.timeUrlList() = {refused, server.url(), "http://127.0.0.1:1/never-tried"};

  component.StartSendTimeRequest();
  component.StartSendTimeRequest();  // already running: only logs
  // Zero-length steps let the request make progress without moving game time. The bound keeps a
  // request that never ends from hanging the test.
  for (int i = 0; i < 100'000 && component.isRequesting(); ++i) Step(0.0f);

  EXPECT_FALSE(component.isRequesting());
  EXPECT_EQ(SPlayer::curTime(), 1700000100);
  // The address that worked moves to the front, so the next request tries it first. The others
  // keep their relative order.
  EXPECT_EQ(component.timeUrlList(),
            (std::vector<std::string>{server.url(), refused, "http://127.0.0.1:1/never-tried"}));
  EXPECT_EQ(logs.Count("Web Time Is Requesting Return!!! "), 1u);
  EXPECT_TRUE(logs.Contains("Failed:" + refused));
  EXPECT_TRUE(logs.Contains("Successful:" + server.url()));
  EXPECT_FALSE(logs.Contains("never-tried"));
}

TEST_F(SPlayerComponentTest, ReturningToForegroundRequestsTimeAgain) {
  SPlayer::useNetworkTime(false);
  SPlayer::instance().CheckInit();
  int requests = 0;
  // The address of `requests` serves as the delegate's target. Pausing must leave the count alone,
  // and only the resume sends a request.
  SDateManager::instance().AddRequestServerTimeImpl(Delegate<void()>(&requests, [&] { ++requests; }));
  runtime->SetApplicationPaused(true);
  EXPECT_EQ(requests, 0);
  runtime->SetApplicationPaused(false);
  EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace Master
