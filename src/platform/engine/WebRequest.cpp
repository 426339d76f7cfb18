/*
 * Collects a request's method, URL, body and headers, then hands the object to the current
 * Runtime's web client, which fills in the result. Send passes it on once, and Abort acts only
 * between that moment and the end of the transfer.
 */
#include "platform/engine/WebRequest.h"

#include <strings.h>

#include "platform/engine/Runtime.h"
#include "platform/engine/detail/WebClient.h"

namespace engine {

WebRequest::WebRequest(std::string method, std::string url, std::string body, std::string contentType)
    : method_(std::move(method)), url_(std::move(url)), requestBody_(std::move(body)) {
  if (!contentType.empty()) requestHeaders_.emplace_back("Content-Type", std::move(contentType));
}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return Create("GET", std::move(url)); }

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  return Create("POST", std::move(url), std::move(body), std::move(contentType));
}

std::shared_ptr<WebRequest> WebRequest::Create(std::string method, std::string url, std::string body,
                                               std::string contentType) {
  return std::shared_ptr<WebRequest>(
      new WebRequest(std::move(method), std::move(url), std::move(body), std::move(contentType)));
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
  for (auto& [key, existing] : requestHeaders_) {
    // Header names ignore case, so "content-type" replaces the value given to the constructor
    // instead of adding a second header; the first spelling stays.
    if (strcasecmp(key.c_str(), name.c_str()) == 0) {
      existing = std::move(value);
      return;
    }
  }
  requestHeaders_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::Send(std::function<void(WebRequest&)> onComplete) {
  // sent_ is not cleared here, so a second Send does nothing and its callback is dropped.
  if (sent_) return;
  sent_ = true;
  onComplete_ = std::move(onComplete);
  // shared_from_this needs a shared_ptr owner, which the factories provide because the constructor
  // is private.
  Runtime::Current().web().Start(shared_from_this());
}

void WebRequest::Abort() {
  if (sent_ && !isDone()) Runtime::Current().web().Abort(*this);
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
  // strcasecmp needs a terminated string, which a string_view does not promise.
  const std::string wanted(name);
  for (const auto& [key, value] : responseHeaders_) {
    if (strcasecmp(key.c_str(), wanted.c_str()) == 0) return value;
  }
  return {};
}

}  // namespace engine
