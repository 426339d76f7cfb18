// The general product list: one entry per shop-table row, each with its store price and a buy
// button that goes through the PurchaseController.
#pragma once

#include "core/GeneralProductItemData.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace payments {

class GeneralProductList : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  static GeneralProductList* Instance();
  void Awake() override;
  void Start() override { UpdataList(); }
  void OnDestroy() override;

  // Adds one copy of `Item` per row under `Content`; earlier entries stay.
  void UpdataList();

  engine::GameObject* Item = nullptr;
  engine::Transform* Content = nullptr;
};

class GeneralProductLisItem : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void RemapReferences(const engine::ObjectRemap& remap) override;

  void SetData(const Master::GeneralProductItemData& data);
  void BuyItem();

  engine::Text* ProductTitle = nullptr;
  engine::Text* ProductDescribe = nullptr;
  engine::Text* Price = nullptr;
  engine::Image* propIma = nullptr;
  engine::Text* PropCount = nullptr;
  engine::Button* Buy = nullptr;
  Master::GeneralProductItemData _generalProduct;
};

}  // namespace payments
