// The payment configuration record read from the app configuration document.
// Missing or mistyped fields read as "" (texts) and 0 (is_syn_release).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Master {

struct ParamConfigs {
  std::string privacy_url;
  std::string refund_url;
  std::string mail;
  std::string h5_mail_name;
  std::string trems_url;
  std::string h5_url;
  std::string h5_source_url;
  std::string h5_tss_url;
  std::string h5_pay_channel;
  std::string h5_currency;
  std::string pay_url;
  int32_t is_syn_release = 0;

  // The record of a document's text; an empty record when the text is not a JSON object.
  static ParamConfigs FromText(std::string_view text);
};

void from_json(const nlohmann::json& j, ParamConfigs& configs);

}  // namespace Master
