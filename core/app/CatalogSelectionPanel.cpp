/*
 * Builds a centred grid of catalog cards and reports the user's choice through two events. Show
 * with a list replaces the old cards, lays out the new ones and then activates the panel; a click
 * on a card enables the confirm button and fires onSelectCatalog, and the confirm button fires
 * onConfirmCatalog. The items vector is the shared state: CreateItem fills it, LayOutItems reads
 * it and DestroyItems empties it. The panel does not remember which card was picked, so the
 * listener has to.
 */
#include "core/app/CatalogSelectionPanel.h"

#include <algorithm>

#include "core/app/CatalogSelectionItem.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

void CatalogSelectionPanel::OnStart() {
  if (confirmButton.Exists()) {
    const engine::Handle<CatalogSelectionPanel> self(this);
    confirmButton->onClick.AddListener([self] {
      if (self.Exists()) self->OnConfirn();
    });
  }
}

// Hide deactivates the object and so leads here, which means that reopening the panel takes the
// Show with a list; the plain Show would bring it up without cards.
void CatalogSelectionPanel::OnDisable() { DestroyItems(); }

void CatalogSelectionPanel::DestroyItems() {
  for (const auto& item : items)
    if (item.Exists()) engine::Object::Destroy(&item->GetSceneObject());
  items.clear();
}

void CatalogSelectionPanel::Show(const std::vector<LoadCatalog>& catalogs) {
  DestroyItems();
  for (const LoadCatalog& catalog : catalogs) CreateItem(catalog);
  LayOutItems();
  Show();
  engine::Log::Info("[CatalogSelectionPanel] shown with " + std::to_string(items.size()) + " catalogs");
}

void CatalogSelectionPanel::LayOutItems() {
  // Rows centred in the container, as many cards to a row as the screen's width takes; when the
  // rows would not fit between the top and the confirm button the cards are shown smaller, so that
  // every company stays in view.
  constexpr float kSpacing = 24, kMargin = 24, kFreeHeight = 200;
  const std::size_t n = items.size();
  if (n == 0 || !container.Exists()) return;
  const auto* first = engine::ui::RectTransform::Of(items[0]->GetSceneObject());
  const engine::Vector2 card = first ? first->GetSizeDelta() : engine::Vector2{174, 200};
  const auto* panelRect = engine::ui::RectTransform::Of(GetSceneObject());
  const engine::Rect screen = panelRect ? panelRect->GetRect() : engine::Rect(0, 0, 0, 0);
  const float width = screen.width > 0 ? screen.width : 1280, height = screen.height > 0 ? screen.height : 720;
  float scale = 1;
  std::size_t columns = n;
  for (; scale > 0.3f; scale -= 0.05f) {
    // A row of c cards needs c * card.x + (c - 1) * kSpacing, and solving for c gives this
    // quotient; dividing by the scale converts screen size to the container's units. For 15 cards
    // of 174 by 200 on 1280 by 720, scale 1 gives 6 columns and 3 rows, 648 high against 520 free;
    // the first fit is near 0.8, with 7 columns and 650 free.
    const float fit = (width / scale - 2 * kMargin + kSpacing) / (card.x + kSpacing);
    columns = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(fit, 1.0f)), 1, n);
    const std::size_t rows = (n + columns - 1) / columns;
    if (static_cast<float>(rows) * card.y + static_cast<float>(rows - 1) * kSpacing <= (height - kFreeHeight) / scale) break;
  }
  const std::size_t rows = (n + columns - 1) / columns;
  for (std::size_t i = 0; i < n; ++i) {
    auto* rect = engine::ui::RectTransform::Of(items[i]->GetSceneObject());
    if (!rect) continue;
    const std::size_t row = i / columns, column = i % columns;
    const std::size_t inRow = std::min(columns, n - row * columns);
    // Each row is centred on its own card count: with 15 cards in 7 columns the last row holds one
    // card, which lands at x = 0.
    const float x = (static_cast<float>(column) - (static_cast<float>(inRow) - 1) / 2) * (card.x + kSpacing);
    const float y = ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)) * (card.y + kSpacing);
    rect->SetAnchoredPosition({x, y});
  }
  container->GetTransform().SetLocalScale({scale, scale, 1});
}

void CatalogSelectionPanel::Show() { GetSceneObject().SetActive(true); }
void CatalogSelectionPanel::Hide() { GetSceneObject().SetActive(false); }
bool CatalogSelectionPanel::IsShowen() const { return GetSceneObject().ActiveSelf(); }
void CatalogSelectionPanel::OnConfirn() { onConfirmCatalog.Invoke(); }

void CatalogSelectionPanel::SetConfirmButtonInteractable(bool intercatble) {
  if (confirmButton.Exists()) confirmButton->SetInteractable(intercatble);
}

void CatalogSelectionPanel::CreateItem(const LoadCatalog& loadCatalog) {
  if (!catalogSelectionItemTemplate.Exists() || !container.Exists()) return;
  engine::SceneObject* copy =
      engine::SceneObject::Instantiate(catalogSelectionItemTemplate->GetSceneObject(), &container->GetTransform());
  auto* item = copy ? copy->GetComponent<CatalogSelectionItem>() : nullptr;
  if (!item) return;
  // The object's name carries the catalog's key: OnSelectItem reads it back and passes it to
  // onSelectCatalog, while the card itself is given CatalogName().
  copy->SetName(loadCatalog.name);
  copy->SetActive(true);
  item->Init(loadCatalog.CatalogName(), loadCatalog.description, loadCatalog.IconUrl());
  item->onSelectItem.Add({this, &CatalogSelectionPanel::OnSelectItem});
  items.emplace_back(item);
}

void CatalogSelectionPanel::OnSelectItem(CatalogSelectionItem* item) {
  SetConfirmButtonInteractable(true);
  onSelectCatalog.Invoke(item->GetSceneObject().GetName(), item->GetIconTexture());
}

}  // namespace DuduverudIzeriv
