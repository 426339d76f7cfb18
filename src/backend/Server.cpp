/*
 * Builds the back end's parts in order of dependence, binds a port and serves requests on a
 * background thread. For an account request the body is read here, turned into an Incoming, passed
 * to the Router, and the Outgoing is written back as JSON. Pre-routing hook, handler and logger
 * share a per-thread Trace that ends up in the access line. Start must succeed before storage() is
 * used, and Stop takes the parts down only after the listening thread has ended.
 */
#include "backend/Server.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "backend/AccessLog.h"
#include "backend/Router.h"
#include "backend/Secrets.h"
#include "backend/pay_page/PayPage.h"
#include "backend/pay_page/PayPageRoutes.h"

namespace backend {

namespace {

// 262144 bytes. Applied twice: as the library's payload limit and again while the POST handler
// collects the body.
constexpr size_t kMaxBody = 256 * 1024;

// What the access line needs from the handler; each worker thread serves one request at a time.
struct Trace {
  // Steady clock, so a change of the system time cannot distort the measured duration.
  std::chrono::steady_clock::time_point start;
  int32_t code = 0;
  bool envelope = false;
};
// Thread-local, so no lock is needed. The pre-routing hook must reset it on each request, or a
// request that ends early would be logged with the code of the previous one on that thread.
thread_local Trace t_trace;

int64_t SystemNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void ToStandardError(std::string_view line) {
  // One mutex serves both default logs, so access lines and other lines do not mix within a line.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::cerr << line << '\n';
}

// Works on the textual peer address. The "::ffff:127." form is how an IPv4 loopback client appears
// on a dual-stack IPv6 socket.
bool IsLoopback(const std::string& address) {
  return address == "127.0.0.1" || address == "::1" || address.starts_with("::ffff:127.") ||
         address.starts_with("127.");
}

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// One field of an url-encoded form. '+' stays '+': the field is Base64, which never holds a
// space, and clients differ in whether they escape it.
std::string FormField(const std::string& body, const std::string& name) {
  size_t start = 0;
  // An empty body makes one pass with an empty pair and then returns the empty string, the same
  // result as a field that is absent.
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    std::string_view pair(body.data() + start, end - start);
    // The '=' right after the name is required, so "request_data2=x" does not match
    // "request_data". The first match wins.
    if (pair.size() > name.size() && pair.substr(0, name.size()) == name && pair[name.size()] == '=') {
      std::string value;
      for (size_t i = name.size() + 1; i < pair.size(); ++i) {
        // Only a complete escape is decoded: "%2B" gives 2 * 16 + 11 = 43, which is '+'. A cut or
        // malformed one such as "%2" at the end is kept literally.
        if (pair[i] == '%' && i + 2 < pair.size() && HexDigit(pair[i + 1]) >= 0 && HexDigit(pair[i + 2]) >= 0) {
          value += static_cast<char>(HexDigit(pair[i + 1]) * 16 + HexDigit(pair[i + 2]));
          i += 2;
        } else {
          value += pair[i];
        }
      }
      return value;
    }
    start = end + 1;
  }
  return {};
}

}  // namespace

struct Server::Impl {
  explicit Impl(ServerOptions o) : options(std::move(o)) {
    // Empty callbacks are filled in once here, so the code below calls them without testing. They
    // run on the worker threads, so a replacement must stand concurrent calls.
    if (!options.clock) options.clock = SystemNowMs;
    if (!options.accessLog) options.accessLog = ToStandardError;
    if (!options.log) options.log = ToStandardError;
  }

  void Serve();
  void Admin();

  // The order of the fields matters: they are destroyed from the bottom up, so the storage
  // outlives the objects that hold references to it.
  ServerOptions options;
  std::unique_ptr<Storage> storage;
  std::unique_ptr<PasswordHasher> hasher;
  std::unique_ptr<Tokens> tokens;
  std::unique_ptr<Envelope> envelope;
  std::unique_ptr<Context> context;
  std::unique_ptr<Router> router;
  std::unique_ptr<httplib::Server> http;
  std::thread thread;
  std::atomic<bool> ended = false;
  int port = 0;
};

Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Server::~Server() { Stop(); }

int Server::Start() {
  // A non-null http marks a started server; Stop clears it, after which Start may be called again.
  if (impl_->http) throw std::runtime_error("back end already started");
  auto& i = *impl_;
  Secrets::Init();
  const std::string& target = i.options.storage == StorageKind::Postgres ? i.options.pgConninfo : i.options.sqlitePath;
  i.storage = OpenStorage(i.options.storage, target);
  i.hasher = std::make_unique<PasswordHasher>(i.options.passwordCost);
  i.tokens = std::make_unique<Tokens>(*i.storage, i.options.tokenLifetimeMs);
  // Built before http exists, so an exception up to here leaves the server counted as not started.
  i.envelope = std::make_unique<Envelope>(i.options.keys);

  i.http = std::make_unique<httplib::Server>();
  if (i.options.threads > 0) {
    size_t threads = static_cast<size_t>(i.options.threads);
    // The library owns and deletes the pool it is given. The count is captured by value because
    // the local is gone when the lambda runs.
    i.http->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  }
  // Port 0 lets the system choose. Both branches end in -1 on failure, which the check below turns
  // into an exception.
  i.port = i.options.port == 0 ? i.http->bind_to_any_port(i.options.bindAddress)
                               : (i.http->bind_to_port(i.options.bindAddress, i.options.port) ? i.options.port : -1);
  if (i.port <= 0) {
    i.http.reset();
    throw std::runtime_error("cannot listen on " + i.options.bindAddress + ":" + std::to_string(i.options.port));
  }
  // baseUrl() reads the bound port, so this must come after binding; with port 0 the number is not
  // known earlier.
  std::string publicBase = i.options.publicBaseUrl.empty() ? baseUrl() : i.options.publicBaseUrl;
  i.context =
      std::make_unique<Context>(Context{*i.storage, i.options, *i.hasher, *i.tokens, i.options.log, publicBase});
  i.router = std::make_unique<Router>(*i.context, *i.envelope);
  if (i.options.admin) i.Admin();
  // Runs after the router is built, because the payment page takes router->pay(). Routes are all
  // installed before the thread starts to listen.
  i.Serve();

  i.ended = false;
  i.thread = std::thread([&i] {
    i.http->listen_after_bind();
    // Releases the waiting loop below if listening returns at once; without it Start would spin
    // forever.
    i.ended = true;
  });
  // Stop() must not run before the server is listening, or it would miss it.
  while (!i.http->is_running() && !i.ended) std::this_thread::yield();
  i.options.log("brindlekeep-backend: listening on " + baseUrl());
  return i.port;
}

