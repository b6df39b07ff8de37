/*
 * Lists furniture that can stand in for a given piece, or sensors for an activator, as clickable
 * entries copied from one template. A request makes the panel current, asks FurnitureData for
 * candidates, and a fill then clears the old entries, creates new ones and lays them out. Each
 * entry keeps its candidate with a callback, and a click passes that candidate to one of the
 * panel's replaceable operations: replaceObject, replaceComplexObject or attachSensor. The list
 * has no separate record of its entries; they are found again among the children of the content
 * object by their active state.
 */
#include "ui/catalog/AlternativesPanel.h"

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "furniture/FurnitureController.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

/* ENTRY */

void AlternativeItem::SetElementItem(const FurnitureElement* element, engine::ui::RectTransform*,
                                     std::function<void(const FurnitureElement*)> callback) {
  // The other kind's record and callback are dropped first, since OnSelect tests both callbacks: a
  // reused entry would otherwise also report its earlier furniture.
  furniture = nullptr;
  onSelectFurniture = nullptr;
  if (!element) return;
  Show(const_cast<FurnitureElement*>(element)->GetIconPath(), element->name);
  onSelect = std::move(callback);
  furnitureElement = element;
}

void AlternativeItem::SetItem(const Furniture* item, engine::ui::RectTransform*,
                              std::function<void(const Furniture*)> callback) {
  furnitureElement = nullptr;
  onSelect = nullptr;
  if (!item) return;
  Show(const_cast<Furniture*>(item)->GetIconPath(), item->name);
  onSelectFurniture = std::move(callback);
  furniture = item;
}

// The title is set even without a sprite loader; the icon needs one. When both targets exist,
// image wins over rawImage.
void AlternativeItem::Show(const std::string& path, const std::string& text) {
  GetSceneObject().SetActive(true);
  if (title.Exists()) title->SetText(text);
  if (!itemSpriteLoader.Exists()) return;
  itemSpriteLoader->SetIconTextureSettings();
  auto* root = engine::ui::RectTransform::Of(GetSceneObject());
  if (image.Exists())
    itemSpriteLoader->Init(root, path, image.Get());
  else if (rawImage.Exists())
    itemSpriteLoader->Init(root, path, rawImage.Get());
}

void AlternativeItem::OnSelect() {
  if (onSelect) onSelect(furnitureElement);
  if (onSelectFurniture) onSelectFurniture(furniture);
}

// Points the copy's handles at its own title, images and loader. Without this, filling a new entry
// would write into the template.
void AlternativeItem::OnCloned(const engine::CloneMap& map) {
  title = map.Remap(title);
  image = map.Remap(image);
  rawImage = map.Remap(rawImage);
  itemSpriteLoader = map.Remap(itemSpriteLoader);
}

/* PANEL */

void AlternativesPanel::OnCreate() {
  Singleton::OnCreate();
  const engine::Handle<AlternativesPanel> self(this);
  // Provider receives a function that resolves the handle at each lookup, not a fixed pointer.
  Provider<IAlternativesPanel>::Set([self]() -> IAlternativesPanel* { return self.Get(); });
  // The editor's operations, unless the program sets others.
  replaceObject = [](const Furniture* f) {
    if (RoomTestGUI* editor = RoomTestGUI::Instance()) editor->ReplaceObject(f);
  };
  replaceComplexObject = [](const Furniture* f) {
    if (RoomTestGUI* editor = RoomTestGUI::Instance()) editor->ReplaceComplexObject(f);
  };
  attachSensor = [](const Furniture* f) {
    if (RoomTestGUI* editor = RoomTestGUI::Instance()) editor->AttachSensorToCurrentObject(f);
  };
}

void AlternativesPanel::OnDestroy() {
  // Withdraws the registration just when it still resolves to this panel, so another panel
  // registered in the meantime stays reachable.
  if (Provider<IAlternativesPanel>::Get() == this) Provider<IAlternativesPanel>::Set({});
}

