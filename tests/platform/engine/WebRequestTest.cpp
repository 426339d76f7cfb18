#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "EngineFixture.h"
#include "LoopbackServer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/WebRequest.h"

namespace enginetest {
namespace {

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
