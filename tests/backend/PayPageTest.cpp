// The payment page: served at the pay link's address, every value escaped, English or Chinese,
// and a pay POST that pays only the order whose page token it carries.
#include <regex>

#include "backend/BackendFixture.h"
#include "backend/pay_page/PayPage.h"

namespace backend::test {
namespace {

// A configured channel whose code and display name carry markup.
constexpr const char* kHostileConfig = R"({"pay_list":"x","original_pay_list":"x","h5_version":"1",
  "interface_version":"1","attributions":[{"attribution":1,"icon":"/i.png","desc":"<script>alert('x')</script> Pay",
  "sort":1,"channel_infos":[{"channel_code":"card\"><img src=x onerror=alert(1)>","channel_function":1,
  "initialize_key":{"h5_host":"h","host":"https://h"},"attribution_code":1}]}]})";
// The same text as channel_code above once its JSON escape is read. The two must stay equal for
// orders to name the configured channel.
constexpr const char* kHostileChannel = "card\"><img src=x onerror=alert(1)>";

// Gives each test a SQLite back end with the hostile configuration and one logged-in account. The
// helpers follow a payer's path: NewOrder makes the order, Page fetches its HTML, TokenOnPage
// takes the token out, Pay posts it back, and Status reads the result straight from storage.
class PayPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend =
        std::make_unique<Backend>(StorageKind::Sqlite, [](ServerOptions& o) { o.payConfigJson = kHostileConfig; });
    std::tie(id, token) = backend->NewAccount();
  }
  std::string NewOrder() {
    Json record{
        {"amount", "4.99"}, {"currency", "USD"}, {"channel", kHostileChannel}, {"account_info", {{"user_id", id}}},
        {"item_type", 1},   {"item_count", 500}};
    Reply link = backend->Post("/hpay/link", record, token);
    EXPECT_EQ(link.code, 200) << link.message;
    // The ks value is what the page address, the pay form and the storage lookup take as the order
    // id.
    return link.data.value("ks", "");
  }
  // The query brings its own question mark. With accept left empty, no Accept-Language header is
  // added.
  httplib::Result Page(const std::string& order, const std::string& query = "", const std::string& accept = "") {
    httplib::Headers headers;
    if (!accept.empty()) headers.emplace("Accept-Language", accept);
    return backend->client->Get(("/hpay/page/" + order + query).c_str(), headers);
  }
  // Finds the token by its name and value attributes, which must stand in this order with one
  // space between them. Only lower-case hex matches, and a page without a token gives an empty
  // text.
  static std::string TokenOnPage(const std::string& html) {
    std::smatch m;
    std::regex_search(html, m, std::regex(R"re(name="page_token" value="([0-9a-f]+)")re"));
    return m.size() > 1 ? m[1].str() : "";
  }
  httplib::Result Pay(const std::string& order, const std::string& pageToken) {
    httplib::Params form{{"order_id", order}, {"page_token", pageToken}, {"lang", "en"}};
    return backend->client->Post("/hpay/page/pay", form);
  }
  // Call this only with an order that exists, since the lookup result is dereferenced at once.
  OrderStatus Status(const std::string& order) { return backend->server->storage().FindOrder(order)->status; }

  std::unique_ptr<Backend> backend;
  std::string id, token;
};