void AlternativesPanel::MakeCurrent() {
  if (showInRightSlot)
    showInRightSlot(*this);
  else
    Show();
}

void AlternativesPanel::ShowAlternativePanelBase(const Furniture* item) {
  // The cast decides between two overloads that differ in lookup and in operation: an element
  // lists its group and is swapped through replaceObject, other furniture lists its alternatives
  // and goes through replaceComplexObject. A null item fails the cast too and ends in the last
  // branch, which shows an empty panel.
  if (const auto* element = dynamic_cast<const FurnitureElement*>(item)) {
    ShowAlternativePanel(element);
  } else if (item) {
    ShowAlternativePanel(item);
  } else {
    MakeCurrent();
    ClearPanel();
  }
}

void AlternativesPanel::ShowAlternativePanel(const FurnitureElement* element) {
  // Made current before filling, so that LayOutEntries normally finds the rows visible and can lay
  // them out at once.
  MakeCurrent();
  FurnitureData* data = FurnitureData::inst();
  // No data, no element and no group all give nullopt, which empties the list instead of leaving
  // the previous furniture's entries.
  auto elements = data && element ? data->GetGroupElements(element) : std::nullopt;
  if (elements)
    FillPanel(*elements);
  else
    ClearPanel();
}

void AlternativesPanel::ShowAlternativePanel(const Furniture* furniture) {
  MakeCurrent();
  FurnitureData* data = FurnitureData::inst();
  auto alternatives = data && furniture ? data->GetAlternatives(const_cast<Furniture*>(furniture)) : std::nullopt;
  if (alternatives)
    FillPanel(*alternatives);
  else
    ClearPanel();
}

void AlternativesPanel::ShowAlternativePanel(const Furniture* furniture,
                                             const std::vector<FurnitureController*>& currentElements) {
  MakeCurrent();
  FurnitureData* data = FurnitureData::inst();
  // A vector of controllers does not convert to a vector of interface pointers, so the pointers
  // are copied one by one. The copy is local, and its address is handed over for the lookup below.
  std::vector<const IPlacedFurniture*> placed(currentElements.begin(), currentElements.end());
  auto alternatives =
      data && furniture ? data->GetAlternatives(const_cast<Furniture*>(furniture), &placed) : std::nullopt;
  if (alternatives)
    FillPanel(*alternatives);
  else
    ClearPanel();
}

void AlternativesPanel::ShowAvailableSensors(const std::vector<IActivator*>& activators) {
  FurnitureData* data = FurnitureData::inst();
  std::vector<Furniture*> candidates = data ? data->GetSensors(&activators) : std::vector<Furniture*>();
  // Only the first activator counts.
  if (!activators.empty()) {
    // Starts empty, so a null first activator or an unset supportsSensor yields no sensors. With
    // candidates A and B and activators X and Y, where X supports A and Y supports B, just A is
    // listed. With no activators at all the candidates stay unfiltered.
    std::vector<Furniture*> kept;
    if (IActivator* activator = activators.front(); activator && supportsSensor)
      for (Furniture* sensor : candidates)
        if (sensor && supportsSensor(*sensor, *activator)) kept.push_back(sensor);
    candidates = std::move(kept);
  }
  MakeCurrent();
  FillPanelWithSensors(candidates);
}

AlternativeItem* AlternativesPanel::NewEntry() {
  if (!alternativeItem.Exists() || !content.Exists()) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(alternativeItem->GetSceneObject(), content.Get());
  copy->GetTransform().SetParent(content.Get(), false);
  // Entries() skips inactive objects, so a copy left inactive would never be found and removed by
  // ClearPanel.
  copy->SetActive(true);
  return copy->GetComponent<AlternativeItem>();
}

