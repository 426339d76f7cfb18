// The addresses of the payment page on the back end's HTTP server: GET /hpay/page/<order id>
// (the page the pay link names) and POST /hpay/page/pay (the page's pay button).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace httplib {
class Server;
}

namespace backend {

class Storage;
class PayHandlers;

struct PayPageSetup {
  Storage& storage;
  const PayHandlers& pay;
  std::string pageKey;
  std::function<int64_t()> clock;
};

// Registers both addresses; call before any catch-all POST handler.
void InstallPayPage(httplib::Server& http, PayPageSetup setup);

}  // namespace backend
