// The base address of every account and payment request. Resolved once per system state: the
// configured address (Configure, else h5_tss_url of the app configuration document); when none
// is configured, the back end the embedded starter runs in this process. A configured address
// must be https; plain http is allowed only on loopback (127.0.0.1, ::1, localhost). A refused
// address is logged and leaves the base empty, so every request fails as without network.
#pragma once

#include <string>
#include <string_view>

namespace account {

class BackendAddress {
 public:
  static const std::string& Base();
  // Overrides the configuration document's address (a command-line flag, tests); resolves anew.
  static void Configure(std::string url);
  // Whether the client may send to `url`; the reason in `why` when not.
  static bool IsAllowed(std::string_view url, std::string* why);
};

}  // namespace account
