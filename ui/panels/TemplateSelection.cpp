/*
 * Keeps one template highlighted in a popup and reports the choice. A press on an item finds the
 * popup among its parents and calls SelectTemplateItem(), which moves the highlight and publishes
 * the picture. Confirming through HidePanel() turns the current item into an index and then closes
 * the popup.
 */
#include "ui/panels/TemplateSelection.h"

#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

void TemplateItem::SetHighlight(bool on) {
  if (engine::ui::Graphic* graphic = highLight.Get()) graphic->GetSceneObject().SetActive(on);
}

engine::Object* TemplateItem::GetIconTexture() const {
  const engine::ui::Image* image = icon.Get();
  if (!image || !image->GetSprite()) return nullptr;
  return image->GetSprite()->GetTexture().Get();
}

void TemplateItem::OnPointerDown(engine::ui::PointerEventData& data) {
  (void)data;
  if (auto* selection = GetSceneObject().GetComponentInParent<TemplateSelection>(true)) selection->SelectTemplateItem(this);
}

void TemplateSelection::Show() {
  if (!panel.Exists()) panel = &GetSceneObject();
  GetSceneObject().SetActive(true);
  PopupPanel::Show();
}

void TemplateSelection::Hide() {
  if (!panel.Exists()) panel = &GetSceneObject();
  PopupPanel::Hide();
}

void TemplateSelection::CollectItems() {
  if (collected_) return;
  // Set before collecting and never reset, so items added to the hierarchy later are not picked
  // up.
  collected_ = true;
  items.clear();
  for (TemplateItem* item : GetSceneObject().GetComponentsInChildren<TemplateItem>(true)) items.emplace_back(item);
  if (!items.empty()) SelectTemplateItem(items.front().Get());
}

void TemplateSelection::SelectTemplateItem(TemplateItem* item) {
  // The old highlight goes off before the new one comes on, so selecting the same item twice
  // leaves it lit.
  if (TemplateItem* previous = currentItem.Get()) previous->Hide();
  currentItem = item;
  if (item) item->HighLight();
  if (onUpdateTemplate) onUpdateTemplate(item ? item->GetIconTexture() : nullptr);
}

void TemplateSelection::HidePanel() {
  // Ensures that a confirm before the first frame still has the default selection to report.
  CollectItems();
  int index = static_cast<int>(items.size());
  // With four items and the third one current, the index is 2; with no match it stays 4. The
  // Exists() test keeps an item that is gone, whose Get() is null, from matching an empty
  // selection.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].Get() == currentItem.Get() && currentItem.Exists()) index = static_cast<int>(i);
  if (onSelectTemplate) onSelectTemplate(index);
  Hide();
}

}  // namespace DuduverudIzeriv