void AlternativesPanel::FillPanel(const std::vector<FurnitureElement*>& elements) {
  ClearPanel();
  // The callbacks hold a handle, not this, and check it on each click, because an entry's callback
  // may outlive the panel.
  const engine::Handle<AlternativesPanel> self(this);
  for (const FurnitureElement* element : elements) {
    AlternativeItem* entry = NewEntry();
    if (!entry) return;
    entry->SetElementItem(element, nullptr, [self](const FurnitureElement* chosen) {
      if (self.Exists() && self->replaceObject) self->replaceObject(chosen);
    });
  }
  LayOutEntries();
}

void AlternativesPanel::FillPanel(const std::vector<Furniture*>& furnitures) {
  ClearPanel();
  const engine::Handle<AlternativesPanel> self(this);
  for (const Furniture* item : furnitures) {
    AlternativeItem* entry = NewEntry();
    if (!entry) return;
    entry->SetItem(item, nullptr, [self](const Furniture* chosen) {
      if (self.Exists() && self->replaceComplexObject) self->replaceComplexObject(chosen);
    });
  }
  LayOutEntries();
}

void AlternativesPanel::FillPanelWithSensors(const std::vector<Furniture*>& sensors) {
  ClearPanel();
  const engine::Handle<AlternativesPanel> self(this);
  for (const Furniture* sensor : sensors) {
    AlternativeItem* entry = NewEntry();
    if (!entry) return;
    entry->SetItem(sensor, nullptr, [self](const Furniture* chosen) {
      if (!self.Exists()) return;
      // The sensor is attached before the panel hides and the settings reopen, so the settings
      // come up after the change.
      if (self->attachSensor) self->attachSensor(chosen);
      self->Hide();
      if (self->reopenSettings) self->reopenSettings();
    });
  }
  LayOutEntries();
}

void AlternativesPanel::LayOutEntries() {
  // Each entry in its own row from the moment it is listed: the rows are read (and clicked) at
  // once, not after something else happens to lay the list out.
  if (!content.Exists()) return;
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(content->GetSceneObject());
  if (!rect) return;
  // Tests the whole parent chain, not just the object's own flag: a list inside a hidden parent is
  // marked for later.
  if (rect->GetSceneObject().ActiveInHierarchy())
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  else
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);  // laid out when it shows
}

std::vector<AlternativeItem*> AlternativesPanel::Entries() const {
  std::vector<AlternativeItem*> out;
  if (!content.Exists()) return out;
  // Also while the panel is hidden (a list filled then is cleared by the next fill); the entries
  // cleared are put out of sight at once and go at the end of the frame.
  for (AlternativeItem* entry : content->GetSceneObject().GetComponentsInChildren<AlternativeItem>(true))
    if (!entry->IsDestroyed() && entry->GetSceneObject().ActiveSelf() && &entry->GetSceneObject() != &content->GetSceneObject())
      out.push_back(entry);
  return out;
}

void AlternativesPanel::ClearPanel() {
  for (AlternativeItem* entry : Entries()) {
    // Deactivating first is what takes an entry out of Entries() and out of sight, as destruction
    // waits until the end of the frame. A fill that follows at once therefore sees just its own
    // rows.
    entry->GetSceneObject().SetActive(false);
    engine::Object::Destroy(&entry->GetSceneObject());
  }
}

void AlternativesPanel::Show() {
  if (showHideAnimation.Exists()) {
    GetSceneObject().SetActive(true);
    showHideAnimation->Show();
  } else {
    GetSceneObject().SetActive(true);
  }
}

void AlternativesPanel::Hide() {
  if (showHideAnimation.Exists())
    showHideAnimation->Hide();
  else
    GetSceneObject().SetActive(false);
}

void AlternativesPanel::ShowHide() {
  // With an animation, Hide leaves the object's active flag to it, so the animation's own state is
  // asked instead.
  const bool shown = showHideAnimation.Exists() ? showHideAnimation->IsShown() : GetSceneObject().ActiveSelf();
  if (shown)
    Hide();
  else
    Show();
}

void AlternativesPanel::HideOnClick() {
  if (showPreviousPanel)
    showPreviousPanel();
  else
    Hide();
}

}  // namespace DuduverudIzeriv
