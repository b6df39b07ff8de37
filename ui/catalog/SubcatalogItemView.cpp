/*
 * Writes a sub-catalog's name and item count into two labels; a null one is stored but leaves the
 * labels' old text in place.
 */
#include "ui/catalog/SubcatalogItemView.h"

#include <string>

namespace DuduverudIzeriv {

void SubcatalogItemView::ShowItem(const SubCatalog* shown) {
  subcatalog = shown;
  if (!shown) return;
  if (engine::ui::Text* t = title.Get()) t->SetText(shown->name);
  if (engine::ui::Text* a = amount.Get()) a->SetText(std::to_string(shown->GetAmount()));
}

void SubcatalogItemView::OnCloned(const engine::CloneMap& map) {
  title = map.Remap(title);
  amount = map.Remap(amount);
}

}  // namespace DuduverudIzeriv
