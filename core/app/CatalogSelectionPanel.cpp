#include "core/app/CatalogSelectionPanel.h"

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

void CatalogSelectionPanel::OnDisable() { DestroyItems(); }

void CatalogSelectionPanel::DestroyItems() {
  for (const auto& item : items)
    if (item.Exists()) engine::Object::Destroy(&item->GetSceneObject());
  items.clear();
}

void CatalogSelectionPanel::Show(const std::vector<LoadCatalog>& catalogs) {
  DestroyItems();
  for (const LoadCatalog& catalog : catalogs) CreateItem(catalog);
  // One row, centred in the container.
  constexpr float kSpacing = 24;
  const float n = static_cast<float>(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto* rect = engine::ui::RectTransform::Of(items[i]->GetSceneObject());
    if (!rect) continue;
    const float width = rect->GetSizeDelta().x;
    rect->SetAnchoredPosition({(static_cast<float>(i) - (n - 1) / 2) * (width + kSpacing), 0});
  }
  Show();
  engine::Log::Info("[CatalogSelectionPanel] shown with " + std::to_string(items.size()) + " catalogs");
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
