// The runtime's libcurl multi handle: runs sent WebRequests and finishes them when polled.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/WebRequest.h"

namespace engine {

// Whether a redirect from one address to another may be followed: http or https targets
// only, and never from https to anything but https.
bool RedirectAllowed(std::string_view fromUrl, std::string_view toUrl);

class WebClient {
 public:
  WebClient();
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Defaults for requests sent from now on; false (and nothing changes) for a limit that is
  // not a finite positive number.
  bool limits(const WebLimits& limits);
  const WebLimits& limits() const { return limits_; }

  void Start(std::shared_ptr<WebRequest> request);
  void Abort(WebRequest& request);
  // Frame slot: advances transfers and completes finished ones (callbacks run here).
  void Poll();
  size_t activeCount() const { return active_.size(); }

 private:
  static size_t OnBody(char* data, size_t size, size_t count, void* user);
  // Ends a request that was never handed to libcurl.
  void Refuse(std::shared_ptr<WebRequest> request, const std::string& reason);
  // Points the request's handle at its next address; false when the request has been finished instead.
  bool FollowRedirect(WebRequest& request, long status);
  bool Arm(WebRequest& request, std::string& problem);
  void Finish(WebRequest& request, int curlCode);

  void* multi_ = nullptr;
  WebLimits limits_;
  std::vector<std::shared_ptr<WebRequest>> active_;
  std::vector<std::shared_ptr<WebRequest>> finished_;
};

}  // namespace engine
