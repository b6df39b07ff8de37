#include "constructors/kitchen/KitchenPanel.h"

#include "catalog/model/Furniture.h"
#include "catalog/model/FurnitureElement.h"
#include "catalog/model/UpholsteryPreset.h"
#include "constructors/cupboard/CupboardUi.h"
#include "core/base/Provider.h"
#include "editor/IProjectTitle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/textures/TexturesPanelController.h"

namespace DuduverudIzeriv {

namespace Ui = Cupboard::Ui;

namespace {

constexpr float kPanelWidth = 360;

void ClearChildren(engine::SceneObject* root) {
  if (!root) return;
  std::vector<engine::SceneObject*> children;
  for (engine::Transform* t : root->GetTransform().Children()) children.push_back(&t->GetSceneObject());
  for (engine::SceneObject* c : children) engine::Object::DestroyImmediate(c);
}

std::vector<engine::SceneObject*> ChildrenOf(engine::SceneObject* root) {
  std::vector<engine::SceneObject*> out;
  if (root)
    for (engine::Transform* t : root->GetTransform().Children()) out.push_back(&t->GetSceneObject());
  return out;
}

}  // namespace

/* KITCHEN PANEL */

void KitchenPanel::ShowKitchenMenu(const Furniture* fur) {
  TexturesRightSlot::ShowCurrentPanel(GetSceneObject());
  if (IProjectTitle* t = Provider<IProjectTitle>::Get()) t->SetName(fur ? fur->name : t->GetName(), true);
}

void KitchenPanel::ShowKitchenMenu() {
  TexturesRightSlot::ShowCurrentPanel(GetSceneObject());
  if (IProjectTitle* t = Provider<IProjectTitle>::Get()) t->SetName(t->GetName(), true);
}

void KitchenPanel::ShowMenu() {
  if (GetSceneObject().ActiveSelf())
    Hide();
  else
    TexturesRightSlot::ShowCurrentPanel(GetSceneObject());
}

void KitchenPanel::SetMaterialsPanel(const std::vector<Presets::UpholsteryPreset>* mats,
                                     std::function<void(const Presets::UpholsteryPreset&)> onSelectMaterial) {
  engine::SceneObject* list = materials.Get();
  if (!list) return;
  ClearChildren(list);
  if (!mats || mats->empty()) {
    list->SetActive(false);
    return;
  }
  list->SetActive(true);
  float y = 0;
  for (const Presets::UpholsteryPreset& preset : *mats) {
    const Presets::UpholsteryPreset copy = preset;
    Ui::ButtonRow(*list, preset.presetName, y, kPanelWidth, [copy, onSelectMaterial] {
      if (onSelectMaterial) onSelectMaterial(copy);
    });
    y += Ui::kRowHeight;
  }
}

std::vector<std::string> KitchenPanel::MaterialNames() const {
  std::vector<std::string> names;
  for (engine::SceneObject* row : ChildrenOf(materials.Get()))
    if (auto* text = row->GetComponentInChildren<engine::ui::Text>(true)) names.push_back(text->GetText());
  return names;
}

void KitchenPanel::Show() { GetSceneObject().SetActive(true); }
void KitchenPanel::Hide() { GetSceneObject().SetActive(false); }
void KitchenPanel::ShowHide() { GetSceneObject().SetActive(!GetSceneObject().ActiveSelf()); }
bool KitchenPanel::IsShown() const { return GetSceneObject().ActiveInHierarchy(); }
engine::ui::RectTransform* KitchenPanel::GetRectTransform() const { return engine::ui::RectTransform::Of(GetSceneObject()); }

KitchenPanel& CreateKitchenPanel(engine::SceneObject& canvas) {
  engine::SceneObject& root = CreateRightSlotPanel(canvas, "KitchenPanel", kPanelWidth);
  auto* panel = root.AddComponent<KitchenPanel>();
  Ui::Label(root, "Кухня", Ui::kPad, Ui::kPad, kPanelWidth - 2 * Ui::kPad, 18);
  const engine::Handle<KitchenPanel> self(panel);
  Ui::ButtonRow(root, "Сохранить", Ui::kPad + Ui::kRowHeight, kPanelWidth, [self] {
    if (self.Exists() && self->onSave) self->onSave();
  });
  Ui::ButtonRow(root, "Закрыть", Ui::kPad + 2 * Ui::kRowHeight, kPanelWidth, [self] {
    if (self.Exists() && self->onClose) self->onClose();
  });
  Ui::Label(root, "Материалы", Ui::kPad, Ui::kPad + 3 * Ui::kRowHeight, kPanelWidth - 2 * Ui::kPad, 16);
  panel->materials = &Ui::Block(root, "Materials", Ui::kPad + 4 * Ui::kRowHeight, kPanelWidth, 600);
  root.SetActive(false);
  return *panel;
}

/* KITCHEN MENU */

void KitchenMenu::SetItems(const std::vector<FurnitureElement*>& items, std::function<void(FurnitureElement*)> onSelect) {
  engine::SceneObject* list = itemsPanel.Get();
  GetSceneObject().SetActive(true);
  if (title.Exists()) title->SetText("Кухня");
  if (returnToRoomButton.Exists()) returnToRoomButton->SetActive(true);
  if (!list) return;
  ClearChildren(list);
  list->SetActive(true);
  float y = 0;
  for (FurnitureElement* element : items) {
    if (!element) continue;
    Ui::ButtonRow(*list, element->name, y, kPanelWidth, [element, onSelect] {
      if (onSelect) onSelect(element);
    });
    y += Ui::kRowHeight;
  }
}

void KitchenMenu::CloseKitchendMenu() {
  if (itemsPanel.Exists()) itemsPanel->SetActive(false);
  if (returnToRoomButton.Exists()) returnToRoomButton->SetActive(false);
  GetSceneObject().SetActive(false);
}

bool KitchenMenu::IsOpen() const { return GetSceneObject().ActiveInHierarchy() && itemsPanel.Exists() && itemsPanel->ActiveSelf(); }

std::vector<engine::SceneObject*> KitchenMenu::Items() const { return ChildrenOf(itemsPanel.Get()); }

KitchenMenu& CreateKitchenMenu(engine::SceneObject& canvas) {
  engine::SceneObject& root = engine::ui::CreateUIObject("KitchenMenu", &canvas.GetTransform());
  Ui::PlaceTopLeft(root, {0, 60}, {kPanelWidth, 900});
  auto* menu = root.AddComponent<KitchenMenu>();
  menu->title = &Ui::Label(root, "Кухня", Ui::kPad, Ui::kPad, kPanelWidth - 2 * Ui::kPad, 18);
  const engine::Handle<KitchenMenu> self(menu);
  menu->returnToRoomButton = &Ui::ButtonRow(root, "Вернуться в комнату", Ui::kPad + Ui::kRowHeight, kPanelWidth, [self] {
    if (self.Exists() && self->onReturnToRoom) self->onReturnToRoom();
  });
  menu->itemsPanel = &Ui::Block(root, "Items", Ui::kPad + 2 * Ui::kRowHeight + Ui::kGap, kPanelWidth, 800);
  root.SetActive(false);
  return *menu;
}

}  // namespace DuduverudIzeriv
