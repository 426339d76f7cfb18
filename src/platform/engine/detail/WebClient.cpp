#include "platform/engine/detail/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/engine/HookGuard.h"
#include "platform/engine/WebRequest.h"

namespace engine {
namespace {

// Abort code of our own, beyond libcurl's.
constexpr int kAborted = -1;

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& headers = *static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
  const std::string_view line(data, size * count);
  // A new status line (redirect, 100-continue) starts a new header block.
  if (line.rfind("HTTP/", 0) == 0) {
    headers.clear();
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  }
  return size * count;
}

const char* ReasonPhrase(long code) {
  switch (code) {
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Error";
  }
}

}  // namespace

WebClient::WebClient() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) Debug::LogError("WebClient: curl_global_init failed");
  multi_ = curl_multi_init();
}

WebClient::~WebClient() {
  for (auto& request : active_) {
    CURL* easy = static_cast<CURL*>(request->easy_);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(static_cast<curl_slist*>(request->headerList_));
    request->easy_ = nullptr;
    request->headerList_ = nullptr;
    request->result_ = WebResult::ConnectionError;
    request->error_ = "Request aborted";
  }
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebClient::Start(std::shared_ptr<WebRequest> request) {
  CURL* easy = curl_easy_init();
  if (easy == nullptr) {
    request->result_ = WebResult::ConnectionError;
    request->error_ = "Cannot create request";
    finished_.push_back(std::move(request));
    return;
  }
  WebRequest& r = *request;
  curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &r);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r.body_);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &r.responseHeaders_);
  if (r.timeout_ > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(r.timeout_ * 1000)));
  if (r.method_ == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
  } else if (r.method_ != "GET") {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method_.c_str());
  }
  if (!r.requestBody_.empty() || r.method_ == "POST") {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.requestBody_.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.requestBody_.data());
  }
  curl_slist* headers = nullptr;
  // No "Expect: 100-continue" round trip for bodies.
  headers = curl_slist_append(headers, "Expect:");
  for (const auto& [name, value] : r.requestHeaders_) {
    // A line break in a header would let a value inject further headers.
    if (name.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) {
      Debug::LogError("WebRequest: header \"" + name + "\" refused (line break)");
      continue;
    }
    headers = curl_slist_append(headers, (name + ": " + value).c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  r.easy_ = easy;
  r.headerList_ = headers;
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  active_.push_back(std::move(request));
}

void WebClient::Abort(WebRequest& request) {
  if (request.easy_ == nullptr) return;
  Finish(request, kAborted);
}

void WebClient::Finish(WebRequest& r, int curlCode) {
  CURL* easy = static_cast<CURL*>(r.easy_);
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  r.responseCode_ = status;
  if (curlCode == kAborted) {
    r.result_ = WebResult::ConnectionError;
    r.error_ = "Request aborted";
  } else if (curlCode == CURLE_OPERATION_TIMEDOUT) {
    r.result_ = WebResult::ConnectionError;
    r.error_ = "Request timeout";
  } else if (curlCode != CURLE_OK) {
    r.result_ = (curlCode == CURLE_BAD_CONTENT_ENCODING || curlCode == CURLE_WRITE_ERROR)
                    ? WebResult::DataProcessingError
                    : WebResult::ConnectionError;
    r.error_ = curl_easy_strerror(static_cast<CURLcode>(curlCode));
  } else if (status >= 400) {
    r.result_ = WebResult::ProtocolError;
    r.error_ = "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status);
  } else {
    r.result_ = WebResult::Success;
  }
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
  curl_easy_cleanup(easy);
  curl_slist_free_all(static_cast<curl_slist*>(r.headerList_));
  r.easy_ = nullptr;
  r.headerList_ = nullptr;
  auto it = std::find_if(active_.begin(), active_.end(), [&r](const auto& p) { return p.get() == &r; });
  if (it == active_.end()) return;
  finished_.push_back(std::move(*it));
  active_.erase(it);
}

void WebClient::Poll() {
  if (active_.empty() && finished_.empty()) return;
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    WebRequest* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    if (request != nullptr) Finish(*request, message->data.result);
  }
  // Callbacks may send new requests; those complete on a later poll.
  for (size_t i = 0; i < finished_.size(); ++i) {
    std::shared_ptr<WebRequest> done = std::move(finished_[i]);
    if (done->onComplete_) {
      auto callback = std::move(done->onComplete_);
      RunHook("WebRequest callback", [&] { callback(*done); });
    }
  }
  finished_.clear();
}

}  // namespace engine
