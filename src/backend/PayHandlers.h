// Web payment records: the pay configuration, pay links (each makes a pending order), the
// list of paid orders, claims (paid -> claimed, once) and the claimed history.
#pragma once

#include "backend/Context.h"

namespace backend {

class PayHandlers {
 public:
  // Throws std::invalid_argument when options.payConfigJson is not a PayConfigResp object.
  explicit PayHandlers(Context& context);

  Answer Config(const Call& call);
  Answer Link(const Call& call);
  Answer RewardList(const Call& call);
  Answer Claim(const Call& call);
  Answer History(const Call& call);

  const Json& config() const { return config_; }
  // The display name (`desc`) of the attribution that holds the channel; "" when unknown.
  std::string ChannelName(const std::string& code) const;

 private:
  bool KnownChannel(const std::string& code) const;

  Context& c_;
  Json config_;
};

// The pay configuration served when the settings give none: one card channel on this server.
Json DefaultPayConfig(const std::string& publicBaseUrl);

}  // namespace backend
