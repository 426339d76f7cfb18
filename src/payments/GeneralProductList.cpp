/*
 * Builds the shop entries: for each product row it copies a template object, gives the row to the
 * copy's view component and parents the copy under the content transform. The view keeps the row,
 * so that a later click on its buy button can pass the row's product id to the PurchaseController.
 * Awake publishes the list through a slot in SystemState, and OnDestroy withdraws it.
 */
#include "payments/GeneralProductList.h"

#include <string>

#include "core/base/SystemState.h"
#include "payments/GameConfig.h"
#include "payments/PurchaseController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRemap.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace payments {
namespace {

struct ListInstance {
  GeneralProductList* instance = nullptr;
};

}  // namespace

GeneralProductList* GeneralProductList::Instance() { return Master::SystemState::Of<ListInstance>().instance; }

void GeneralProductList::Awake() { Master::SystemState::Of<ListInstance>().instance = this; }

void GeneralProductList::OnDestroy() {
  ListInstance& slot = Master::SystemState::Of<ListInstance>();
  // Another list may have taken the slot in its own Awake since; clearing it unconditionally would
  // drop that one.
  if (slot.instance == this) slot.instance = nullptr;
}

void GeneralProductList::UpdataList() {
  const auto& items = GameConfig::GeneralProductItemDatas();
  if (Item == nullptr || Content == nullptr || items.empty()) return;
  for (const Master::GeneralProductItemData& data : items) {
    engine::GameObject* entry = engine::Object::Instantiate(*Item);
    if (auto* view = entry->GetComponent<GeneralProductLisItem>()) view->SetData(data);
    engine::Transform* t = entry->transform();
    t->SetParent(Content, false);
    // The local values are overwritten so that the template's own offset, rotation and scale do
    // not carry over.
    t->localPosition({});
    t->localEulerAngles({});
    t->localScale(engine::Vector3::one());
  }
}

void GeneralProductLisItem::RemapReferences(const engine::ObjectRemap& remap) {
  // A widget pointer added to the class needs its line here too, or it is left out of the
  // remapping.
  remap.Remap(ProductTitle);
  remap.Remap(ProductDescribe);
  remap.Remap(Price);
  remap.Remap(propIma);
  remap.Remap(PropCount);
  remap.Remap(Buy);
}

void GeneralProductLisItem::SetData(const Master::GeneralProductItemData& data) {
  _generalProduct = data;
  // An empty title, description or image name leaves what the entry already shows, while the price
  // and count are overwritten whenever their widgets are set.
  if (ProductTitle != nullptr && !data.ProductTitle.empty()) ProductTitle->text(data.ProductTitle);
  if (ProductDescribe != nullptr && !data.ProductDescribe.empty()) ProductDescribe->text(data.ProductDescribe);
  if (Price != nullptr) {
    PurchaseController* controller = PurchaseController::Instance();
    Price->text(controller != nullptr ? controller->GetPrice(data.IapProductId) : std::string());
  }
  if (propIma != nullptr && !data.ItemImageName.empty()) propIma->sprite("ima/" + data.ItemImageName);
  if (PropCount != nullptr) PropCount->text(std::to_string(data.propCount));
  // The listener is added on every call; UpdataList makes that call once per copy.
  if (Buy != nullptr) Buy->onClick().AddListener(this, &GeneralProductLisItem::BuyItem);
}

void GeneralProductLisItem::BuyItem() {
  if (PurchaseController* controller = PurchaseController::Instance())
    controller->BuyProduct(_generalProduct.IapProductId);
}

}  // namespace payments
