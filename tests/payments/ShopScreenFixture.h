// Fixture for the pay screens: the web payment client against the reference back end on
// loopback (a pay configuration of two attributions holding two and three channels), the
// screens joined to the client's hooks, the system's UI stage driven by taps, and pictures of
// the stage checked for lit regions and saved (under docs/shop/ with BK_WRITE_SHOP_PICTURES=1).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "backend/Server.h"
#include "core/SPlayerUiStage.h"
#include "payments/PayScreens.h"
#include "payments/WebPayFixture.h"
#include "platform/engine/Time.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiTreeObserver.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/Stage.h"

namespace paytest {

// Channel pictures point at a closed loopback port, so every picture load fails at once. The
// first channel is the one the client fixture makes its orders with.
inline std::string TwoAttributionConfig() {
  return R"({"pay_list":"pl-7","original_pay_list":"opl-7","h5_version":"h5-3","interface_version":"if-2",
    "attributions":[
      {"attribution":1,"icon":"/icons/wallets.png","desc":"Wallets","sort":1,"channel_infos":[
        {"channel_code":"card","channel_function":1,"attribution_code":1,"initialize_key":{"h5_host":"127.0.0.1:1","host":"h"}},
        {"channel_code":"ch2","channel_function":1,"attribution_code":1,"initialize_key":{"h5_host":"127.0.0.1:1","host":"h"}}]},
      {"attribution":2,"icon":"/icons/cards.png","desc":"Cards","sort":2,"channel_infos":[
        {"channel_code":"ch3","channel_function":1,"attribution_code":2,"initialize_key":{"h5_host":"127.0.0.1:1","host":"h"}},
        {"channel_code":"ch4","channel_function":1,"attribution_code":2,"initialize_key":{"h5_host":"localhost:1","host":"h"}},
        {"channel_code":"ch5","channel_function":1,"attribution_code":2,"initialize_key":{"h5_host":"127.0.0.1:1","host":"h"}}]}]})";
}

class ShopScreenFixture : public WebPayFixture {
 protected:
  ShopScreenFixture() {
    // A server of the same kind, answering with the two-attribution configuration.
    server->Stop();
    backend::ServerOptions options;
    options.sqlitePath = (serverDir.path() / "shop.sqlite").string();
    options.keys = backend::LoadDevelopmentKeys(BK_ASSETS_DIR);
    options.passwordCost = backend::PasswordCost{1, 64 * 1024};
    options.payConfigJson = TwoAttributionConfig();
    options.accessLog = [this](std::string_view line) {
      std::lock_guard lock(accessMutex);
      accessLines.emplace_back(line);
    };
    options.log = [](std::string_view) {};
    server = std::make_unique<backend::Server>(std::move(options));
    server->Start();
    Restart();
    BootScreens();
  }

  void RestartGame() {
    Restart();
    BootScreens();
  }

  // What the log-in screens answer to the client: the buy check passes for a logged-in
  // account; the network waiting dialog is counted.
  void BootScreens() {
    // The screens' fixed lines are behaviour here.
    Master::Util::IsLog(true);
    payments::PayScreens::Install();
    auto& hooks = payments::WebPayHooks::Of();
    hooks.checkValidBuy = [] { return account::LoginNetManager::Instance().isLogin(); };
    hooks.openNetLoading = [this] { ++netLoadingOpens; };
    hooks.closeNetLoading = [this] { ++netLoadingCloses; };
    stage().SetScreenSize(1080, 1920);
    // Clicks throttled in game time start from a clock past their interval.
    StepFrames(12, 0.1f);
  }

  uitk::Stage& stage() { return Master::SystemUiStage(); }

  // Simulated seconds in 1/60 s frames (dialog animations, the wait list).
  void Animate(float seconds) { StepFrames(static_cast<int>(seconds * 60 + 0.5f), 1.0f / 60); }

  // Taps the middle of the object as a finger would; false when something else is on top.
  bool Tap(uitk::GObject* object) {
    if (!object || !object->visibleOnStage()) return false;
    const auto center = object->LocalToGlobal({object->width() / 2, object->height() / 2});
    uitk::GObject* hit = stage().root()->HitTest(center);
    bool inside = false;
    for (const uitk::GObject* o = hit; o != nullptr && !inside; o = o->hostParent()) inside = o == object;
    if (!inside) return false;
    stage().Tap(center);
    return true;
  }

  static uitk::GObject* Child(uitk::GObject* from, const std::string& path) {
    uitk::GComponent* com = from ? from->asCom() : nullptr;
    return com ? com->GetChildByPath(path) : nullptr;
  }
  static std::string TextAt(uitk::GObject* from, const std::string& path) {
    uitk::GObject* object = Child(from, path);
    return object ? object->text() : "<none>";
  }

  // A picture of the stage, saved as <name>.png.
  struct Shot {
    std::unique_ptr<render::Renderer> renderer;
    render::OffscreenTarget& target() { return static_cast<render::OffscreenTarget&>(renderer->target()); }
    // Channels of a pixel (0xRRGGBBAA).
    static int R(uint32_t rgba) { return (rgba >> 24) & 0xFF; }
    static int G(uint32_t rgba) { return (rgba >> 16) & 0xFF; }
    static int B(uint32_t rgba) { return (rgba >> 8) & 0xFF; }
    int Brightness(int x, int y) {
      const uint32_t p = target().PixelAt(x, y);
      return (R(p) + G(p) + B(p)) / 3;
    }
    // Pixels in the object's box that differ clearly from the box's most common colour: text,
    // a picture or an outline drawn there.
    int Ink(const uitk::GObject* object) {
      const auto rect = object->globalRect();
      std::map<uint32_t, int> counts;
      int total = 0;
      for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); y += 2) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); x += 2) {
          ++counts[target().PixelAt(x, y)];
          ++total;
        }
      }
      int most = 0;
      for (const auto& [colour, count] : counts) most = std::max(most, count);
      return total - most;
    }
  };
  Shot Picture(const std::string& name) {
    Shot shot;
    shot.renderer = std::make_unique<render::Renderer>(std::make_unique<render::OffscreenTarget>(1080, 1920));
    render::UiTreeObserver ui(stage());
    shot.renderer->Add(&ui, render::kUiLayer);
    shot.renderer->DrawFrame();
    shot.renderer->Remove(&ui);
    // The checked-in pictures are remade on request only, so a test run leaves the checkout as it was.
    const char* write = std::getenv("BK_WRITE_SHOP_PICTURES");
    const std::filesystem::path folder = write != nullptr && std::string(write) == "1"
                                             ? std::filesystem::path(BK_SOURCE_DIR) / "docs" / "shop"
                                             : dataDir.path() / "pictures";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(shot.target().SavePng(folder / (name + ".png")), std::nullopt);
    return shot;
  }

  int netLoadingOpens = 0;
  int netLoadingCloses = 0;
};

}  // namespace paytest
