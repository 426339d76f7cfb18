/*
 * Runs HTTP transfers on one libcurl multi handle without blocking the frame. Start validates a
 * request, has Arm set up its easy handle and adds it to the multi; Poll then moves the data and
 * hands each completed transfer to FollowRedirect or Finish. Ended requests, refused ones
 * included, pass through finished_, and Poll runs their callbacks from there. libcurl holds raw
 * pointers into each request, so the shared_ptr in active_ must keep it alive until its easy
 * handle is gone. A non-null easy_ marks a request that still owns libcurl resources.
 */
#include "platform/engine/detail/WebClient.h"

#include <curl/curl.h>

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/engine/HookGuard.h"
#include "platform/engine/WebRequest.h"

namespace engine {
namespace {

// Abort code of our own, beyond libcurl's.
constexpr int kAborted = -1;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

// Called by libcurl for each header line. Lines without a colon, such as the blank one that ends a
// block, are skipped but still reported as consumed, because any other return value would fail the
// transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& headers = *static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
  const std::string_view line(data, size * count);
  // A new status line (100-continue) starts a new header block.
  if (line.rfind("HTTP/", 0) == 0) {
    headers.clear();
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  }
  return size * count;
}

// A line break would let a value inject further headers; NUL would cut it short.
bool ValidHeader(const std::string& name, const std::string& value) {
  // The explicit length keeps the NUL in the set; without it the view would stop at two
  // characters.
  constexpr std::string_view kBreaks("\r\n\0", 3);
  return !name.empty() && name.find_first_of(kBreaks) == std::string::npos && name.find(':') == std::string::npos &&
         value.find_first_of(kBreaks) == std::string::npos;
}

bool ValidSeconds(float seconds, bool zeroAllowed) {
  return std::isfinite(seconds) && (zeroAllowed ? seconds >= 0 : seconds > 0) &&
         seconds <= WebRequest::kMaxTimeoutSeconds;
}

// Rounds up, so a positive time never becomes 0: 0.0004 s gives 1 ms.
long Millis(double seconds) { return static_cast<long>(std::ceil(seconds * 1000)); }

struct UrlParts {
  std::string scheme;
  std::string host;
  std::string port;
};

// Splits a URL into the parts that redirect checks compare, in lower case so that hosts differing
// only in case match. Returns nullopt if libcurl cannot parse the URL or one of the three parts is
// absent.
std::optional<UrlParts> ParseUrl(std::string_view url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
    return std::nullopt;
  UrlParts parts;
  const auto part = [&handle](CURLUPart which, unsigned flags, std::string& out) {
    char* text = nullptr;
    if (curl_url_get(handle.get(), which, &text, flags) != CURLUE_OK) return false;
    out = text;
    curl_free(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return true;
  };
  // The default port is filled in, so an https URL without a port equals the same one with :443.
  if (!part(CURLUPART_SCHEME, 0, parts.scheme) || !part(CURLUPART_HOST, 0, parts.host) ||
      !part(CURLUPART_PORT, CURLU_DEFAULT_PORT, parts.port)) {
    return std::nullopt;
  }
  return parts;
}

// Leaves out other 3xx codes such as 304, which Finish then treats as final answers.
bool IsRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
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

bool RedirectAllowed(std::string_view fromUrl, std::string_view toUrl) {
  const auto from = ParseUrl(fromUrl);
  const auto to = ParseUrl(toUrl);
  // An address that cannot be parsed is refused, whichever side it is on.
  if (!from || !to) return false;
  if (to->scheme != "https" && to->scheme != "http") return false;
  return from->scheme != "https" || to->scheme == "https";
}

WebClient::WebClient() {
  // The function-local static makes the global setup run once per process, however many clients
  // are created.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) Debug::LogError("WebClient: curl_global_init failed");
  multi_ = curl_multi_init();
}

// Transfers still running are marked as aborted, but their callbacks are not run. Each easy handle
// leaves the multi before it is freed, and the multi goes last. Nulling easy_ matters because a
// caller may still hold the request.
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

bool WebClient::limits(const WebLimits& limits) {
  // All values are checked before any is stored. The body limit must also fit curl_off_t, since
  // Arm casts it to that type.
  if (!ValidSeconds(limits.timeoutSeconds, false) || !ValidSeconds(limits.connectTimeoutSeconds, false) ||
      !ValidSeconds(limits.lowSpeedSeconds, false) || limits.lowSpeedBytesPerSecond <= 0 || limits.maxBodyBytes == 0 ||
      limits.maxBodyBytes > static_cast<size_t>(std::numeric_limits<curl_off_t>::max())) {
    Debug::LogError("WebClient: limits refused (each must be a finite positive number)");
    return false;
  }
  limits_ = limits;
  return true;
}

size_t WebClient::OnBody(char* data, size_t size, size_t count, void* user) {
  WebRequest& r = *static_cast<WebRequest*>(user);
  const size_t bytes = size * count;
  // Counted after decoding, so a small compressed body cannot expand past the limit.
  if (bytes > r.bodyLimit_ - r.body_.size()) {
    // The short return makes libcurl end the transfer with CURLE_WRITE_ERROR; the flag lets Finish
    // tell this case from other write errors.
    r.bodyTooLarge_ = true;
    return 0;
  }
  r.body_.append(data, bytes);
  return bytes;
}

// Queues the request instead of calling back at once, so the callback runs from Poll and not
// inside Start.
void WebClient::Refuse(std::shared_ptr<WebRequest> request, const std::string& reason) {
  request->result_ = WebResult::RequestRefused;
  request->error_ = "Request refused: " + reason;
  Debug::LogError("WebRequest: " + request->error_);
  finished_.push_back(std::move(request));
}

void WebClient::Start(std::shared_ptr<WebRequest> request) {
  WebRequest& r = *request;
  for (const auto& [name, value] : r.requestHeaders_) {
    if (!ValidHeader(name, value)) {
      // A name with a line break or NUL is shown as "?" to keep the message on one line.
      const bool nameShown = name.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
      return Refuse(std::move(request), "header \"" + (nameShown ? name : std::string("?")) +
                                            "\" is empty or holds a line break, a NUL or a colon in its name");
    }
  }
  if (!ValidSeconds(r.timeout_, true))
    return Refuse(std::move(request), "timeout must be finite and 0 to 86400 seconds");
  // A request limit of 0 selects the client's default; a timeout of 0 does the same below.
  r.bodyLimit_ = r.maxBodyBytes_ > 0 ? r.maxBodyBytes_ : limits_.maxBodyBytes;
  r.redirectsLeft_ = r.redirectLimit_;
  const double timeout = r.timeout_ > 0 ? r.timeout_ : limits_.timeoutSeconds;
  // One absolute deadline covers all hops. With a 30 s timeout, a redirect after 12 s leaves 18 s
  // for the rest.
  r.deadline_ = std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(timeout));

  CURL* easy = curl_easy_init();
  if (easy == nullptr) {
    r.result_ = WebResult::ConnectionError;
    r.error_ = "Cannot create request";
    finished_.push_back(std::move(request));
    return;
  }
  r.easy_ = easy;
  std::string problem;
  if (!Arm(r, problem)) {
    // The handle has not joined the multi or active_ yet, so it is freed here and not through
    // Finish.
    curl_easy_cleanup(easy);
    curl_slist_free_all(static_cast<curl_slist*>(r.headerList_));
    r.easy_ = nullptr;
    r.headerList_ = nullptr;
    return Refuse(std::move(request), problem);
  }
  // Only queues the transfer; data moves when Poll calls curl_multi_perform.
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  active_.push_back(std::move(request));
}

// Sets every option the transfer needs, since it serves both a new handle and one that
// FollowRedirect has just reset. On failure it fills in problem and leaves the cleanup to the
// caller.
bool WebClient::Arm(WebRequest& r, std::string& problem) {
  CURL* easy = static_cast<CURL*>(r.easy_);
  // Without this allow-list an old libcurl would take any scheme it was built with.
#if LIBCURL_VERSION_NUM >= 0x075500
  const CURLcode protocols = curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
#else
  const CURLcode protocols =
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  if (protocols != CURLE_OK) {
    problem = "cannot restrict the protocols to http and https";
    return false;
  }
  const double remaining = std::chrono::duration<double>(r.deadline_ - std::chrono::steady_clock::now()).count();
  bool ok = true;
  // Later options are still attempted after a failure; ok stays false once any has failed.
  const auto check = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
  check(curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str()));
  // Poll reads this pointer back to find the request that belongs to a finished handle.
  check(curl_easy_setopt(easy, CURLOPT_PRIVATE, &r));
  check(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
  // Redirects are followed here, not by libcurl, so that each hop is checked.
  check(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L));
  check(curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""));
  check(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebClient::OnBody));
  check(curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r));
  check(curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader));
  check(curl_easy_setopt(easy, CURLOPT_HEADERDATA, &r.responseHeaders_));
  // Ends the transfer early when the server announces too large a size; OnBody covers sizes that
  // are not announced or that grow in decoding.
  check(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.bodyLimit_)));
  // At least 1 ms, because libcurl reads 0 as no time limit.
  check(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, Millis(remaining))));
  check(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         std::max(1L, Millis(std::min<double>(remaining, limits_.connectTimeoutSeconds)))));
  check(curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits_.lowSpeedBytesPerSecond)));
  // libcurl takes whole seconds here, and 0 would switch the check off, so 0.5 becomes 1.
  check(curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::ceil(limits_.lowSpeedSeconds))));
  if (r.method_ == "POST") {
    check(curl_easy_setopt(easy, CURLOPT_POST, 1L));
  } else if (r.method_ != "GET") {
    check(curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method_.c_str()));
  }
  if (!r.requestBody_.empty() || r.method_ == "POST") {
    // The explicit size lets a body contain NUL bytes. libcurl does not copy the data, so
    // requestBody_ must stay unchanged during the transfer. An empty POST sets both options too,
    // or libcurl would ask its read callback for a body.
    check(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.requestBody_.size())));
    check(curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.requestBody_.data()));
  }
  // Frees the previous hop's list, which the reset handle no longer refers to. libcurl does not
  // copy the new list either, so headerList_ keeps it until the transfer ends.
  curl_slist_free_all(static_cast<curl_slist*>(r.headerList_));
  // No "Expect: 100-continue" round trip for bodies.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : r.requestHeaders_) {
    // Appending to a null list would start a new one and hide the earlier failure.
    if (headers == nullptr) continue;
    std::string line = name;
    line += ": ";
    line += value;
    headers = curl_slist_append(headers, line.c_str());
  }
  r.headerList_ = headers;
  if (headers == nullptr) ok = false;
  check(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers));
  if (!ok) problem = "cannot set the transfer options";
  return ok;
}

