#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "LoopbackServer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/WebRequest.h"
#include "platform/engine/detail/WebClient.h"

namespace enginetest {
namespace {

using engine::WebLimits;
using engine::WebRequest;
using engine::WebResult;

class WebRequestTest : public EngineTest {
 protected:
  // Steps frames until the request is done; a real-time bound guards a hung transfer.
  void StepUntilDone(const WebRequest& request) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) runtime().Step(0.016f);
  }
  LoopbackServer server;
};

TEST_F(WebRequestTest, GetReturnsStatusBodyAndHeaders) {
  auto request = WebRequest::Get(server.Url("/ok"));
  request->SetRequestHeader("X-Sign", "s1");
  int callbacks = 0;
  request->Send([&](WebRequest& r) {
    ++callbacks;
    EXPECT_TRUE(r.isDone());
  });
  EXPECT_FALSE(request->isDone());
  StepUntilDone(*request);
  EXPECT_EQ(request->result(), WebResult::Success);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), "hello");
  EXPECT_EQ(request->GetResponseHeader("x-game-token"), "abc");
  EXPECT_EQ(request->GetResponseHeader("Absent"), "");
  EXPECT_EQ(callbacks, 1);
  EXPECT_NE(server.lastRequest().find("X-Sign: s1"), std::string::npos);
}

TEST_F(WebRequestTest, PostSendsBodyAndContentType) {
  auto request = WebRequest::Post(server.Url("/echo"), "{\"a\":1}", "application/json");
  request->Send();
  StepUntilDone(*request);
  EXPECT_EQ(request->result(), WebResult::Success);
  EXPECT_EQ(request->text(), "{\"a\":1}");
  EXPECT_NE(server.lastRequest().find("Content-Type: application/json"), std::string::npos);
}

TEST_F(WebRequestTest, FailuresAreClassified) {
  int closedPort;
  {
    LoopbackServer gone;
    closedPort = std::stoi(gone.Url("").substr(17));
  }
  struct Case {
    std::string url;
    float timeout;
    WebResult result;
    int64_t code;
    std::string error;
  };
  const Case cases[] = {
      {server.Url("/nothing"), 0, WebResult::ProtocolError, 404, "HTTP/1.1 404 Not Found"},
      {server.Url("/hang"), 0.2f, WebResult::ConnectionError, 0, "Request timeout"},
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/", 0, WebResult::ConnectionError, 0, ""},
      {"file:///etc/passwd", 0, WebResult::ConnectionError, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto request = WebRequest::Get(c.url);
    request->timeout(c.timeout);
    request->Send();
    StepUntilDone(*request);
    EXPECT_EQ(request->result(), c.result);
    EXPECT_EQ(request->responseCode(), c.code);
    if (!c.error.empty()) {
      EXPECT_EQ(request->error(), c.error);
    }
    EXPECT_FALSE(request->error().empty());
  }
}

TEST_F(WebRequestTest, BodiesPastTheLimitFailAsTheirOwnKind) {
  constexpr size_t kLimit = 16 * 1024;
  struct Case {
    const char* path;
    size_t limit;
    WebResult result;
  };
  const Case cases[] = {
      {"/big", kLimit, WebResult::BodyTooLarge},          // Content-Length says so up front
      {"/big-chunked", kLimit, WebResult::BodyTooLarge},  // no length: counted as it arrives
      {"/big-deflate", kLimit, WebResult::BodyTooLarge},  // ~100 bytes on the wire, 64 KiB decoded
      {"/big", 0, WebResult::BodyTooLarge},               // 0 = the client's default, set below
      {"/big", 2 * LoopbackServer::kBigBodyBytes, WebResult::Success},
      {"/big-deflate", 2 * LoopbackServer::kBigBodyBytes, WebResult::Success},
  };
  WebLimits limits;
  limits.maxBodyBytes = kLimit;
  ASSERT_TRUE(runtime().web().limits(limits));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " limit " + std::to_string(c.limit));
    auto request = WebRequest::Get(server.Url(c.path));
    request->maxBodyBytes(c.limit);
    request->Send();
    StepUntilDone(*request);
    EXPECT_EQ(request->result(), c.result) << request->error();
    if (c.result == WebResult::Success) {
      EXPECT_EQ(request->text().size(), LoopbackServer::kBigBodyBytes);
    } else {
      EXPECT_LE(request->text().size(), kLimit);
    }
  }
}

