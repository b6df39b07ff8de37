/*
 * Fills the widgets that catalog cards share and does the geometry for pooled views. The pooled
 * card's round depends on the visibility test here, and a borrowed view is then stretched over its
 * card. The steps that fill widgets check their handles first, so a card may lack an icon, a label
 * or a title fitter.
 */
#include "ui/catalog/CatalogCard.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Sprite.h"
#include "ui/toolkit/layout/RectTransformSizeFitter.h"

namespace DuduverudIzeriv {

// A handle added to the struct needs a line here too, or a cloned card would go on changing the
// template's widget.
void CatalogCardParts::Remap(const engine::CloneMap& map) {
  icon = map.Remap(icon);
  description = map.Remap(description);
  price = map.Remap(price);
  rawImage = map.Remap(rawImage);
  decriptionAndPriceContainer = map.Remap(decriptionAndPriceContainer);
  titleContainer = map.Remap(titleContainer);
  titleSizeFitter = map.Remap(titleSizeFitter);
}

void CatalogCardParts::ShowSizeAndPrice(const std::string& sizeText, const std::string& priceText) {
  if (price.Exists()) {
    price->SetText(priceText);
    price->GetSceneObject().SetActive(!priceText.empty());
  }
  if (description.Exists()) {
    description->SetText(sizeText);
    description->GetSceneObject().SetActive(!sizeText.empty());
  }
}

void CatalogCardParts::LoadResourceIcon(const std::string& name) {
  if (!icon.Exists()) return;
  if (auto* texture = engine::Resources::Load<engine::Texture2D>("Icons/" + name + "_icon")) {
    const engine::Vector2 size(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
    icon->SetSprite(engine::ui::Sprite::Create(texture, size, engine::Rect(0, 0, size.x, size.y)));
  }
}

void CatalogCardParts::SetFullTitle(bool full, engine::ui::Text* title, float defaultTitleHeight) {
  if (!titleSizeFitter.Exists()) return;
  titleSizeFitter->SetEnabled(full);
  // Switching the fitter off leaves the title at its last fitted height, so the default height is
  // written back and the width kept. A default of 0 means none is set.
  if (full || defaultTitleHeight == 0 || !title) return;
  auto* rect = engine::ui::RectTransform::Of(title->GetSceneObject());
  rect->SetSizeDelta({rect->GetSizeDelta().x, defaultTitleHeight});
}

bool CardWithinArea(const engine::Component& card, const engine::ui::RectTransform* area) {
  if (!area || !card.GetSceneObject().ActiveInHierarchy()) return false;
  const engine::Rect view = area->GetScreenRect();
  // A card cut by the view's edge shows its look as far as it is seen, not a blank cell.
  if (const auto* rect = engine::ui::RectTransform::Of(card.GetSceneObject())) {
    const engine::Rect own = rect->GetScreenRect();
    if (own.width > 0 && own.height > 0) return view.Overlaps(own);
  }
  const engine::Vector3 at = card.GetTransform().GetPosition();
  return view.Contains({at.x, at.y});
}

void StretchOverCard(engine::SceneObject& view, engine::Transform& card) {
  engine::Transform& t = view.GetTransform();
  t.SetParent(&card, false);
  t.SetLocalPosition(engine::Vector3::Zero());
  auto* rect = engine::ui::RectTransform::Of(view);
  // With the anchors on the card's corners, a size delta of 0 means exactly the card's size, so
  // the view also follows later resizing.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
}

}  // namespace DuduverudIzeriv
