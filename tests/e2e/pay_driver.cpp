// The game side of the end-to-end payment test. Starts the game's embedded back end, registers
// and logs in a fresh account, asks for the payment configuration and a payment page through the
// web payment client, and prints the address the game opens in the browser. Then it runs frames
// in real time, so the recharge check polls every 5 seconds, and prints each credited order and
// every change of the wallet's gems. It ends on "quit" on standard input or after --seconds.
//
//   PAGE <address>          the payment page, as opened in the browser
//   CREDITED <order> <n>    an order's reward, credited
//   GEMS <n>                the wallet's gem count
//   FAILED <why>            the flow could not go on
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "account/AccountHooks.h"
#include "account/LoginNetManager.h"
#include "app/EmbeddedBackend.h"
#include "battle/GameWallet.h"
#include "core/SPlayer.h"
#include "payments/PayManager.h"
#include "payments/WebPayHooks.h"
#include "payments/WebPayManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"

namespace {

using Clock = std::chrono::steady_clock;

void Say(const std::string& line) {
  std::cout << line << std::endl;  // the test reads line by line
}

class Driver {
 public:
  Driver(std::filesystem::path data, std::filesystem::path assets)
      : runtime_(engine::RuntimeOptions{.dataDir = std::move(data), .assetsDir = std::move(assets)}) {}

  int Run(double seconds) {
    backend_.Install();
    Master::SPlayer::instance().CheckInit();
    payments::WebPayManager::InstallHooks();
    auto& accountHooks = account::AccountHooks::Of();
    accountHooks.setGems2 = [this](int32_t gems) { wallet_->SetGems2(gems); };
    payments::WebPayHooks::Of().openRewardView = [](const account::PayNetReward& reward) {
      Say("CREDITED " + reward.orderId + " " + std::to_string(reward.itemCount));
    };
    engine::PlayerPrefs::SetInt("firstStart", 1);
    wallet_ = engine::GameObject::Create("Wallet")->AddComponent<battle::GameWallet>();
    Frame();

    const std::string email =
        "e2e-" + std::to_string(std::chrono::system_clock::now().time_since_epoch().count()) + "@example.com";
    if (!SignIn(email)) return Fail("log-in");
    const std::string page = PageAddress();
    if (page.empty()) return Fail("payment page");
    Say("PAGE " + page);

    int32_t shown = wallet_->GetGems();
    Say("GEMS " + std::to_string(shown));
    std::atomic<bool> quit = false;
    std::thread input([&quit] {
      std::string line;
      while (std::getline(std::cin, line)) {
        if (line == "quit") break;
      }
      quit = true;
    });
    input.detach();
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!quit && Clock::now() < end) {
      Frame();
      if (wallet_->GetGems() != shown) {
        shown = wallet_->GetGems();
        Say("GEMS " + std::to_string(shown));
      }
    }
    return 0;
  }

 private:
  // One frame of the real time since the last one.
  void Frame() {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto now = Clock::now();
    const float dt = last_ ? std::chrono::duration<float>(now - *last_).count() : 0.01f;
    last_ = now;
    runtime_.Step(dt);
  }
  bool Until(const std::function<bool()>& done, double seconds = 30) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && Clock::now() < end) Frame();
    return done();
  }
  int Fail(const std::string& why) {
    Say("FAILED " + why);
    return 1;
  }

  bool SignIn(const std::string& email) {
    auto& manager = account::LoginNetManager::Instance();
    std::optional<int32_t> registered;
    account::LoginNetSendRegister reg;
    reg.email = email;
    reg.password = "e2e-password-1";
    manager.SendRegisterAccount(reg, [&](const auto& r) { registered = r.code; });
    if (!Until([&] { return registered.has_value(); }) || *registered != 200) return false;
    std::optional<int32_t> logged;
    account::LoginNetSendLogin login;
    login.email = email;
    login.password = reg.password;
    manager.SendLogin(
        login, [&](const auto& r) { logged = r.code; }, false);
    return Until([&] { return logged.has_value(); }) && *logged == 200;
  }

  // The channel dialog's path: configuration, first channel, page request, the browser.
  std::string PageAddress() {
    std::optional<std::pair<bool, payments::PayConfigResp>> config;
    payments::PayManager::GetPayConfig([&](bool ok, payments::PayConfigResp r) { config.emplace(ok, std::move(r)); });
    if (!Until([&] { return config.has_value(); }) || !config->first) return {};
    if (config->second.attributions.empty() || config->second.attributions[0].channel_infos.empty()) return {};
    payments::PaymentComponentData data;
    data.priceTxt = "4.99";
    data.goods = 500;
    data.itemType = 1;
    data.payList = config->second;
    const size_t opened = engine::Application::openedUrls().size();
    payments::WebPayManager::Instance().GetLink(data, data.payList.attributions[0].channel_infos[0].channel_code);
    if (!Until([&] { return engine::Application::openedUrls().size() > opened; })) return {};
    return engine::Application::openedUrls().back();
  }

  engine::Runtime runtime_;
  app::EmbeddedBackend backend_;
  battle::GameWallet* wallet_ = nullptr;
  std::optional<Clock::time_point> last_;
};

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path data;
  std::filesystem::path assets = BK_ASSETS_DIR;
  double seconds = 120;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--data") data = argv[i + 1];
    if (flag == "--assets") assets = argv[i + 1];
    if (flag == "--seconds") seconds = std::stod(argv[i + 1]);
  }
  if (data.empty()) {
    std::cerr << "usage: bk_e2e_pay_driver --data <fresh folder> [--assets <folder>] [--seconds <n>]\n";
    return 2;
  }
  Driver driver(data, assets);
  return driver.Run(seconds);
}