// Each path that returns false has gone through Finish, so the request is already in finished_ and
// its easy handle is freed. Only a true return leaves it active, to continue on a later Poll.
bool WebClient::FollowRedirect(WebRequest& r, long status) {
  CURL* easy = static_cast<CURL*>(r.easy_);
  r.responseCode_ = status;
  const auto fail = [&](WebResult result, std::string error) {
    r.result_ = result;
    r.error_ = std::move(error);
    Finish(r, CURLE_OK);
    return false;
  };
  char* location = nullptr;
  // libcurl gives the target as an absolute URL, so a relative Location works too.
  curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
  // Without a target the response is final, and Finish reports Success because the status is below
  // 400.
  if (location == nullptr) {
    Finish(r, CURLE_OK);
    return false;
  }
  if (r.redirectLimit_ == 0)
    return fail(WebResult::ProtocolError, "Redirect not followed (HTTP " + std::to_string(status) + ")");
  // redirectLimit_ stays fixed while redirectsLeft_ counts down: with a limit of 2, the third
  // redirect ends here.
  if (r.redirectsLeft_ == 0) return fail(WebResult::ProtocolError, "Too many redirects");
  // Copied because the text belongs to the easy handle, which is reset below.
  const std::string next = location;
  const auto from = ParseUrl(r.url_);
  const auto to = ParseUrl(next);
  if (!from || !to || !RedirectAllowed(r.url_, next)) {
    return fail(WebResult::RequestRefused,
                "Request refused: redirect from " + (from ? from->scheme : "?") + " to " + (to ? to->scheme : "?"));
  }
  // Checked here because Arm would still grant an expired request 1 ms.
  if (std::chrono::steady_clock::now() >= r.deadline_) return fail(WebResult::ConnectionError, "Request timeout");

  --r.redirectsLeft_;
  // 303, and 301/302 after a POST, continue as GET without the body.
  if (status == 303 ? r.method_ != "HEAD" : (status == 301 || status == 302) && r.method_ == "POST") {
    // A 303 turns DELETE into GET, while a 302 after PUT keeps both method and body, as do 307 and
    // 308.
    r.method_ = "GET";
    r.requestBody_.clear();
    // The header described the body that was just dropped.
    std::erase_if(r.requestHeaders_, [](const auto& h) { return strcasecmp(h.first.c_str(), "Content-Type") == 0; });
  }
  // Headers the caller set (a signature, a token) are for the host it named.
  if (from->host != to->host || from->port != to->port) {
    // Content-Type survives only while there is still a body to describe. Moving from http to
    // https on default ports also counts as a change, since 80 becomes 443.
    std::erase_if(r.requestHeaders_, [&r](const auto& h) {
      return r.requestBody_.empty() || strcasecmp(h.first.c_str(), "Content-Type") != 0;
    });
  }
  r.url_ = next;
  // The redirect's own body and headers must not mix with the final response or use up its body
  // limit.
  r.body_.clear();
  r.responseHeaders_.clear();
  r.bodyTooLarge_ = false;
  // The handle must leave the multi before it can be added again for the next hop. The reset drops
  // old options, such as a POST that has become a GET.
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
  curl_easy_reset(easy);
  std::string problem;
  if (!Arm(r, problem)) return fail(WebResult::RequestRefused, "Request refused: " + problem);
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  return true;
}

