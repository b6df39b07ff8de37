#pragma once
// EstimatePlanFurnitures: the estimate footer: the room furniture list's total with its currency,
// passed on to the order panel and the order form, and the cart look of a shop or ordinary order.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "prices/model/Money.h"

namespace DuduverudIzeriv {

class OrderPanel;

class EstimatePlanFurnitures : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> totalPrice;
  engine::Handle<OrderPanel> orderPanel;
  engine::Handle<engine::ui::Image> ordinaryCartIcon, shopCartIcon, shopPriceBorder;

  // "<price> <currency>"; the order panel and form get the same text when present.
  void SetPrice(Money price, const std::string& currency);
  void SetPrice(float price, const std::string& currency) { SetPrice(Money::FromRubles(price), currency); }
  void SetShopUI();
  void SetOrdinaryUI();
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace DuduverudIzeriv
