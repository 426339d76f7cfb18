// An HTTP request run on the Runtime's libcurl multi handle, polled once a frame.
// Completion callbacks and awaiting routines resume on the main thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// BodyTooLarge: the response passed its body limit. RequestRefused: the client would not
// send it (a header with a line break, a bad timeout, a redirect it may not follow).
enum class WebResult {
  InProgress,
  Success,
  ConnectionError,
  ProtocolError,
  DataProcessingError,
  BodyTooLarge,
  RequestRefused,
};

// What a request gets unless it sets its own; every request has all of them.
struct WebLimits {
  // Whole transfer, redirects included.
  float timeoutSeconds = 30;
  float connectTimeoutSeconds = 10;
  // A transfer slower than this many bytes a second for lowSpeedSeconds is ended as a timeout.
  int64_t lowSpeedBytesPerSecond = 1;
  float lowSpeedSeconds = 15;
  // Decoded bytes: a compressed body is measured after decompression.
  size_t maxBodyBytes = size_t{8} << 20;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
  // Any method ("PUT", "DELETE", ...), optional body.
  static std::shared_ptr<WebRequest> Create(std::string method, std::string url, std::string body = {},
                                            std::string contentType = {});
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // A name or value with CR, LF or NUL (or a name with ':') makes Send refuse the request.
  void SetRequestHeader(std::string name, std::string value);
  // Whole-transfer limit in seconds of real time; 0 = the client's default. Send refuses
  // a negative, non-finite or longer than kMaxTimeoutSeconds value.
  void timeout(float seconds) { timeout_ = seconds; }
  float timeout() const { return timeout_; }
  static constexpr float kMaxTimeoutSeconds = 86400;
  // Response body limit in bytes; 0 = the client's default.
  void maxBodyBytes(size_t bytes) { maxBodyBytes_ = bytes; }
  size_t maxBodyBytes() const { return maxBodyBytes_; }
  // Redirects to follow (API requests keep the default 0: a redirect answer then fails as a
  // ProtocolError). At most kMaxRedirects; never from https to another scheme; custom headers
  // are dropped when the host or port changes.
  void redirectLimit(int count) { redirectLimit_ = count < 0 ? 0 : (count > kMaxRedirects ? kMaxRedirects : count); }
  int redirectLimit() const { return redirectLimit_; }
  static constexpr int kMaxRedirects = 5;
  // Starts the transfer; `onComplete` runs on the main thread when it ends.
  void Send(std::function<void(WebRequest&)> onComplete = {});
  // Stops an active transfer; it ends as ConnectionError "Request aborted".
  void Abort();

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }
  bool isDone() const { return result_ != WebResult::InProgress; }
  WebResult result() const { return result_; }
  int64_t responseCode() const { return responseCode_; }
  const std::string& text() const { return body_; }
  const std::string& error() const { return error_; }
  // Case-insensitive; empty when absent.
  std::string GetResponseHeader(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& ResponseHeaders() const { return responseHeaders_; }

 private:
  friend class WebClient;
  WebRequest(std::string method, std::string url, std::string body, std::string contentType);

  std::string method_;
  std::string url_;
  std::string requestBody_;
  std::vector<std::pair<std::string, std::string>> requestHeaders_;
  float timeout_ = 0;
  size_t maxBodyBytes_ = 0;
  int redirectLimit_ = 0;
  std::function<void(WebRequest&)> onComplete_;
  bool sent_ = false;

  // Transfer state, kept by WebClient.
  size_t bodyLimit_ = 0;
  bool bodyTooLarge_ = false;
  int redirectsLeft_ = 0;
  std::chrono::steady_clock::time_point deadline_{};

  WebResult result_ = WebResult::InProgress;
  int64_t responseCode_ = 0;
  std::string body_;
  std::string error_;
  std::vector<std::pair<std::string, std::string>> responseHeaders_;
  // The transfer's curl handles, owned by WebClient while active.
  void* easy_ = nullptr;
  void* headerList_ = nullptr;
};

}  // namespace engine