TEST_F(PayPageTest, ThePageOfThePayLinkShowsOrderChannelAndPriceWithEveryValueEscaped) {
  const std::string order = NewOrder();
  // NewOrder hands back only the order id, so a second order is made here to get at its link.
  Reply link = backend->Post("/hpay/link",
                             {{"amount", "4.99"},
                              {"channel", kHostileChannel},
                              {"account_info", {{"user_id", id}}},
                              {"item_type", 1},
                              {"item_count", 500}},
                             token);
  const std::string linked = link.data.value("link", "");
  // The link must start with the base address, or cutting that many characters off below would not
  // leave a path. The assertion stops the test first.
  ASSERT_EQ(linked.find(backend->server->baseUrl() + "/hpay/page/"), 0u);
  // The client already holds host and port, so only the path is asked for, with an extra query
  // parameter that must not disturb the page.
  auto page = backend->client->Get((linked.substr(backend->server->baseUrl().size()) + "?uniwebview=1").c_str());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_NE(page->get_header_value("Content-Security-Policy").find("default-src 'none'"), std::string::npos);

  auto html = Page(order)->body;
  EXPECT_EQ(html.find("<script"), std::string::npos) << "no markup from a value, and no script of its own";
  EXPECT_EQ(html.find("<img"), std::string::npos);
  // Absence of raw markup would also hold for a page that left the values out, so the escaped
  // forms are looked for too.
  EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; Pay"), std::string::npos);
  EXPECT_NE(html.find("card&quot;&gt;&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
  EXPECT_NE(html.find(order), std::string::npos);
  EXPECT_NE(html.find("4.99 USD"), std::string::npos);
  EXPECT_NE(html.find("500 gems"), std::string::npos);
  EXPECT_NE(html.find("id=\"pay\""), std::string::npos);
  EXPECT_EQ(html.find("src=\"http"), std::string::npos) << "no outside assets";
  EXPECT_EQ(Page("BKnosuchorder000000000000")->status, 404);
}

TEST_F(PayPageTest, TheLanguageComesFromTheQueryThenTheBrowser) {
  const std::string order = NewOrder();
  struct Case {
    const char* query;
    const char* accept;
    const char* shows;
  };
  // A lang in the query wins over the header: ?lang=zh with en-US shows Chinese. Without it the
  // header decides, so en-GB ahead of zh;q=0.5 gives English, as does no header at all.
  for (const Case& c :
       {Case{"", "", "Pay"}, Case{"", "zh-CN,zh;q=0.9,en;q=0.8", "支付"}, Case{"?lang=zh", "en-US", "支付"},
        Case{"?uniwebview=1&lang=en", "zh-CN", "Waiting for payment"},
        Case{"", "en-GB,zh;q=0.5", "Waiting for payment"}}) {
    auto html = Page(order, c.query, c.accept)->body;
    // The brackets ask for an element whose whole text is the expected one. The channel's display
    // name also ends in Pay and would match without them.
    EXPECT_NE(html.find(std::string(">") + c.shows + "<"), std::string::npos) << c.query << " / " << c.accept;
    // Compares two truths, so the zh-CN mark must be there for Chinese text and missing for
    // English.
    EXPECT_EQ(html.find("lang=\"zh-CN\"") != std::string::npos, std::string(c.shows) == "支付")
        << c.query << " / " << c.accept;
  }
}

TEST_F(PayPageTest, PayingNeedsTheOrdersOwnPageTokenAndPaysOnce) {
  // Both orders have the same account, channel and price, so a token that fits only one must
  // depend on the order itself.
  const std::string a = NewOrder();
  const std::string b = NewOrder();
  const std::string tokenA = TokenOnPage(Page(a)->body);
  ASSERT_EQ(tokenA.size(), 64u);
  EXPECT_NE(TokenOnPage(Page(b)->body), tokenA);

  // In turn: another order's token, no token, the right length with a wrong value, no order id,
  // and the right token cut to 63 characters.
  for (const auto& [order, pageToken] : std::vector<std::pair<std::string, std::string>>{
           {b, tokenA}, {a, ""}, {a, std::string(64, '0')}, {"", tokenA}, {a, tokenA.substr(1)}}) {
    auto forged = Pay(order, pageToken);
    ASSERT_TRUE(forged);
    EXPECT_EQ(forged->status, 403) << order << " " << pageToken;
    EXPECT_NE(forged->body.find("data-outcome=\"refused\""), std::string::npos);
  }
  // Checked before the real payment, so a forged post that paid in spite of its 403 would show
  // here.
  EXPECT_EQ(Status(a), OrderStatus::Pending);
  EXPECT_EQ(Status(b), OrderStatus::Pending);

  auto paid = Pay(a, tokenA);
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->status, 200);
  EXPECT_NE(paid->body.find("data-outcome=\"paid\""), std::string::npos);
  EXPECT_EQ(Status(a), OrderStatus::Paid);
  // The token still fits after payment, so a repeated post is told already-paid and not refused.
  EXPECT_NE(Pay(a, tokenA)->body.find("data-outcome=\"already-paid\""), std::string::npos);
  EXPECT_EQ(Page(a)->body.find("id=\"pay\""), std::string::npos) << "a paid order has no pay button";
  EXPECT_EQ(Status(b), OrderStatus::Pending);
}

// Calls PayPage directly, without a server. Equal key and order give an equal token, and changing
// either one changes it.
TEST(PayPageToken, DiffersByOrderAndByKey) {
  const std::string key = PayPage::KeyFrom("pem one");
  EXPECT_EQ(PayPage::Token(key, "BK1"), PayPage::Token(key, "BK1"));
  EXPECT_NE(PayPage::Token(key, "BK1"), PayPage::Token(key, "BK2"));
  EXPECT_NE(PayPage::Token(PayPage::KeyFrom("pem two"), "BK1"), PayPage::Token(key, "BK1"));
}

}  // namespace
}  // namespace backend::test
