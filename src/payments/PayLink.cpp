/*
 * Assembles the address of the payment page: PageAddress collects name and value pairs in a fixed
 * order, escapes the variable values and joins the pairs behind h5_url, which itself is used as it
 * stands.
 */
#include "payments/PayLink.h"

#include <cctype>
#include <utility>
#include <vector>

namespace payments {

std::string PayLink::Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned because std::isalnum is undefined for negative values other than EOF, and a negative
  // char would index outside kHex.
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High half first: "&" is 0x26 and becomes "%26". Text is escaped byte by byte, so the UTF-8
      // "∞" becomes "%E2%88%9E".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string PayLink::CountToStr(int32_t count) { return count == -1 ? "∞" : std::to_string(count); }

// A rewardCount of 50 gives item_info "%2B50"; a raw plus sign could be read as a space in a
// query.
std::string PayLink::PageAddress(const Master::ParamConfigs& configs, const Master::ShopGoodItem& good,
                                 const std::string& price, const std::string& userId) {
  // The base address goes out escaped like every other value: a raw "&" or "?" in it would
  // split the query.
  std::vector<std::pair<const char*, std::string>> pairs{
      {"amount", Escape(price)},
      {"payChannel", Escape(configs.h5_pay_channel)},
      {"sourceLink", Escape(configs.h5_source_url)},
      {"contactUsEmail", Escape(configs.mail)},
      {"policy", Escape(configs.privacy_url)},
      {"item_path", "MiniMart"},
      {"item_id", Escape(good.iconName)},
      {"item_info", Escape("+" + CountToStr(good.rewardCount))},
      {"userId", Escape(userId)},
      {"host", Escape(configs.h5_tss_url)},
  };
  if (!configs.h5_currency.empty()) pairs.emplace_back("currency", Escape(configs.h5_currency));
  std::string url = configs.h5_url + "?";
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (i) url += '&';
    url += pairs[i].first;
    url += '=';
    url += pairs[i].second;
  }
  return url;
}

}  // namespace payments
