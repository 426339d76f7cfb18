// The runtime's libcurl multi handle: runs sent WebRequests and finishes them when polled.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class WebRequest;

class WebClient {
 public:
  WebClient();
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  void Start(std::shared_ptr<WebRequest> request);
  void Abort(WebRequest& request);
  // Frame slot: advances transfers and completes finished ones (callbacks run here).
  void Poll();
  size_t activeCount() const { return active_.size(); }

 private:
  void Finish(WebRequest& request, int curlCode);

  void* multi_ = nullptr;
  std::vector<std::shared_ptr<WebRequest>> active_;
  std::vector<std::shared_ptr<WebRequest>> finished_;
};

}  // namespace engine
