/*
 * Serves an order's payment page and takes its payment. The GET handler looks the order up and
 * renders it with a token derived from the page key and the order id. The POST handler derives
 * that token again from the posted id, so nothing is stored between the two requests, and moves
 * the order to paid through the storage.
 */
#include "backend/pay_page/PayPageRoutes.h"

#include <httplib.h>

#include <memory>

#include "backend/PayHandlers.h"
#include "backend/Secrets.h"
#include "backend/pay_page/PayPage.h"
#include "backend/storage/Storage.h"

namespace backend {
namespace {

// Same limit as the {1,64} in the GET address; the POST takes its id from a parameter, so it must
// check the length itself.
constexpr size_t kMaxOrderId = 64;

void SetPageHeaders(httplib::Response& response) {
  // Self-contained: no script, nothing loaded from elsewhere, forms post only here.
  response.set_header("Content-Security-Policy",
                      "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'; "
                      "base-uri 'none'");
  response.set_header("X-Content-Type-Options", "nosniff");
  response.set_header("Referrer-Policy", "no-referrer");
  // The page carries a token and the order's current state, so no copy of it may be kept.
  response.set_header("Cache-Control", "no-store");
}

void Html(httplib::Response& response, int status, const std::string& html) {
  SetPageHeaders(response);
  response.status = status;
  response.set_content(html, "text/html; charset=utf-8");
}

PageLanguage LanguageOf(const httplib::Request& request) {
  const std::string lang = request.has_param("lang") ? request.get_param_value("lang") : "";
  return PayPage::PickLanguage(lang, request.get_header_value("Accept-Language"));
}

}  // namespace

void InstallPayPage(httplib::Server& http, PayPageSetup setup) {
  // Both handlers share one setup. It holds references, so the storage and the pay handlers must
  // outlive the server's handlers.
  auto s = std::make_shared<PayPageSetup>(std::move(setup));
  http.Get(R"(/hpay/page/([A-Za-z0-9_-]{1,64}))", [s](const httplib::Request& request, httplib::Response& response) {
    const PageLanguage language = LanguageOf(request);
    auto order = s->storage.FindOrder(request.matches[1].str());
    if (!order) return Html(response, 404, PayPage::RenderOutcome(PayPage::Outcome::Refused, "", language));
    Html(response, 200,
         PayPage::Render(*order, s->pay.ChannelName(order->channel), PayPage::Token(s->pageKey, order->id), language));
  });
  http.Post("/hpay/page/pay", [s](const httplib::Request& request, httplib::Response& response) {
    const PageLanguage language = LanguageOf(request);
    const std::string id = request.get_param_value("order_id");
    const std::string token = request.get_param_value("page_token");
    const auto refuse = [&] { Html(response, 403, PayPage::RenderOutcome(PayPage::Outcome::Refused, "", language)); };
    // A missing parameter reads as empty text and is refused here. The length is checked before
    // the token is computed.
    if (id.empty() || id.size() > kMaxOrderId || !Secrets::SameText(token, PayPage::Token(s->pageKey, id)))
      return refuse();
    if (s->storage.MarkOrderPaid(id, s->clock()))
      return Html(response, 200, PayPage::RenderOutcome(PayPage::Outcome::Paid, id, language));
    // Nothing was moved: either the order had left pending, perhaps through a second click, or no
    // such order exists.
    auto order = s->storage.FindOrder(id);
    if (order && order->status != OrderStatus::Pending)
      return Html(response, 200, PayPage::RenderOutcome(PayPage::Outcome::AlreadyPaid, id, language));
    refuse();
  });
}

}  // namespace backend
