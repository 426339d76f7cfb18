// Thin request handling: decode (plain JSON or envelope), check the token of account-bound
// addresses, call the handler, encode the reply the way the request came.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "backend/AccountHandlers.h"
#include "backend/Context.h"
#include "backend/Envelope.h"
#include "backend/PasswordReset.h"
#include "backend/PayHandlers.h"
#include "backend/WalletHandlers.h"

namespace backend {

struct Incoming {
  std::string path;
  bool envelope = false;    // "s-encode-v1" header present
  EnvelopeHeaders headers;  // envelope only
  std::string body;         // plain: the JSON text; envelope: the form field `request_data`
  std::string token;        // "X-Token"
  int64_t nowMs = 0;
};

struct Outgoing {
  std::string body;  // JSON
  ResultCode code = ResultCode::Ok;
};

class Router {
 public:
  Router(Context& context, const Envelope& envelope);

  bool Knows(const std::string& path) const { return routes_.count(path) != 0; }
  Outgoing Handle(const Incoming& request);
  const PayHandlers& pay() const { return pay_; }

 private:
  struct Route {
    bool accountBound;
    std::function<Answer(const Call&)> handler;
  };
  Answer Dispatch(const Route& route, const Json& record, const Incoming& request);
  Outgoing Encode(const Answer& answer, bool envelope, int64_t nowMs) const;

  Context& c_;
  const Envelope& envelope_;
  AccountHandlers accounts_;
  PasswordReset reset_;
  WalletHandlers wallet_;
  PayHandlers pay_;
  std::map<std::string, Route> routes_;
};

}  // namespace backend