void WebClient::Abort(WebRequest& request) {
  // Nothing to do if the request never got a handle or has already ended. Otherwise the callback
  // still runs, from Poll.
  if (request.easy_ == nullptr) return;
  Finish(request, kAborted);
}

// A result already set (by FollowRedirect) is kept; otherwise it comes from the curl code and status.
void WebClient::Finish(WebRequest& r, int curlCode) {
  CURL* easy = static_cast<CURL*>(r.easy_);
  if (r.result_ == WebResult::InProgress) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    r.responseCode_ = status;
    // The order matters: an oversized body arrives as CURLE_WRITE_ERROR, so the size test must
    // come before the general error branch.
    if (curlCode == kAborted) {
      r.result_ = WebResult::ConnectionError;
      r.error_ = "Request aborted";
    } else if (r.bodyTooLarge_ || curlCode == CURLE_FILESIZE_EXCEEDED) {
      r.result_ = WebResult::BodyTooLarge;
      r.error_ = "Response body larger than " + std::to_string(r.bodyLimit_) + " bytes";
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
  }
  // Reached with this result only for refused redirects; Refuse logs its own.
  if (r.result_ == WebResult::RequestRefused) Debug::LogError("WebRequest: " + r.error_);
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
  curl_easy_cleanup(easy);
  curl_slist_free_all(static_cast<curl_slist*>(r.headerList_));
  r.easy_ = nullptr;
  r.headerList_ = nullptr;
  auto it = std::find_if(active_.begin(), active_.end(), [&r](const auto& p) { return p.get() == &r; });
  if (it == active_.end()) return;
  // Moving the pointer keeps the request alive until Poll has run its callback.
  finished_.push_back(std::move(*it));
  active_.erase(it);
}

void WebClient::Poll() {
  // A request refused in Start is never active, so finished_ has to be checked as well.
  if (active_.empty() && finished_.empty()) return;
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Copied out now, because the message is no longer valid once the handle is removed from the
    // multi.
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    WebRequest* request = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &request);
    if (request == nullptr) continue;
    long status = 0;
    if (code == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK && IsRedirect(status)) {
      FollowRedirect(*request, status);
    } else {
      Finish(*request, code);
    }
  }
  // Callbacks may send new requests; those complete on a later poll.
  for (size_t i = 0; i < finished_.size(); ++i) {
    // Holds the request for the length of its callback. The loop uses an index and rereads the
    // size because a callback can append to finished_ by aborting a request or sending one that is
    // refused; those entries are completed in this same loop.
    std::shared_ptr<WebRequest> done = std::move(finished_[i]);
    if (done->onComplete_) {
      auto callback = std::move(done->onComplete_);
      RunHook("WebRequest callback", [&] { callback(*done); });
    }
  }
  finished_.clear();
}

}  // namespace engine
