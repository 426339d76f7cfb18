/*
 * Fetches pictures over https and hands the decoded texture to a loader or a callback. Both
 * LoadPayIcon forms add the scheme and end in Load, which sends the request, decodes the reply and
 * logs failures. The current component sits in a SystemState slot that Awake fills and OnDestroy
 * clears, and Instance makes a host object only while that slot is empty.
 */
#include "payments/PayMono.h"

#include <memory>
#include <utility>

#include "core/Util.h"
#include "core/base/SystemState.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/WebRequest.h"
#include "platform/uitk/GLoader.h"

namespace payments {
namespace {

struct PayMonoSlot {
  PayMono* instance = nullptr;
};

constexpr const char* kScheme = "https://";

}  // namespace

PayMono& PayMono::Instance() {
  auto& slot = Master::SystemState::Of<PayMonoSlot>();
  if (slot.instance) return *slot.instance;
  engine::GameObject* host = engine::GameObject::Create("PayMono");
  engine::Object::DontDestroyOnLoad(host);
  // The slot is not written here. Awake does that, so a component placed in a scene is found the
  // same way.
  return *host->AddComponent<PayMono>();
}

void PayMono::Awake() { Master::SystemState::Of<PayMonoSlot>().instance = this; }

void PayMono::OnDestroy() {
  if (!Master::SystemState::Has<PayMonoSlot>()) return;
  auto& slot = Master::SystemState::Of<PayMonoSlot>();
  // Only the component that holds the slot clears it, so a late destroy cannot drop a successor.
  if (slot.instance == this) slot.instance = nullptr;
}

void PayMono::LoadPayIcon(const std::string& url, uitk::GLoader* loader) {
  const std::string address = kScheme + url;
  if (Master::Util::IsLog()) engine::Debug::Log(" load pay ima :" + address);
  // The reply may come after the loader is gone, so only a weak reference is kept. With a null
  // loader the picture is still fetched, then dropped.
  std::weak_ptr<uitk::GObject> weak;
  if (loader) weak = loader->weak_from_this();
  Load(address, [weak](const uitk::TexturePtr& texture) {
    auto object = weak.lock();
    auto* target = object && !object->isDisposed() ? dynamic_cast<uitk::GLoader*>(object.get()) : nullptr;
    if (target) target->texture(texture);
  });
}

void PayMono::LoadPayIcon(const std::string& url, OnTexture action) {
  const std::string address = kScheme + url;
  engine::Debug::Log("zbr load pay ima :" + address);
  Load(address, std::move(action));
}

void PayMono::Load(const std::string& address, OnTexture done) {
  auto request = engine::WebRequest::Get(address);
  request->timeout(kTimeoutSeconds);
  request->maxBodyBytes(kMaxPictureBytes);
  request->Send([address, done = std::move(done)](engine::WebRequest& reply) {
    if (reply.result() != engine::WebResult::Success) {
      engine::Debug::LogError("Error: " + (reply.error().empty() ? std::string("no picture") : reply.error()));
      return;
    }
    std::string error;
    const std::string& bytes = reply.text();
    uitk::TexturePtr texture = uitk::Texture::Decode(bytes.data(), bytes.size(), address, &error);
    if (!texture) {
      engine::Debug::LogError("Error: " + error);
      return;
    }
    if (done) done(texture);
  });
}

}  // namespace payments
