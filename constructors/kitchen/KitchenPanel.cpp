/*
 * Builds the panels of the kitchen mode in code and ties their buttons, toggles and number fields
 * to the kitchen being edited. The Create functions lay the rows out once at computed offsets and
 * connect them through handles to the panel. The two list panels are refilled by Set calls that
 * delete the old rows first. The tabletop panel shows one module at a time instead: its Set calls
 * copy the module's state into the fields, and later edits go straight back to that module.
 */
#include "constructors/kitchen/KitchenPanel.h"

#include "catalog/model/Furniture.h"
#include "catalog/model/FurnitureElement.h"
#include "catalog/model/UpholsteryPreset.h"
#include "constructors/cupboard/CupboardUi.h"
#include "core/base/Provider.h"
#include "editor/IProjectTitle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "furniture/FurnitureController.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/SizeValueInput.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/textures/TexturesPanelController.h"

namespace DuduverudIzeriv {

namespace Ui = Cupboard::Ui;

namespace {

constexpr float kPanelWidth = 360;

// The children are gathered before the first deletion, because deleting one changes the child list
// being walked.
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
  // The `true` makes the title editable. Without a furniture item the present title is set again,
  // just to make it so.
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

// The old rows go before the check for an empty list, so MaterialNames returns nothing after a
// call without presets. The list object is then off until a call brings presets again.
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
    // Each button owns a copy of its preset and of the callback, since a click can come long after
    // `mats` has gone.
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
  // Open all through the kitchen mode; like every panel of the slot it begins under the company's
  // logo while the logo shows.
  engine::SceneObject& root = CreateRightSlotPanel(canvas, "KitchenPanel", kPanelWidth);
  auto* panel = root.AddComponent<KitchenPanel>();
  Ui::Label(root, "Кухня", Ui::kPad, Ui::kPad, kPanelWidth - 2 * Ui::kPad, 18);
  // The buttons keep a handle, so a click after the panel's destruction does nothing. They read
  // onSave and onClose at the click, so both may be set after creation.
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

/* TABLETOP PANEL */

namespace {

void ShowInput(SizeValueInput* input, bool shown) {
  if (input) input->GetSceneObject().SetActive(shown);
}

void ShowToggle(engine::ui::Toggle* toggle, bool shown) {
  if (toggle) toggle->GetSceneObject().SetActive(shown);
}

}  // namespace

// The module is stored before SetApron runs, because SetApron reads it from
// `_compositeGarnitureObject`; in the other order the apron rows would show the previous module.
void TabletopPanel::SetTabletop(CompositeGarnitureObject::TabletopBase* tabletop, CompositeGarnitureObject* module) {
  SetTabletop(tabletop);
  SetCompositeGarnitureObject(module);
  SetApron();
}

// Covers just the rows that depend on a tabletop. SetBaguets and SetApron decide on the cornice
// and apron rows from the module.
void TabletopPanel::SetActiveTabletopSettings(bool active) {
  for (TransformParamsValues* group : {&tabletopTransformX, &tabletopTransformY})
    if (group->group.Exists()) group->group->SetActive(active);
  ShowToggle(tabletopSwitch.Get(), active);
  ShowToggle(tabletopPlinthSwitch.Get(), active);
  ShowInput(tabletopHeght.Get(), active);
}

// The subscriptions to the previous tabletop are dropped first, even for null, so an overhang edit
// can no longer reach it. Null, or a tabletop without a scene object, hides these rows and binds
// nothing.
void TabletopPanel::SetTabletop(CompositeGarnitureObject::TabletopBase* tabletop) {
  for (engine::Subscription& s : overhangs_) s.Reset();
  _tabletop = tabletop;
  if (!tabletop || !tabletop->GO()) {
    SetActiveTabletopSettings(false);
    return;
  }
  SetActiveTabletopSettings(true);
  using T = CompositeGarnitureObject::TabletopBase;
  // `tabletop` is a raw pointer, so the listeners test a handle to its scene object before they
  // use it; once that object is gone an edit is ignored.
  const engine::Handle<engine::SceneObject> alive(tabletop->GO());
  auto bind = [&](SizeValueInput* input, float value, void (T::*set)(float), engine::Subscription& slot) {
    if (!input) return;
    // The field is filled before it is subscribed, so showing the current value is not written
    // back to the tabletop through this listener.
    input->SetInput(value);
    slot = input->onChangeValue.Subscribe([tabletop, alive, set](float v) {
      if (alive.Exists()) (tabletop->*set)(v);
    });
  };
  // The order must match the labels in CreateTabletopPanel: x is right and y left in the first
  // group, x is forward and y back in the second.
  bind(tabletopTransformX.x.Get(), tabletop->RightOverhang(), &T::SetRightOverhang, overhangs_[0]);
  bind(tabletopTransformX.y.Get(), tabletop->LeftOverhang(), &T::SetLeftOverhang, overhangs_[1]);
  bind(tabletopTransformY.x.Get(), tabletop->ForwardOverhang(), &T::SetForwardOverhang, overhangs_[2]);
  bind(tabletopTransformY.y.Get(), tabletop->BackOverhang(), &T::SetBackOverhang, overhangs_[3]);
  // Set without notifying, otherwise showing the state would run SetActiveTabletop as if the user
  // had clicked.
  if (tabletopSwitch.Exists()) tabletopSwitch->SetIsOnWithoutNotify(tabletop->IsShown());
  if (tabletopHeght.Exists()) tabletopHeght->SetInput(tabletop->Height());
}

void TabletopPanel::SetCompositeGarnitureObject(CompositeGarnitureObject* module) {
  _compositeGarnitureObject = module;
  if (!module) return;
  if (tabletopPlinthSwitch.Exists()) tabletopPlinthSwitch->SetIsOnWithoutNotify(module->IsTabletopPlinthActive());
  SetBaguets(module->HaveTopBaguets(), module->CenterTopBaguet(), module->LeftTopBaguet(), module->RightTopBaguet());
}

void TabletopPanel::SetBaguets(bool haveBaguets, engine::SceneObject* center, engine::SceneObject* left,
                               engine::SceneObject* right) {
  const std::pair<engine::ui::Toggle*, engine::SceneObject*> rows[] = {
      {centerTopBaguetSwitch.Get(), center}, {leftTopBaguetSwitch.Get(), left}, {rightTopBaguetSwitch.Get(), right}};
  for (const auto& [toggle, piece] : rows) {
    if (!toggle) continue;
    // A row appears when the module has cornices and this piece exists: with `haveBaguets` true
    // and just the left piece given, only the left row is shown, ticked if that piece is active.
    ShowToggle(toggle, haveBaguets && piece);
    toggle->SetIsOnWithoutNotify(piece && piece->ActiveSelf());
  }
}

void TabletopPanel::SetApron() {
  CompositeGarnitureObject* module = _compositeGarnitureObject.Get();
  CompositeGarnitureObject::ApronContainerBase* apron = module ? module->Apron() : nullptr;
  if (engine::ui::Toggle* toggle = appronSwitch.Get()) {
    ShowToggle(toggle, apron && apron->ApronGo());
    toggle->SetIsOnWithoutNotify(module && module->IsApronActive());
  }
  if (SizeValueInput* height = apronHeght.Get()) {
    // The height can be edited if the apron itself allows it, or if the module has furniture and a
    // custom size. Otherwise, or with no apron object to show, the field is hidden.
    const FurnitureController* fc = module ? module->ModuleFurniture() : nullptr;
    const bool customSize = module && fc && module->IsCustomSize();
    if (apron && (apron->m_bEditable || customSize)) {
      ShowInput(height, apron->ApronGo() != nullptr);
      height->SetInput(apron->Height());
    } else {
      ShowInput(height, false);
    }
  }
}

void TabletopPanel::SetActiveTabletop(bool active) {
  // `_tabletop` is a raw pointer, so it is followed only while the module handle still exists.
  if (_tabletop && _compositeGarnitureObject.Exists() && _tabletop->GO()) _tabletop->GO()->SetActive(active);
}

void TabletopPanel::SetActiveApron(bool active) {
  // This and the setters below look the module up on each call, so a toggle left on screen after
  // the module's destruction does nothing.
  if (CompositeGarnitureObject* m = _compositeGarnitureObject.Get()) m->SetActiveApron(active);
}
void TabletopPanel::SetActiveTabletopPlinth(bool active) {
  if (CompositeGarnitureObject* m = _compositeGarnitureObject.Get()) m->SetActiveTabletopPlinths(active);
}
void TabletopPanel::SetActiveCenterTopBaguete(bool active) {
  if (CompositeGarnitureObject* m = _compositeGarnitureObject.Get()) m->SetActiveTopCenterBaguet(active);
}
void TabletopPanel::SetActiveLeftTopBaguete(bool active) {
  if (CompositeGarnitureObject* m = _compositeGarnitureObject.Get()) m->SetActiveTopLeftBaguet(active);
}
void TabletopPanel::SetActiveRightTopBaguete(bool active) {
  if (CompositeGarnitureObject* m = _compositeGarnitureObject.Get()) m->SetActiveTopRightBaguet(active);
}
void TabletopPanel::SetTabletopHeight(float value) {
  if (CompositeGarnitureObject* m = _compositeGarnitureObject.Get()) m->SetTabletopHeight(value);
}
void TabletopPanel::SetApronHeight(float height) {
  // The field is filled from the apron's Height, but an edit goes to the module's
  // SetApronAndLegsHeight, not to the apron alone.
  if (CompositeGarnitureObject* m = _compositeGarnitureObject.Get()) m->SetApronAndLegsHeight(height);
}
void TabletopPanel::Show() { GetSceneObject().SetActive(true); }
void TabletopPanel::Hide() { GetSceneObject().SetActive(false); }

// Stacks the rows with a running `y`: four overhang fields and eight rows of toggles and numbers
// fill the block of 12 * kRowHeight, the last one starting at 11 * kRowHeight. A further row needs
// a taller block.
TabletopPanel& CreateTabletopPanel(engine::SceneObject& parent) {
  engine::SceneObject& root = Ui::Block(parent, "TabletopPanel", 0, kPanelWidth, 12 * Ui::kRowHeight);
  auto* panel = root.AddComponent<TabletopPanel>();
  const engine::Handle<TabletopPanel> self(panel);
  float y = 0;
  // Both fields are placed relative to their own block, so the second is at kRowHeight whatever
  // `y` is. They get no listener here, because SetTabletop subscribes them anew for each tabletop.
  auto pair = [&](TabletopPanel::TransformParamsValues& group, const char* name, const char* first, const char* second) {
    engine::SceneObject& block = Ui::Block(root, name, y, kPanelWidth, 2 * Ui::kRowHeight);
    group.group = &block;
    group.x = &Ui::NumberRow(block, first, 0, kPanelWidth, false);
    group.y = &Ui::NumberRow(block, second, Ui::kRowHeight, kPanelWidth, false);
    y += 2 * Ui::kRowHeight;
  };
  pair(panel->tabletopTransformX, "TabletopX", "Свес справа", "Свес слева");
  pair(panel->tabletopTransformY, "TabletopY", "Свес спереди", "Свес сзади");
  // The listener captures the handle and the member pointer by value, since this function's locals
  // are gone when the toggle is used.
  auto toggle = [&](const char* label, void (TabletopPanel::*set)(bool)) {
    engine::ui::Toggle& t = Ui::ToggleRow(root, label, y, kPanelWidth);
    t.onValueChanged.AddPersistentListener([self, set](bool on) {
      if (TabletopPanel* p = self.Get()) (p->*set)(on);
    });
    y += Ui::kRowHeight;
    return &t;
  };
  panel->tabletopSwitch = toggle("Столешница", &TabletopPanel::SetActiveTabletop);
  panel->tabletopHeght = &Ui::NumberRow(root, "Толщина столешницы", y, kPanelWidth, false);
  // Added once: the listener goes through the panel to whichever module is current, so it needs no
  // rebinding when the selection changes.
  panel->tabletopHeght->onChangeValue.Add([self](float v) {
    if (TabletopPanel* p = self.Get()) p->SetTabletopHeight(v);
  });
  y += Ui::kRowHeight;
  panel->tabletopPlinthSwitch = toggle("Плинтус столешницы", &TabletopPanel::SetActiveTabletopPlinth);
  panel->centerTopBaguetSwitch = toggle("Карниз по центру", &TabletopPanel::SetActiveCenterTopBaguete);
  panel->leftTopBaguetSwitch = toggle("Карниз слева", &TabletopPanel::SetActiveLeftTopBaguete);
  panel->rightTopBaguetSwitch = toggle("Карниз справа", &TabletopPanel::SetActiveRightTopBaguete);
  panel->appronSwitch = toggle("Цоколь", &TabletopPanel::SetActiveApron);
  panel->apronHeght = &Ui::NumberRow(root, "Высота цоколя", y, kPanelWidth, false);
  panel->apronHeght->onChangeValue.Add([self](float v) {
    if (TabletopPanel* p = self.Get()) p->SetApronHeight(v);
  });
  return *panel;
}

/* KITCHEN MENU */

namespace {

// The menu's top left: a margin right of the catalog column, under the top bar's two rows. The
// column shows the set's element cards while the menu is open, so the menu stands beside it over
// the room's view, clear of the cards and of the panels down the right edge.
constexpr engine::Vector2 kMenuPlace{2 * kCatalogColumnMargin + kCatalogColumnWidth, kTopBarHeight};
const engine::Color kMenuBackground(0.95f, 0.95f, 0.96f, 1);

// The menu's height with `rows` module rows: the title, the way back and the rows.
float MenuHeight(int rows) {
  // Has to agree with the offsets in CreateKitchenMenu, where the list begins at kPad + 2 *
  // kRowHeight + kGap. Three modules give 2 * kPad + 5 * kRowHeight + kGap.
  return Ui::kPad + 2 * Ui::kRowHeight + Ui::kGap + static_cast<float>(rows) * Ui::kRowHeight + Ui::kPad;
}

}  // namespace

// Opens the menu as well as filling it. Null elements leave no gap: {a, null, b} gives two
// buttons, at 0 and kRowHeight. The buttons keep the raw element pointers, so the elements must
// outlive the rows.
void KitchenMenu::SetItems(const std::vector<FurnitureElement*>& items, std::function<void(FurnitureElement*)> onSelect) {
  engine::SceneObject* list = itemsPanel.Get();
  GetSceneObject().SetActive(true);
  if (title.Exists()) title->SetText("Кухня");
  if (returnToRoomButton.Exists()) returnToRoomButton->SetActive(true);
  if (!list) return;
  ClearChildren(list);
  list->SetActive(true);
  float y = 0;
  int rows = 0;
  for (FurnitureElement* element : items) {
    if (!element) continue;
    Ui::ButtonRow(*list, element->name, y, kPanelWidth, [element, onSelect] {
      if (onSelect) onSelect(element);
    });
    y += Ui::kRowHeight;
    ++rows;
  }
  // The panel as tall as its rows.
  if (auto* rect = engine::ui::RectTransform::Of(GetSceneObject())) rect->SetSizeDelta({kPanelWidth, MenuHeight(rows)});
  if (auto* rect = engine::ui::RectTransform::Of(*list)) rect->SetSizeDelta({kPanelWidth, y});
}

// The buttons are hidden, not deleted, so Items still returns them until the next SetItems.
void KitchenMenu::CloseKitchendMenu() {
  if (itemsPanel.Exists()) itemsPanel->SetActive(false);
  if (returnToRoomButton.Exists()) returnToRoomButton->SetActive(false);
  GetSceneObject().SetActive(false);
}

bool KitchenMenu::IsOpen() const { return GetSceneObject().ActiveInHierarchy() && itemsPanel.Exists() && itemsPanel->ActiveSelf(); }

std::vector<engine::SceneObject*> KitchenMenu::Items() const { return ChildrenOf(itemsPanel.Get()); }

KitchenMenu& CreateKitchenMenu(engine::SceneObject& canvas) {
  // Beside the catalog column, under the top bar's two rows, on a plain panel of its own: the
  // room's view under it does not show through between its rows.
  engine::SceneObject& root = engine::ui::CreateUIObject("KitchenMenu", &canvas.GetTransform());
  // Sized for no modules at first; SetItems stretches it to its rows.
  Ui::PlaceTopLeft(root, kMenuPlace, {kPanelWidth, MenuHeight(0)});
  root.AddComponent<engine::ui::Image>()->SetColor(kMenuBackground);
  auto* menu = root.AddComponent<KitchenMenu>();
  menu->title = &Ui::Label(root, "Кухня", Ui::kPad, Ui::kPad, kPanelWidth - 2 * Ui::kPad, 18);
  const engine::Handle<KitchenMenu> self(menu);
  menu->returnToRoomButton = &Ui::ButtonRow(root, "Вернуться в комнату", Ui::kPad + Ui::kRowHeight, kPanelWidth, [self] {
    if (self.Exists() && self->onReturnToRoom) self->onReturnToRoom();
  });
  menu->itemsPanel = &Ui::Block(root, "Items", Ui::kPad + 2 * Ui::kRowHeight + Ui::kGap, kPanelWidth, 0);
  root.SetActive(false);
  return *menu;
}

}  // namespace DuduverudIzeriv