TEST_F(WebRequestTest, ARequestWithoutItsOwnTimeoutEndsAtTheDefaults) {
  WebLimits total;
  total.timeoutSeconds = 0.3f;
  WebLimits lowSpeed;  // the total (20 s) would outlast StepUntilDone's 10 s guard
  lowSpeed.timeoutSeconds = 20;
  lowSpeed.lowSpeedSeconds = 1;
  for (const WebLimits& limits : {total, lowSpeed}) {
    SCOPED_TRACE(limits.timeoutSeconds);
    ASSERT_TRUE(runtime().web().limits(limits));
    auto request = WebRequest::Get(server.Url("/hang"));
    request->Send();
    StepUntilDone(*request);
    EXPECT_EQ(request->result(), WebResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
  }
}

TEST_F(WebRequestTest, TimeoutsThatAreNotAFiniteSpanAreRefusedUnsent) {
  const float refused[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN(), -1.0f, 1e30f};
  for (float timeout : refused) {
    SCOPED_TRACE(timeout);
    const int before = server.connections();
    auto request = WebRequest::Get(server.Url("/ok"));
    request->timeout(timeout);
    request->Send();
    StepUntilDone(*request);
    EXPECT_EQ(request->result(), WebResult::RequestRefused);
    EXPECT_EQ(server.connections(), before);
  }
  WebLimits limits;
  limits.timeoutSeconds = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(runtime().web().limits(limits));
  EXPECT_EQ(runtime().web().limits().timeoutSeconds, WebLimits{}.timeoutSeconds);
}

TEST_F(WebRequestTest, HeadersWithLineBreaksFailTheRequestUnsent) {
  const std::pair<std::string, std::string> headers[] = {
      {"X-Sign", "s1\r\nX-Injected: 1"},      {"X-Sign", "s1\n"}, {"X-Sign\r\nX-Injected", "1"},
      {"X-Sign", std::string("s1\0tail", 7)}, {"X-Sign:", "s1"},  {"", "s1"},
  };
  for (const auto& [name, value] : headers) {
    SCOPED_TRACE(name + "=" + value);
    const int before = server.connections();
    auto request = WebRequest::Get(server.Url("/ok"));
    request->SetRequestHeader(name, value);
    int callbacks = 0;
    request->Send([&callbacks](WebRequest&) { ++callbacks; });
    runtime().Step(0.016f);  // the callback still comes from the frame's poll
    EXPECT_EQ(request->result(), WebResult::RequestRefused);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(server.connections(), before);
  }
}

TEST_F(WebRequestTest, ApiRequestsDoNotFollowRedirects) {
  auto request = WebRequest::Get(server.Url("/redirect?to=" + server.Url("/ok")));
  request->Send();
  StepUntilDone(*request);
  EXPECT_EQ(request->result(), WebResult::ProtocolError);
  EXPECT_EQ(request->responseCode(), 302);
  EXPECT_NE(request->text(), "hello");
  EXPECT_EQ(server.lastRequest().rfind("GET /redirect", 0), 0u);
}

TEST_F(WebRequestTest, FollowedRedirectsKeepCustomHeadersOnlyForTheSameHost) {
  LoopbackServer other;
  struct Case {
    std::string target;
    LoopbackServer* arrivesAt;
    bool headerKept;
  };
  const Case cases[] = {
      {server.Url("/ok"), &server, true},
      {"http://localhost:" + std::to_string(other.port()) + "/ok", &other, false},
      {other.Url("/ok"), &other, false},  // same address, another port: another service
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    auto request = WebRequest::Get(server.Url("/redirect?to=" + c.target));
    request->SetRequestHeader("s-encode-sign", "signature-for-the-first-host");
    request->redirectLimit(5);
    request->Send();
    StepUntilDone(*request);
    ASSERT_EQ(request->result(), WebResult::Success) << request->error();
    EXPECT_EQ(request->text(), "hello");
    const std::string arrived = c.arrivesAt->lastRequest();
    EXPECT_EQ(arrived.rfind("GET /ok", 0), 0u);
    EXPECT_EQ(arrived.find("signature-for-the-first-host") != std::string::npos, c.headerKept) << arrived;
  }
}

TEST_F(WebRequestTest, RedirectsAreBoundedAndLimitedToWebSchemes) {
  LoopbackServer target;
  auto looping = WebRequest::Get(server.Url("/loop"));
  looping->redirectLimit(50);
  EXPECT_EQ(looping->redirectLimit(), WebRequest::kMaxRedirects);
  const int before = server.connections();
  looping->Send();
  StepUntilDone(*looping);
  EXPECT_EQ(looping->result(), WebResult::ProtocolError);
  EXPECT_EQ(looping->error(), "Too many redirects");
  EXPECT_EQ(server.connections() - before, WebRequest::kMaxRedirects + 1);

  for (const std::string scheme : {"ftp", "gopher", "dict", "file"}) {
    SCOPED_TRACE(scheme);
    auto request =
        WebRequest::Get(server.Url("/redirect?to=" + scheme + "://127.0.0.1:" + std::to_string(target.port()) + "/x"));
    request->redirectLimit(5);
    request->Send();
    StepUntilDone(*request);
    EXPECT_EQ(request->result(), WebResult::RequestRefused) << request->error();
    EXPECT_EQ(target.connections(), 0);
  }
}

TEST(RedirectPolicyTest, NeverLeavesHttpsAndOnlyGoesToWebSchemes) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  const Case cases[] = {
      {"https://a.test/x", "https://b.test/y", true},   {"https://a.test/x", "http://a.test/x", false},
      {"HTTPS://a.test/x", "HtTp://a.test/x", false},   {"http://a.test/x", "https://a.test/x", true},
      {"http://a.test/x", "http://b.test/x", true},     {"https://a.test/x", "ftp://a.test/x", false},
      {"http://a.test/x", "file:///etc/passwd", false}, {"http://a.test/x", "not a url", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::RedirectAllowed(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
  }
}

TEST_F(WebRequestTest, AwaitingRoutineResumesWhenTheRequestIsDone) {
  struct Caller : engine::MonoBehaviour {
    std::string url;
    std::string body;
    bool finished = false;
    engine::Routine Fetch() {
      auto request = WebRequest::Get(url);
      request->Send();
      co_await request;
      body = request->text();
      finished = true;
    }
  };
  auto* caller = engine::GameObject::Create("caller")->AddComponent<Caller>();
  caller->url = server.Url("/ok");
  caller->StartCoroutine(caller->Fetch());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!caller->finished && std::chrono::steady_clock::now() < deadline) runtime().Step(0.016f);
  EXPECT_EQ(caller->body, "hello");
}

}  // namespace
}  // namespace enginetest
