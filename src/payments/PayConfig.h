// Fixed values sent in the web payment requests.
#pragma once

#include <cstdint>

namespace payments {

struct PayConfig {
  static constexpr const char* type = "RECHARGE";
  static constexpr const char* Platform = "approval";
  static constexpr int32_t ProductId = 21028;
  static constexpr int32_t VersionCode = 1;
  static constexpr const char* MediaSource = "approval";
  static constexpr const char* Country = "US";
  static constexpr const char* Currency = "USD";
  static constexpr const char* Language = "en-US";
  static constexpr const char* H5Theme = "approval_def";
  // A documentation address (TEST-NET-1): the device's own address is not sent.
  static constexpr const char* IP = "192.0.2.1";
  static constexpr const char* DeviceId = "";
  static constexpr const char* CreateTime = "1698740928";
  static constexpr const char* Role = "PRIVATE";
  static constexpr const char* Birthday = "1980-12-23";
  static constexpr const char* UserAgent = "postman";
  // The placeholder device id of the configuration request ("uuid", "idfa").
  static constexpr const char* PlaceholderDeviceId = "00000000-0000-4000-8000-000000000000";
};

}  // namespace payments