void Server::Impl::Serve() {
  http->set_payload_max_length(kMaxBody);
  http->set_keep_alive_max_count(1000);
  http->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    t_trace = Trace{std::chrono::steady_clock::now(), 0, false};
    return httplib::Server::HandlerResponse::Unhandled;
  });
  http->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
    auto elapsed = std::chrono::steady_clock::now() - t_trace.start;
    AccessRecord record{options.clock(),  request.remote_addr,
                        request.method,   request.path,
                        response.status,  t_trace.code,
                        t_trace.envelope, std::chrono::duration<double, std::milli>(elapsed).count()};
    options.accessLog(AccessLine(record));
  });
  InstallPayPage(*http,
                 PayPageSetup{*storage, router->pay(), PayPage::KeyFrom(options.keys.privateKeyPem), options.clock});
  // The body is read here, not by the library: it caps url-encoded forms far below kMaxBody.
  // The payment page's own POST is a form the page handlers read.
  http->Post(R"(/(?!admin/|hpay/page/).*)", [this](const httplib::Request& request, httplib::Response& response,
                                                   const httplib::ContentReader& reader) {
    // An unknown path is turned away before its body is collected in memory.
    if (!router->Knows(request.path)) {
      response.status = 404;
      return;
    }
    std::string body;
    // Returning false aborts the read as soon as the total passes the limit, and `whole` then
    // becomes false.
    bool whole = reader([&body](const char* data, size_t length) {
      body.append(data, length);
      return body.size() <= kMaxBody;
    });
    if (!whole) {
      response.status = 413;
      return;
    }
    Incoming in;
    in.path = request.path;
    in.token = request.get_header_value(kTokenHeader);
    in.nowMs = options.clock();
    // The presence of this one header chooses the envelope; the other three are read as they come,
    // empty when absent.
    in.envelope = request.has_header("s-encode-v1");
    if (in.envelope) {
      in.headers =
          EnvelopeHeaders{request.get_header_value("s-encode-v1"), request.get_header_value("s-encode-rsa"),
                          request.get_header_value("s-encode-sign"), request.get_header_value("s-encode-timestamp")};
      in.body = FormField(body, "request_data");
    } else {
      in.body = std::move(body);
    }
    // Refusals travel as a code inside the JSON body; this handler sets no HTTP status for them.
    Outgoing out = router->Handle(in);
    t_trace.code = ToInt(out.code);
    t_trace.envelope = in.envelope;
    response.set_content(out.body, "application/json");
  });
}

void Server::Impl::Admin() {
  // Loopback only: the outbox stands in for mail; marking an order paid does what the payment page's button does.
  http->Get("/admin/outbox", [this](const httplib::Request& request, httplib::Response& response) {
    if (!IsLoopback(request.remote_addr)) {
      response.status = 403;
      return;
    }
    Json list = Json::array();
    for (const auto& entry : storage->ReadOutbox(request.get_param_value("email"))) {
      Json item = Json::object();
      item["email"] = entry.email;
      item["code"] = entry.code;
      item["createdMs"] = entry.createdMs;
      list.push_back(std::move(item));
    }
    response.set_content(list.dump(), "application/json");
  });
  http->Post("/admin/orders/pay", [this](const httplib::Request& request, httplib::Response& response) {
    if (!IsLoopback(request.remote_addr)) {
      response.status = 403;
      return;
    }
    bool paid = storage->MarkOrderPaid(request.get_param_value("id"), options.clock());
    response.status = paid ? 200 : 404;
    response.set_content(paid ? "{\"paid\":true}" : "{\"paid\":false}", "application/json");
  });
}

void Server::Stop() {
  auto& i = *impl_;
  if (!i.http) return;
  // stop() makes listen_after_bind return, so the join can finish. Only then are the objects the
  // handlers refer to destroyed, dependents first and the storage last. joinable() covers a Start
  // that threw before the thread was made.
  i.http->stop();
  if (i.thread.joinable()) i.thread.join();
  i.http.reset();
  i.router.reset();
  i.context.reset();
  i.envelope.reset();
  i.tokens.reset();
  i.hasher.reset();
  i.storage.reset();
}

int Server::port() const { return impl_->port; }

std::string Server::baseUrl() const {
  const std::string& host = impl_->options.bindAddress;
  bool v6 = host.find(':') != std::string::npos;
  return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(impl_->port);
}

std::vector<OutboxEntry> Server::Outbox(const std::string& email) const {
  // Before Start and after Stop this gives an empty list, whereas storage() throws.
  if (!impl_->storage) return {};
  return impl_->storage->ReadOutbox(email);
}

Storage& Server::storage() {
  if (!impl_->storage) throw std::logic_error("back end not started");
  return *impl_->storage;
}

}  // namespace backend
