/*
 * Fills a company row with its name and picture, and destroys the rows of a list.
 */
#include "core/app/CompanyConfigSelection.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/catalog/ItemSpriteLoader.h"

namespace DuduverudIzeriv {

void CompanyConfigSelectionItem::InitItem(const std::string& name, const std::string& /*description*/,
                                          const std::string& iconUrl) {
  // The picture needs both the loader and the icon; without either the row still gets its name.
  if (ItemSpriteLoader* loader = itemSpriteLoader.Get(); loader && icon.Exists())
    loader->Init(engine::ui::RectTransform::Of(GetSceneObject()), iconUrl, icon.Get());
  if (title.Exists()) title->SetText(name);
}

void CompanyConfigSelectionView::ClearItems() {
  // Rows already destroyed elsewhere are skipped, and the list is emptied afterwards so no stale
  // handles remain.
  for (const engine::Handle<CompanyConfigSelectionItem>& item : items)
    if (item.Exists()) engine::Object::Destroy(&item->GetSceneObject());
  items.clear();
}

}  // namespace DuduverudIzeriv
