/*
 * Builds the HTML of the payment page and the keyed token that goes with an order. KeyFrom turns
 * the private key into a page key, Token binds that key to one order id, and Render puts the token
 * into the form that the Pay button posts. RenderOutcome makes the page shown after that post. The
 * functions only build strings: they neither look up orders nor check tokens, so the caller does
 * both.
 */
#include "backend/pay_page/PayPage.h"

#include <cctype>
#include <cstdio>

#include "backend/Secrets.h"

namespace backend {
namespace {

// Filled by position in the two tables below: a new field must be inserted at the same place in
// both, or the later texts shift to the wrong label.
struct Words {
  const char* lang;
  const char* title;
  const char* order;
  const char* channel;
  const char* items;
  const char* gems;
  const char* itemsOther;
  const char* price;
  const char* status;
  const char* pending;
  const char* paid;
  const char* pay;
  const char* devNote;
  const char* paidNow;
  const char* paidBefore;
  const char* refused;
  const char* back;
};

constexpr Words kEnglish{"en",
                         "Brindlekeep payment",
                         "Order",
                         "Channel",
                         "Items",
                         "gems",
                         "items",
                         "Price",
                         "Status",
                         "Waiting for payment",
                         "Paid",
                         "Pay",
                         "Development channel: pressing Pay marks the order paid; no money moves.",
                         "Payment complete. Return to the game: your items arrive within a few seconds.",
                         "This order is already paid.",
                         "This payment link is not valid.",
                         "Back to the order"};
constexpr Words kChinese{"zh-CN",
                         "Brindlekeep 支付",
                         "订单",
                         "支付渠道",
                         "商品",
                         "宝石",
                         "件",
                         "价格",
                         "状态",
                         "等待支付",
                         "已支付",
                         "支付",
                         "开发渠道：点击支付即标记订单已支付，不会产生真实扣款。",
                         "支付成功。请返回游戏，商品将在几秒内到账。",
                         "该订单已支付。",
                         "该支付链接无效。",
                         "返回订单"};

const Words& WordsOf(PageLanguage language) { return language == PageLanguage::Chinese ? kChinese : kEnglish; }

// Iterates as unsigned char because std::tolower is undefined for negative values, which bytes
// above 127 would be where char is signed.
std::string Lower(std::string_view text) {
  std::string out;
  for (unsigned char c : text) out += static_cast<char>(std::tolower(c));
  return out;
}

// Inserted into the page unescaped, so it must stay constant text. Being inline, it needs no
// second request.
constexpr const char* kStyle =
    "body{margin:0;font-family:sans-serif;background:#f3efe6;color:#2b2b2b}"
    "main{max-width:28rem;margin:2rem auto;padding:1.5rem;background:#fff;border-radius:12px;"
    "box-shadow:0 2px 8px rgba(0,0,0,.12)}"
    "h1{font-size:1.4rem;margin:0 0 1rem}"
    "dl{display:grid;grid-template-columns:max-content 1fr;gap:.5rem 1rem;margin:0 0 1.2rem}"
    "dt{font-weight:bold}dd{margin:0;word-break:break-all}"
    ".price{font-size:1.3rem;font-weight:bold}"
    "button{width:100%;padding:.9rem;font-size:1.1rem;border:0;border-radius:8px;background:#2f7d32;color:#fff}"
    ".note{font-size:.85rem;color:#666}";

// Leaves body and main open; both render functions close them at their end.
std::string Head(const Words& w) {
  return std::string("<!DOCTYPE html><html lang=\"") + w.lang +
         "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
         "<title>" +
         PayPage::Escape(w.title) + "</title><style>" + kStyle + "</style></head><body><main>";
}

// The short form for forms and links, not the "zh-CN" of the html tag. PickLanguage reads it back
// by prefix, so the choice survives from page to page.
std::string LangValue(PageLanguage language) { return language == PageLanguage::Chinese ? "zh" : "en"; }

}  // namespace

// Covers both quote characters because values also go into attributes: a"b becomes a&quot;b. UTF-8
// text passes unchanged, as its multi-byte sequences hold none of these characters. Apply it once
// only; a second pass would turn &lt; into &amp;lt;.
std::string PayPage::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

PageLanguage PayPage::PickLanguage(std::string_view langQuery, std::string_view acceptLanguage) {
  const std::string query = Lower(langQuery);
  // An explicit query wins over the browser's header, and a prefix is enough, so "zh-TW" counts as
  // Chinese. Any other value falls through to the header.
  if (query.starts_with("zh")) return PageLanguage::Chinese;
  if (query.starts_with("en")) return PageLanguage::English;
  // The first language the browser names decides.
  const std::string accept = Lower(acceptLanguage);
  const size_t start = accept.find_first_not_of(" ");
  // " zh-CN,en;q=0.8" gives Chinese, while "fr,zh;q=0.9" gives English: later entries and weights
  // are not looked at. An empty header also gives English.
  if (start != std::string::npos && accept.compare(start, 2, "zh") == 0) return PageLanguage::Chinese;
  return PageLanguage::English;
}

std::string PayPage::KeyFrom(std::string_view privateKeyPem) {
  // The fixed prefix keeps this digest different from a plain hash of the same PEM. The result is
  // 64 characters, which KeyedHash accepts as a key.
  return Secrets::Hash("brindlekeep pay page\n" + std::string(privateKeyPem));
}

// Computed, not stored: the same key and order always give the same token, even after a restart.
// Changing the private key changes the token of every order.
std::string PayPage::Token(std::string_view pageKey, std::string_view orderId) {
  return Secrets::KeyedHash(pageKey, orderId);
}

std::string PayPage::Render(const Order& order, const std::string& channelName, const std::string& token,
                            PageLanguage language) {
  const Words& w = WordsOf(language);
  // Gives "Name (channel)" when a display name is known, else the bare channel value.
  const std::string channel = channelName.empty() ? order.channel : channelName + " (" + order.channel + ")";
  const std::string items = std::to_string(order.itemCount) + " " + (order.itemType == 1 ? w.gems : w.itemsOther);
  std::string html = Head(w);
  html += "<h1>" + Escape(w.title) + "</h1><dl>";
  html += "<dt>" + Escape(w.order) + "</dt><dd id=\"order\">" + Escape(order.id) + "</dd>";
  html += "<dt>" + Escape(w.channel) + "</dt><dd id=\"channel\">" + Escape(channel) + "</dd>";
  html += "<dt>" + Escape(w.items) + "</dt><dd id=\"items\">" + Escape(items) + "</dd>";
  html += "<dt>" + Escape(w.price) + "</dt><dd id=\"price\" class=\"price\">" +
          Escape(order.amount + " " + order.currency) + "</dd>";
  // Whatever is not Pending is shown as paid, so a further status would need its own words here.
  const bool pending = order.status == OrderStatus::Pending;
  html += "<dt>" + Escape(w.status) + "</dt><dd id=\"status\">" + Escape(pending ? w.pending : w.paid) + "</dd></dl>";
  // Only a pending order gets the form. Its three hidden fields are all the POST sends, so order,
  // token and language must all be among them.
  if (pending) {
    html += "<form method=\"post\" action=\"/hpay/page/pay\">";
    html += "<input type=\"hidden\" name=\"order_id\" value=\"" + Escape(order.id) + "\">";
    html += "<input type=\"hidden\" name=\"page_token\" value=\"" + Escape(token) + "\">";
    html += "<input type=\"hidden\" name=\"lang\" value=\"" + LangValue(language) + "\">";
    html += "<button id=\"pay\" type=\"submit\">" + Escape(w.pay) + "</button></form>";
  }
  html += "<p class=\"note\">" + Escape(w.devNote) + "</p></main></body></html>";
  return html;
}

std::string PayPage::RenderOutcome(Outcome outcome, const std::string& orderId, PageLanguage language) {
  const Words& w = WordsOf(language);
  const char* text = outcome == Outcome::Paid ? w.paidNow : outcome == Outcome::AlreadyPaid ? w.paidBefore : w.refused;
  std::string html = Head(w);
  html += "<h1>" + Escape(w.title) + "</h1><p id=\"outcome\" data-outcome=\"";
  // A fixed value in either language, so a script or test can read the result without matching the
  // translated sentence.
  html += outcome == Outcome::Paid ? "paid" : outcome == Outcome::AlreadyPaid ? "already-paid" : "refused";
  html += "\">" + Escape(text) + "</p>";
  // For a refusal orderId is not used at all, and the page offers no way back to an order.
  if (outcome != Outcome::Refused) {
    html += "<p><a href=\"/hpay/page/" + Escape(orderId) + "?lang=" + LangValue(language) + "\">" + Escape(w.back) +
            "</a></p>";
  }
  html += "</main></body></html>";
  return html;
}

}  // namespace backend
