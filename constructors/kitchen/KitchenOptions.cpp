/*
 * Keeps the settings shared by all modules of one kitchen set and the panel that edits them. A
 * change in the panel goes through its callbacks to KitchenOptions, which stores the value,
 * applies it to the modules already in the set and refreshes the price. Modules attached later
 * receive the stored values through the set's event, and the same values are written into the
 * set's record when it is serialized. The binder puts the options component on the furniture
 * controller's object and, for a new kitchen, opens the panel on it.
 */
#include "constructors/kitchen/KitchenOptions.h"

#include <algorithm>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/Furniture.h"
#include "constructors/cupboard/CupboardUi.h"
#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "furniture/FurnitureController.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/textures/TexturesPanelController.h"
#include "scene/records/ComplexObjectData.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/RightSlotPlacement.h"
#include "ui/toolkit/SizeValueInput.h"

namespace DuduverudIzeriv {

/* OPTIONS */

void KitchenOptions::SetComplexObject(ComplexObject* kitchen, FurnitureController* furnitureController) {
  _kitchen = kitchen;
  _furnitureController = furnitureController;
  // The old subscriptions go before the null check, so passing null unbinds the options, and
  // binding to another set stops the previous one from calling them.
  serialization_.Reset();
  attached_.Reset();
  if (!kitchen) return;
  // The set may outlive this component, so its events hold a handle and do nothing once the
  // options are gone.
  const engine::Handle<KitchenOptions> self(this);
  serialization_ = kitchen->onSerialization.Subscribe([self](Serialization::ComplexObjectData& data) {
    if (const KitchenOptions* options = self.Get()) options->SerializeData(data);
  });
  attached_ = kitchen->onObjectAttached.Subscribe([self](RoomObject* ro) {
    if (const KitchenOptions* options = self.Get()) options->ApplyKitcheOptionsToRoomOBject(ro);
  });
  // Read last, so values saved with the set win over those put into the fields before this call,
  // such as the ApronActive chosen by SetUpNewKitchen. A set without a record keeps the fields as
  // they are.
  if (const Serialization::ComplexObjectData* data = kitchen->CoData()) OnDesrializeData(data);
}

void KitchenOptions::OnDestroy() {
  serialization_.Reset();
  attached_.Reset();
}

void KitchenOptions::OnDesrializeData(const Serialization::ComplexObjectData* data) {
  // A record that never had kitchen options written to it is refused as a whole, and the fields
  // keep their values instead of taking the record's defaults.
  if (!data || !data->kitcheData.serialized) {
    engine::Log::Error("Kitchen data is null");
    return;
  }
  ApronActive = data->kitcheData.apronActive;
  TabletopDepth = data->kitcheData.tabletopDepth;
  TabletopHeight = data->kitcheData.tabletopHeight;
  TabletopPlintActive = data->kitcheData.tabletopPlintActive;
}

void KitchenOptions::SerializeData(Serialization::ComplexObjectData& data) const {
  data.kitcheData = Serialization::KitchenData();
  // OnDesrializeData accepts the block only with this mark.
  data.kitcheData.serialized = true;
  data.kitcheData.tabletopHeight = TabletopHeight;
  data.kitcheData.apronActive = ApronActive;
  data.kitcheData.tabletopPlintActive = TabletopPlintActive;
  data.kitcheData.tabletopDepth = TabletopDepth;
}

// Runs the change on the set's kitchen modules and skips its other objects. The price is refreshed
// once after the loop, not for each module, and also when there is no set.
void KitchenOptions::ApplyToModules(const std::function<void(CompositeGarnitureObject&)>& apply) {
  if (ComplexObject* kitchen = _kitchen.Get())
    for (RoomObject* ro : kitchen->AllObjects())
      if (auto* module = dynamic_cast<CompositeGarnitureObject*>(ro)) apply(*module);
  if (FurnitureController* fc = _furnitureController.Get()) fc->UpdatePrice();
}

void KitchenOptions::SetTabletopHeight(float value) {
  // Stored as well as applied: modules attached afterwards take the value from the field. The
  // three setters below work the same way.
  TabletopHeight = value;
  ApplyToModules([value](CompositeGarnitureObject& m) { m.SetTabletopHeight(value); });
}

void KitchenOptions::SetTabletopDepth(float value) {
  TabletopDepth = value;
  ApplyToModules([value](CompositeGarnitureObject& m) { m.SetTabletopDepth(value); });
}

void KitchenOptions::SetActiveApron(bool active) {
  ApronActive = active;
  ApplyToModules([active](CompositeGarnitureObject& m) { m.SetActiveApron(active); });
}

void KitchenOptions::SetActiveTabletopPlinth(bool active) {
  TabletopPlintActive = active;
  ApplyToModules([active](CompositeGarnitureObject& m) { m.SetActiveTabletopPlinths(active); });
}

// Brings one newly attached object in line with the set; anything but a kitchen module is ignored.
// A height or depth of 0 means that the options do not set it: with a height of 0.04 and a depth
// of 0 the module's tabletop becomes 0.04 thick and keeps its own depth. The price is not
// refreshed here.
void KitchenOptions::ApplyKitcheOptionsToRoomOBject(RoomObject* ro) const {
  auto* module = dynamic_cast<CompositeGarnitureObject*>(ro);
  if (!module) return;
  if (CompositeGarnitureObject::ApronContainerBase* apron = module->Apron()) apron->SetActive(ApronActive);
  if (module->Tabletop() && TabletopHeight != 0) module->Tabletop()->SetHeight(TabletopHeight);
  module->SetActiveTabletopPlinths(TabletopPlintActive);
  if (module->Tabletop() && TabletopDepth != 0) module->Tabletop()->SetDepth(TabletopDepth);
}

// The modules are taken as standing in one run: lengths add up, while height and width are the
// largest found. Tabletops 0.6 and 0.8 long, 0.6 and 0.65 wide, give a length of 1.4 and a width
// of 0.65. Without any tabletop all three are 0, which the panel reads as no depth to show.
Size KitchenOptions::GetTableTopSize() const {
  Size size;
  size.height = size.width = size.length = 0;
  if (ComplexObject* kitchen = _kitchen.Get())
    for (RoomObject* ro : kitchen->AllObjects()) {
      auto* module = dynamic_cast<CompositeGarnitureObject*>(ro);
      if (!module || !module->Tabletop()) continue;
      const CompositeGarnitureObject::TabletopBase& t = *module->Tabletop();
      size.height = std::max(size.height, t.Height());
      size.width = std::max(size.width, t.Width());
      size.length += t.Length();
    }
  return size;
}

// Adds up each tabletop's own area. Multiplying the sizes from GetTableTopSize would count the
// widest tabletop along the whole run: in the example there, 1.4 × 0.65 = 0.91 instead of 0.36 +
// 0.52 = 0.88.
float KitchenOptions::GetTableTopSquare() const {
  float square = 0;
  if (ComplexObject* kitchen = _kitchen.Get())
    for (RoomObject* ro : kitchen->AllObjects())
      if (auto* module = dynamic_cast<CompositeGarnitureObject*>(ro); module && module->Tabletop())
        square += module->Tabletop()->Square();
  return square;
}

std::string KitchenOptions::GetTabletopMaterialName() const {
  std::string texture;
  // Without a furniture controller the name stays empty.
  if (const FurnitureController* fc = _furnitureController.Get()) fc->FindSelectedMaterial("столешница", texture);
  return texture;
}

/* PANEL */

void KitchenOptionsPanel::ResetCallbacks() {
  widthChange_.Reset();
  depthChange_.Reset();
  onSetActiveApron = nullptr;
  onSetActiveTabletopPlinth = nullptr;
}

void KitchenOptionsPanel::SetCallbacks(std::function<void(float)> onChangeTabletopWidth,
                                       std::function<void(float)> onChangeTabletopDepth,
                                       std::function<void(bool)> onSetActiveApronCallback,
                                       std::function<void(bool)> onSetActiveTabletopPlinthCallback) {
  // The former callbacks are dropped first, so a field or callback missing this time leaves
  // nothing of the earlier binding behind.
  ResetCallbacks();
  if (SizeValueInput* w = tabletopWidth.Get(); w && onChangeTabletopWidth)
    widthChange_ = w->onChangeValue.Subscribe(std::move(onChangeTabletopWidth));
  if (SizeValueInput* d = tabletopDepth.Get(); d && onChangeTabletopDepth)
    depthChange_ = d->onChangeValue.Subscribe(std::move(onChangeTabletopDepth));
  onSetActiveApron = std::move(onSetActiveApronCallback);
  onSetActiveTabletopPlinth = std::move(onSetActiveTabletopPlinthCallback);
}

void KitchenOptionsPanel::Show(KitchenOptions* options) {
  _options = options;
  // Dropped before the toggles and fields are filled below. Otherwise showing one kitchen's values
  // could be taken for an edit and sent to the kitchen shown before.
  ResetCallbacks();
  if (!options) {
    Hide();
    return;
  }
  if (apronToggle.Exists()) apronToggle->SetIsOn(options->ApronActive);
  if (tabletopPlinth.Exists()) tabletopPlinth->SetIsOn(options->TabletopPlintActive);
  if (TabletopPanel.Exists()) TabletopPanel->SetActive(options->EditableTabletop);
  if (options->EditableTabletop) {
    if (tabletopWidth.Exists()) tabletopWidth->SetInput(options->TabletopHeight);
    // Remembered so that OnUpdate rewrites the field only when the depth differs from what is on
    // show.
    shownDepth_ = ShownDepth(*options);
    if (SizeValueInput* depth = tabletopDepth.Get()) {
      depth->SetInput(shownDepth_);
      // A set without tabletops yet has no depth to show: the field stays empty, not 0.
      if (shownDepth_ == 0) depth->ShowNoValue();
    }
  }
  // Connected only after the fields are filled, so that filling them does not write back into the
  // options. The handle turns a late edit into nothing once the options are gone.
  const engine::Handle<KitchenOptions> o(options);
  SetCallbacks(
      [o](float v) {
        if (KitchenOptions* k = o.Get()) k->SetTabletopHeight(v);
      },
      [o](float v) {
        if (KitchenOptions* k = o.Get()) k->SetTabletopDepth(v);
      },
      [o](bool v) {
        if (KitchenOptions* k = o.Get()) k->SetActiveApron(v);
      },
      [o](bool v) {
        if (KitchenOptions* k = o.Get()) k->SetActiveTabletopPlinth(v);
      });
  Show();
}

float KitchenOptionsPanel::ShownDepth(const KitchenOptions& options) {
  // No depth of the options (0) leaves each module its own: the depth of the set's tabletops is
  // shown then, not a tabletop 0 deep.
  return options.TabletopDepth != 0 ? options.TabletopDepth : options.GetTableTopSize().width;
}

void KitchenOptionsPanel::OnUpdate() {
  // A set shown before its modules are placed has no tabletops yet: the depth follows the modules
  // placed, moved out or refitted afterwards, and a depth typed in the panel, until it is changed
  // elsewhere. A field being typed in keeps what is typed.
  const KitchenOptions* options = _options.Get();
  SizeValueInput* depth = tabletopDepth.Get();
  // A focused field returns before shownDepth_ is touched, so a depth that changed meanwhile still
  // differs and is shown in the first frame after the focus leaves.
  if (!options || !depth || !options->EditableTabletop || depth->IsFocused()) return;
  const float now = ShownDepth(*options);
  // Exact comparison is enough, as an unchanged set gives the same number each time. A panel
  // opened on an empty set holds 0; when a module with a tabletop 0.6 wide is placed, now is 0.6
  // and the field is filled once.
  if (now == shownDepth_) return;
  shownDepth_ = now;
  if (now == 0)
    depth->ShowNoValue();
  else
    depth->SetInputValue(now);
}

void KitchenOptionsPanel::Show() { TexturesRightSlot::ShowCurrentPanel(GetSceneObject()); }
void KitchenOptionsPanel::Hide() { TexturesRightSlot::HidePanel(GetSceneObject()); }
// Also false while a parent of the panel, such as its canvas, is hidden.
bool KitchenOptionsPanel::IsShown() const { return GetSceneObject().ActiveInHierarchy(); }

KitchenOptionsPanel& CreateKitchenOptionsPanel(engine::SceneObject& canvas) {
  namespace Ui = Cupboard::Ui;
  constexpr float width = 360;
  engine::SceneObject& root = CreateRightSlotPanel(canvas, "KitchenOptionsPanel", width);
  // It opens with the set's side panel down the right edge and stands beside it, its top at the
  // side panel's, as high as its rows: the set's sizes, price and buttons stay seen beside the
  // options. The slot's other panels still take its turn.
  constexpr float height = Ui::kPad + 5 * Ui::kRowHeight + Ui::kPad;
  // The side panel (`BuildSidePanel`): 340 wide, 8 from the right edge.
  constexpr float sidePanelLeft = 8 + 340;
  // Its place is its own, under the camera menu's handle (lower than the company's logo): the
  // slot's placement down the right edge does not move it.
  engine::Object::DestroyImmediate(root.GetComponent<RightSlotPlacement>());
  auto* rect = engine::ui::RectTransform::Of(root);
  rect->SetAnchorMin({1, 1 - kCameraMenuFromTop});
  rect->SetAnchorMax({1, 1 - kCameraMenuFromTop});
  rect->SetPivot({1, 1});
  // The anchors and the pivot are at the right and top, so a negative x moves the panel's right
  // edge to the left: past the side panel's 348 and one gap more.
  rect->SetAnchoredPosition({-sidePanelLeft - Ui::kGap, -kCameraMenuHeight - 8});
  rect->SetSizeDelta({width, height});
  // Its top stays at the side panel's when the handle goes lower.
  root.AddComponent<FollowsCameraMenu>();
  auto* panel = root.AddComponent<KitchenOptionsPanel>();
  Ui::Label(root, "Кухня", Ui::kPad, Ui::kPad, width - 2 * Ui::kPad, 18);
  // The first row holds the title. The two toggles take the next two and the tabletop block the
  // last two, which makes the five rows counted in the height; a new row has to be added there
  // too.
  float y = Ui::kPad + Ui::kRowHeight;
  const engine::Handle<KitchenOptionsPanel> self(panel);
  engine::ui::Toggle& apron = Ui::ToggleRow(root, "Цоколь", y, width);
  // The listener stays for the panel's whole life and calls the panel, which holds the callback of
  // the options now shown. Show can therefore switch kitchens without touching the toggles'
  // listeners.
  apron.onValueChanged.AddPersistentListener([self](bool on) {
    if (KitchenOptionsPanel* p = self.Get()) p->OnSetActiveApron(on);
  });
  panel->apronToggle = &apron;
  engine::ui::Toggle& plinth = Ui::ToggleRow(root, "Плинтус столешницы", y += Ui::kRowHeight, width);
  plinth.onValueChanged.AddPersistentListener([self](bool on) {
    if (KitchenOptionsPanel* p = self.Get()) p->OnSetActiveTabletopPlinth(on);
  });
  panel->tabletopPlinth = &plinth;
  // Both number rows are children of this block and are placed from its top, at 0 and one row
  // down, so Show hides them together when the tabletop is not editable.
  engine::SceneObject& tabletop = Ui::Block(root, "TabletopPanel", y += Ui::kRowHeight, width, 2 * Ui::kRowHeight);
  panel->TabletopPanel = &tabletop;
  panel->tabletopWidth = &Ui::NumberRow(tabletop, "Толщина столешницы", 0, width, false);
  panel->tabletopDepth = &Ui::NumberRow(tabletop, "Глубина столешницы", Ui::kRowHeight, width, false);
  // Hidden until Show is called with options.
  root.SetActive(false);
  return *panel;
}

/* BINDER */

void KitchenOptionsBinder::BindKitchenOptions(ComplexObject& complexObject, FurnitureController& furniture) {
  // An options component already on the object is reused, so binding again moves it to the given
  // set instead of adding a second one that would also answer the events.
  KitchenOptions* options = furniture.GetSceneObject().GetComponent<KitchenOptions>();
  if (!options) options = furniture.GetSceneObject().AddComponent<KitchenOptions>();
  options->SetComplexObject(&complexObject, &furniture);
}

namespace {

// Finds the first group whose name contains the given text, with case taken into account. The
// result points into the item's own list, so it is valid only as long as that list is unchanged;
// no item or no match gives null.
const AditionalPartsGroup* GroupNamed(const Furniture* item, const std::string& part) {
  if (!item) return nullptr;
  for (const AditionalPartsGroup& g : item->additionalParts)
    if (g.name.find(part) != std::string::npos) return &g;
  return nullptr;
}

}  // namespace

void KitchenOptionsBinder::SetUpNewKitchen(ComplexObject& complexObject, FurnitureController& furniture,
                                           const Furniture* item) {
  KitchenOptions* options = furniture.GetSceneObject().GetComponent<KitchenOptions>();
  if (!options) options = furniture.GetSceneObject().AddComponent<KitchenOptions>();
  // The word is cut short so that names with different endings match, as in \"Цоколь\" and
  // \"Цоколи\".
  const AditionalPartsGroup* socle = GroupNamed(item, "Цокол");
  // On when the item has no such group, or when the group's selected part is a real one; off only
  // when the selected part is \"empty\".
  options->ApronActive = !socle || socle->SelectedPart() != "empty";
  // An item with a tabletop group of its own gets its tabletop from there, so the panel's
  // thickness and depth rows are hidden for it.
  options->EditableTabletop = GroupNamed(item, "Столешниц") == nullptr;
  // Bound after the item's choices are set, as a saved record read during the binding must be able
  // to replace them, and before the panel opens, so that it shows the final values.
  options->SetComplexObject(&complexObject, &furniture);
  if (KitchenOptionsPanel* panel = KitchenOptionsPanel::Instance()) panel->Show(options);
}

}  // namespace DuduverudIzeriv
