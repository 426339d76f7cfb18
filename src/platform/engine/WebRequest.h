// An HTTP request run on the Runtime's libcurl multi handle, polled once a frame.
// Completion callbacks and awaiting routines resume on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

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

  void SetRequestHeader(std::string name, std::string value);
  // Whole-transfer limit in seconds of real time; 0 = none.
  void timeout(float seconds) { timeout_ = seconds; }
  float timeout() const { return timeout_; }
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
  std::function<void(WebRequest&)> onComplete_;
  bool sent_ = false;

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
