#pragma once
// OrderInformation: the price, seller and order-button block of the selected furniture's side
// panel. The side panel fills it with the piece's price text, its seller (the catalog item's order
// information), its link and whether the price may be typed; a typed price becomes the piece's
// price through the price manager. The order button opens the link (http and https only).
// Every view reference may be absent: the step that uses it is skipped. Main thread only.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class PriceEditorForm;
class PriceManager;

class OrderInformation : public engine::Component {
 public:
  static constexpr const char* kSellerPrefix = "Продавец: ";
  static constexpr const char* kPricePrefix = "Цена: ";
  static constexpr const char* kCurrency = " руб.";
  static constexpr const char* kOrderText = "Заказать";
  static constexpr const char* kAskPriceText = "Узнать цену";

  engine::Handle<engine::ui::Text> price, seller, orderButtonText, currency;
  engine::Handle<engine::SceneObject> panel, orderButton, priceEditorForm;
  engine::Handle<engine::ui::InputField> editPrice;
  engine::Handle<PriceManager> priceManager;
  engine::Handle<PriceEditorForm> priceEditor;
  std::string url;

  void SetOrderInformation(const std::string& priceText, const std::string& sellerText, const std::string& link,
                           bool isEditablePrice = true);
  // The typed price becomes the current piece's price; the block shows what the manager kept.
  void SetPrice(const std::string& priceText);
  void ResetPrice();
  // Opens the price editor for the current piece; its answer comes back into the block.
  void EditPrice();
  void SavePrice(const std::string& priceText);
  void OpenUrl();

 protected:
  void OnStart() override;

 private:
  PriceManager* Manager();
};

// Builds the block (hidden until filled) under `parent`: seller, price text or input with its
// currency, and the order button.
OrderInformation& CreateOrderInformation(engine::SceneObject& parent);

}  // namespace DuduverudIzeriv
