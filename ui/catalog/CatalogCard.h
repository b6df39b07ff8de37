#pragma once
// What the two kinds of catalog card (a module card and an item card) share: the widgets both show
// (icon, size and price labels, the title's fitters) and the pooled-view rounds. A pooled card is a
// placeholder in the layout that borrows a view from its pool only while it lies inside its visible
// area, tested every updateRate seconds.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/toolkit/ViewPool.h"

namespace engine::ui {
class ContentSizeFitter;
}

namespace DuduverudIzeriv {

class RectTransformSizeFitter;

// The widgets every catalog card has.
struct CatalogCardParts {
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::Text> description, price;
  engine::Handle<engine::ui::RawImage> rawImage;
  engine::Handle<engine::SceneObject> decriptionAndPriceContainer;
  engine::Handle<RectTransformSizeFitter> titleContainer;
  engine::Handle<engine::ui::ContentSizeFitter> titleSizeFitter;

  void Remap(const engine::CloneMap& map);
  // The size and price labels with their texts, each shown only with a text.
  void ShowSizeAndPrice(const std::string& sizeText, const std::string& priceText);
  // The icon from the resources' "Icons/<name>_icon", when there is one.
  void LoadResourceIcon(const std::string& name);
  // The title's full height (pointer over the card) or its own again (`defaultTitleHeight`, when set).
  void SetFullTitle(bool full, engine::ui::Text* title, float defaultTitleHeight);
};

// Whether any of the card's rectangle lies inside `area` (its position, for a card without a size;
// never while the card is hidden).
bool CardWithinArea(const engine::Component& card, const engine::ui::RectTransform* area);

// Lays a borrowed view over the whole card.
void StretchOverCard(engine::SceneObject& view, engine::Transform& card);

// A view borrowed from the pool and laid over the card; null when the pool gives none.
template <class View>
View* BorrowCardView(ViewPool& pool, engine::Transform& card) {
  View* view = pool.Borrow<View>();
  if (view) StretchOverCard(view->GetSceneObject(), card);
  return view;
}

// At the card's end: its view and any stray pooled view among its children go back to the pool.
template <class View>
void ReturnCardViews(ViewPool* pool, View* own, engine::SceneObject& card) {
  if (!pool) return;
  if (own) pool->Return(&own->GetSceneObject());
  for (auto* stray : card.GetComponentsInChildren<View>(true))
    if (pool->Owns(&stray->GetSceneObject())) pool->Return(&stray->GetSceneObject());
}

// The pooled card's round, every updateRate seconds: in view it borrows its view, out of view it
// gives it back; its icon loader follows.
template <class Card>
void UpdatePooledCard(Card& card) {
  if (!card.pool) return;
  const float now = engine::Time::GetTime();
  if (now - card.lastUpdate < card.updateRate) return;
  card.lastUpdate = now;
  const bool inside = card.WithinRect();
  if (inside)
    card.InitItemFromPool();
  else
    card.DeleteItemPool(true);
  if (ItemSpriteLoader* loader = card.spriteLoader.Get()) loader->UpdateManually(inside);
}

}  // namespace DuduverudIzeriv
