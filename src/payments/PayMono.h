// Loads the pay channels' pictures from the web: "https://" + the address, decoded into a
// toolkit texture and put into a loader or handed to a callback. Lives on the persistent
// "PayMono" object, made on first use when no scene holds one.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "platform/uitk/Texture.h"

namespace uitk {
class GLoader;
}

namespace payments {

class PayMono : public engine::MonoBehaviour {
 public:
  static constexpr float kTimeoutSeconds = 15;
  static constexpr size_t kMaxPictureBytes = size_t{4} << 20;

  using OnTexture = std::function<void(const uitk::TexturePtr&)>;

  static PayMono& Instance();

  // The picture goes into the loader if it still exists when it arrives.
  void LoadPayIcon(const std::string& url, uitk::GLoader* loader);
  // The picture goes to `action`; nothing is called when it fails.
  void LoadPayIcon(const std::string& url, OnTexture action);

  void Awake() override;
  void OnDestroy() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

 private:
  void Load(const std::string& address, OnTexture done);
};

}  // namespace payments
