/*
 * Shows the list's total and switches the cart between its shop and ordinary looks. SetPrice
 * stores the text before passing it on, so Text() is current even without a label or panel.
 */
#include "prices/estimates/EstimatePlanFurnitures.h"

#include "engine/scene/SceneObject.h"
#include "prices/OrderPanel.h"
#include "prices/model/Money.h"

namespace DuduverudIzeriv {

namespace {

void ShowImage(const engine::Handle<engine::ui::Image>& image, bool active) {
  if (engine::ui::Image* i = image.Get()) i->GetSceneObject().SetActive(active);
}

}  // namespace

void EstimatePlanFurnitures::SetPrice(Money price, const std::string& currency) {
  text_ = SumText(price, currency);
  if (engine::ui::Text* label = totalPrice.Get()) label->SetText(text_);
  if (OrderPanel* panel = orderPanel.Get()) panel->SetPrice(text_);
}

void EstimatePlanFurnitures::SetShopUI() {
  ShowImage(shopPriceBorder, true);
  // The icons are swapped only as a pair: with one missing the other is left alone, so the cart
  // doesn't lose its only icon.
  if (ordinaryCartIcon.Exists() && shopCartIcon.Exists()) {
    ShowImage(shopCartIcon, true);
    ShowImage(ordinaryCartIcon, false);
  }
}

void EstimatePlanFurnitures::SetOrdinaryUI() {
  ShowImage(shopPriceBorder, false);
  if (ordinaryCartIcon.Exists() && shopCartIcon.Exists()) {
    ShowImage(ordinaryCartIcon, true);
    ShowImage(shopCartIcon, false);
  }
}

}  // namespace DuduverudIzeriv
