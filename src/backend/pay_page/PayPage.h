// The payment page of the development channel: one self-contained HTML page (no outside
// assets) per order, in English or Chinese, that shows the order, the channel and the price and
// pays the order with a POST carrying the order id and the order's page token. It moves no money.
#pragma once

#include <string>
#include <string_view>

#include "backend/storage/Records.h"

namespace backend {

enum class PageLanguage { English, Chinese };

class PayPage {
 public:
  // "lang" query value ("zh…" or "en…") first, then the Accept-Language header; English otherwise.
  static PageLanguage PickLanguage(std::string_view langQuery, std::string_view acceptLanguage);
  // The order's page token: a keyed hash of its id, so a POST for one order cannot pay another.
  static std::string Token(std::string_view pageKey, std::string_view orderId);
  // The page key of a server: derived from its private envelope key, so every process of one
  // deployment agrees and nothing new is configured.
  static std::string KeyFrom(std::string_view privateKeyPem);
  static std::string Escape(std::string_view text);

  // The order page; `channelName` is the channel's display name ("" = its code).
  static std::string Render(const Order& order, const std::string& channelName, const std::string& token,
                            PageLanguage language);
  // The answer to a POST: paid now, paid before, or refused.
  enum class Outcome { Paid, AlreadyPaid, Refused };
  static std::string RenderOutcome(Outcome outcome, const std::string& orderId, PageLanguage language);
};

}  // namespace backend
