#include "ui/STopUILayer.h"

#include "core/base/SystemState.h"
#include "platform/uitk/GRoot.h"

namespace Master {
namespace {

struct TopLayerState {
  std::weak_ptr<STopUILayer> layer;
};

STopUILayer* Live() {
  auto layer = SystemState::Of<TopLayerState>().layer.lock();
  if (!layer || layer->isDisposed() || layer->root() != uitk::GRoot::inst()) return nullptr;
  return layer.get();
}

}  // namespace

bool STopUILayer::exists() { return SystemState::Has<TopLayerState>() && Live() != nullptr; }

STopUILayer* STopUILayer::instance() {
  if (STopUILayer* live = Live()) return live;
  uitk::GRoot* root = uitk::GRoot::inst();
  if (!root) return nullptr;
  auto layer = uitk::GObject::Create<STopUILayer>();
  layer->SetSize(root->width(), root->height());
  layer->AddRelation(root, uitk::RelationType::Size);
  layer->name(kName);
  layer->sortingOrder(kSortingOrder);
  layer->opaque(false);
  root->AddChild(layer);
  SystemState::Of<TopLayerState>().layer = layer;
  return layer.get();
}

uitk::GComponent* STopUILayer::GetLayer(std::string_view layerName) {
  if (auto it = _layers.find(layerName); it != _layers.end()) {
    if (auto layer = it->second.lock(); layer && !layer->isDisposed()) return layer.get();
  }
  auto layer = uitk::GObject::Create<uitk::GComponent>();
  layer->SetSize(width(), height());
  layer->AddRelation(this, uitk::RelationType::Size);
  layer->name(std::string(layerName));
  layer->opaque(false);
  AddChild(layer);
  _layers[std::string(layerName)] = layer;
  return layer.get();
}

uitk::GComponent* STopUILayer::SetLayerOrder(std::string_view layerName, int32_t order) {
  uitk::GComponent* layer = GetLayer(layerName);
  layer->sortingOrder(order);
  return layer;
}

}  // namespace Master
