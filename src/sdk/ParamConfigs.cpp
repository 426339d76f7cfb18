/*
 * Turns configuration text into a ParamConfigs record: FromText parses, from_json fills the
 * fields, and bad input ends in default values instead of an exception.
 */
#include "sdk/ParamConfigs.h"

#include "sdk/JsonConvert.h"

namespace Master {

namespace {

// Strict about type: a number 5 reads as "" and not as "5".
std::string Text(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void from_json(const nlohmann::json& j, ParamConfigs& configs) {
  // Cleared first, so a reused record keeps no old values even when j is not an object.
  configs = ParamConfigs{};
  if (!j.is_object()) return;
  configs.privacy_url = Text(j, "privacy_url");
  configs.refund_url = Text(j, "refund_url");
  configs.mail = Text(j, "mail");
  configs.h5_mail_name = Text(j, "h5_mail_name");
  configs.trems_url = Text(j, "trems_url");
  configs.h5_url = Text(j, "h5_url");
  configs.h5_source_url = Text(j, "h5_source_url");
  configs.h5_tss_url = Text(j, "h5_tss_url");
  configs.h5_pay_channel = Text(j, "h5_pay_channel");
  configs.h5_currency = Text(j, "h5_currency");
  configs.pay_url = Text(j, "pay_url");
  // Lenient, unlike the texts: true and "1" both read as 1.
  configs.is_syn_release = sdk::JsonConvert::Member<int32_t>(j, "is_syn_release").value_or(0);
}

ParamConfigs ParamConfigs::FromText(std::string_view text) {
  // The false turns parse exceptions off; malformed text comes back as a discarded value.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  return j.is_discarded() ? ParamConfigs{} : j.get<ParamConfigs>();
}

}  // namespace Master
