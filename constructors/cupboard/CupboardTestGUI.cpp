/*
 * Runs the wardrobe constructor's screen: opens a wardrobe through CupboardManager, wires the
 * panel to it, keeps the price label current, and saves or closes the result. Opening goes through
 * Init, whose coroutine may wait a frame, or through CreateCupboardInPlan, which works at once;
 * both bind the panel after the manager has its wardrobe, because binding reads its sizes, area
 * and doors. Panel callbacks return to setters here that pass the change to the manager, area or
 * doors. inPlan_ decides whether finishing goes to the host or to saving here, and
 * furnitureToCreate carries a saved wardrobe from closing to placement.
 */
#include "constructors/cupboard/CupboardTestGUI.h"
#include "constructors/cupboard/ICupboardEstimate.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <charconv>

#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardInnerObject.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardMenu.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/ICupboardEditorHost.h"
#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/cupboard/doors/CupboardDoorsPanel.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "content/BundlesLoader.h"
#include "content/IBundleCallback.h"
#include "core/base/Provider.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/IProjectTitle.h"
#include "engine/core/Log.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanManager.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/DragItemController.h"
#include "ui/toolkit/SmallLoader.h"
#include "ui/toolkit/SizeValueInput.h"
#include "constructors/cupboard/CupboardEditedArea.h"

namespace DuduverudIzeriv {

using Cupboard::CupboardArea;
using Cupboard::CupboardInnerObject;
using Cupboard::ObjectAligment;
using Cupboard::Doors::CDCDoorObject;
using Cupboard::Doors::CupboardDoorsConstuctor;
using Cupboard::Doors::DoorInfo;
using cupboard_gui::EditedArea;

namespace {

// A side box of `size`; size 0 hides it.
void SizeSideBox(CupboardArea::AdditionalBox& box, float size) {
  // The box is switched before it is sized, and zero never reaches SetSize: 0.4 gives
  // SetActive(true) then SetSize(0.4), while 0 gives just SetActive(false).
  box.SetActive(size != 0);
  if (size != 0) box.SetSize(size);
}

// Lookup argument for GetCupboardElements in SetCupboardCatalogMenu, not a caption; the menu's
// caption is a separate string there.
const std::string kFillingPath = "Наполнение шкафа";

// May be null when no host is registered, so callers test the result before use.
ICupboardEditorHost* Host() { return Provider<ICupboardEditorHost>::Get(); }

// Drops the fraction toward zero, so 2.9 becomes 2 and -0.5 becomes 0. The panel delivers counts
// as floats while the doors constructor takes whole numbers.
int Truncate(float amount) { return static_cast<int>(std::trunc(amount)); }

// The price label's text: the shortest number that reads back as the same float, in roubles.
std::string PriceText(float price) {
  // to_chars writes no terminating zero, hence the string is built from the range up to end. The
  // output does not depend on the locale, so 1234.5 always shows a point, and 32 characters exceed
  // what the shortest form of a float needs.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, price).ptr;
  return std::string(buffer, end) + " руб.";
}

}  // namespace

// The position of a name is the number SetWallsConfiguration passes to ChangeWallsConfiguration,
// so reordering the list changes which configuration a choice selects. The static is built once
// and the returned reference stays valid.
const std::vector<std::string>& CupboardTestGUI::WallsConfigurationNames() {
  static const std::vector<std::string> names = {"Вдоль стены", "Встроенный", "Левый угол", "Правый угол"};
  return names;
}

// Positions are a contract with SetScole and CurrentScoleIndex: 0 is neither part, 1 the plinth, 2
// the legs, 3 both. Change the three together.
const std::vector<std::string>& CupboardTestGUI::ScoleTypesNames() {
  static const std::vector<std::string> names = {"Нет цоколя", "Цоколь", "Ножки", "Цоколь и ножки"};
  return names;
}

/* LIFECYCLE */

void CupboardTestGUI::OnStart() {
  // References that are already set are kept; the lookups just fill the gaps.
  if (!cam.Exists()) cam = engine::Camera::GetMain();
  if (!cpbManager.Exists()) cpbManager = engine::World::Current().FindObjectOfType<CupboardManager>(true);
  if (!cupboardPanel.Exists()) cupboardPanel = CupboardPanel::inst();
}

void CupboardTestGUI::OnEnable() {
  Subscribe();
  // Without a render system the drag events still work and just the highlight is left out. The
  // callback holds a handle instead of a raw pointer, so a draw that arrives after this object is
  // gone does nothing.
  if (engine::RenderSystem* render = engine::RenderSystem::Current()) {
    const engine::Handle<CupboardTestGUI> self(this);
    render_ = render->OnRenderObject().Subscribe([self](engine::Camera* camera) {
      if (CupboardTestGUI* gui = self.Get()) gui->DrawHighlight(camera);
    });
  }
}

void CupboardTestGUI::OnDisable() {
  Unsubscribe();
  render_.Reset();
}

// Repeats the cleanup of OnDisable. Running both is harmless, because Unsubscribe clears its flags
// on the first pass and finds nothing to remove on the second.
void CupboardTestGUI::OnDestroy() {
  Unsubscribe();
  render_.Reset();
}

void CupboardTestGUI::Subscribe() {
  // The flag keeps a second call from adding the handlers twice, which would handle one drag event
  // two times.
  if (subscribed_) return;
  subscribed_ = true;
  DragItemController& furniture = DragItemController::Furniture();
  DragItemController& elements = DragItemController::Elements();
  furniture.onCurrentItemDragging.Add({this, &CupboardTestGUI::OnDraggingObjectToCreate});
  furniture.onCurrentItemCanceld.Add({this, &CupboardTestGUI::OnCancelDraggingObject});
  furniture.onCurrentItemSetToScene.Add({this, &CupboardTestGUI::OnSetObjectToScene});
  elements.onCurrentItemDragging.Add({this, &CupboardTestGUI::OnDraggingObjectToCreate});
  elements.onCurrentItemCanceld.Add({this, &CupboardTestGUI::OnCancelDraggingObject});
  // A dropped element ends in the cancel handler, unlike dropped furniture, which goes to
  // OnSetObjectToScene. Unsubscribe has to mirror this pairing exactly.
  elements.onCurrentItemSetToScene.Add({this, &CupboardTestGUI::OnCancelDraggingObject});
}

void CupboardTestGUI::Unsubscribe() {
  DragItemController& furniture = DragItemController::Furniture();
  DragItemController& elements = DragItemController::Elements();
  // Two flags are needed because the subscriptions start at different moments: these six handlers
  // come with OnEnable, the begin-drag one with the opening of a wardrobe. Each Remove must name
  // the same object and method as its Add.
  if (subscribed_) {
    subscribed_ = false;
    furniture.onCurrentItemDragging.Remove({this, &CupboardTestGUI::OnDraggingObjectToCreate});
    furniture.onCurrentItemCanceld.Remove({this, &CupboardTestGUI::OnCancelDraggingObject});
    furniture.onCurrentItemSetToScene.Remove({this, &CupboardTestGUI::OnSetObjectToScene});
    elements.onCurrentItemDragging.Remove({this, &CupboardTestGUI::OnDraggingObjectToCreate});
    elements.onCurrentItemCanceld.Remove({this, &CupboardTestGUI::OnCancelDraggingObject});
    elements.onCurrentItemSetToScene.Remove({this, &CupboardTestGUI::OnCancelDraggingObject});
  }
  if (beginDragSubscribed_) {
    beginDragSubscribed_ = false;
    elements.onBeginDrag.Remove({this, &CupboardTestGUI::ResetCurrentPlankObject});
  }
}

void CupboardTestGUI::OnUpdate() {
  // The price is recomputed on each update, so setters that change the wardrobe need not refresh
  // the label themselves.
  CalculatePrice();
  PointerInput();
}

/* OPENING */

void CupboardTestGUI::Init(const Furniture* furniture, bool loadFromJson, const std::string& loadName,
                           bool cupboardInPlan) {
  // Returns without a promise that the wardrobe is ready, since the coroutine can suspend for a
  // frame when an earlier wardrobe has to be cleared.
  StartTask(InitCoroutine(furniture, loadFromJson, loadName, cupboardInPlan));
}

// Starts over from the current item as a new wardrobe outside the plan: the existing one is
// cleared and the size goes back to the catalog item's. With no current item the size step is
// skipped.
void CupboardTestGUI::ReInit() { Init(currentFurniture, false, "", false); }

// loadName is taken by value because the coroutine can suspend and a caller's string may be gone
// by then. furniture stays a plain pointer, so it must remain valid through the wait and
// afterwards, when it is kept as currentFurniture.
engine::Task CupboardTestGUI::InitCoroutine(const Furniture* furniture, bool loadFromJson, std::string loadName,
                                            bool cupboardInPlan) {
  const engine::Handle<CupboardTestGUI> self(this);
  boxObjects.clear();
  currentPlankObject.Reset();
  if (!cpbManager.Exists()) cpbManager = engine::World::Current().FindObjectOfType<CupboardManager>(true);
  CupboardManager* manager = cpbManager.Get();
  if (!manager) {
    engine::Log::Error("CupboardTestGUI: no wardrobe manager in the scene");
    co_return;
  }
  // Clearing is given one frame before the new wardrobe is built. This object or the manager may
  // be destroyed during that frame, so both handles are tested before the members or the manager
  // pointer read earlier are touched again.
  if (manager->GetCupboardArea()) {
    manager->ClearCupboard();
    co_await engine::NextFrame();
    if (!self.Exists() || !cpbManager.Exists()) co_return;
  }
  if (!cupboardInPlan) {
    // A new wardrobe starts at its catalog item's size, the size its card shows.
    if (!loadFromJson && furniture)
      manager->SetNewCupboardSize(furniture->size.width, furniture->size.height, furniture->size.length);
    // A stored wardrobe is looked up by loadName first, then by the item's name. With loadName
    // empty and an item named Oak, the name passed is Oak; with neither, it is an empty string.
    if (!loadFromJson)
      manager->CreateCupboard();
    else
      manager->CreateCupboard(!loadName.empty() ? loadName : (furniture ? furniture->name : std::string()));
  }
  currentFurniture = furniture;
  // Sizes are copied from the manager, not from the item, which may be null here.
  cWidth = manager->width;
  cHeight = manager->height;
  cLength = manager->length;
  BindPanel();
  InitCreateMethods();
  engine::Log::Warning(std::string("InitCoroutine ") + (loadFromJson ? "True" : "False"));
  // Only a new wardrobe gets its catalog identity here; for one loaded from JSON this step is
  // skipped and the manager's ids are left alone. The pair stays 0, 0 if there is no
  // FurnitureData. The manager uses these ids later to find the source item when the wardrobe is
  // placed.
  if (!loadFromJson && furniture) {
    std::pair<int, int> ids{0, 0};
    if (FurnitureData* data = FurnitureData::inst()) ids = data->GetCatalogAndSubcatlogId(furniture);
    // A trace, not a failure: it prints the looked-up pair and then the item's own pair, so the
    // two can be compared.
    engine::Log::Error(std::to_string(ids.first) + " " + std::to_string(ids.second) + " " +
                       std::to_string(furniture->catalogId) + " " + std::to_string(furniture->subcatalogId));
    manager->SetCatalogInfo(ids.first, ids.second, furniture->id);
  }
  // boxObjects was emptied above, so this first figure comes from the area alone. CalculatePrice
  // replaces it on a later update.
  if (CupboardArea* area = manager->GetCupboardArea()) ShowPriceLabel(area->CalculateTotalPrice());
  // The wardrobe can be opened many times during one enabled period; the flag keeps the handler
  // from being added again on each opening.
  if (!beginDragSubscribed_) {
    beginDragSubscribed_ = true;
    DragItemController::Elements().onBeginDrag.Add({this, &CupboardTestGUI::ResetCurrentPlankObject});
  }
  // Assignment replaces the callback of the previous opening, so no removal is needed here.
  if (cupboardPanel.Exists()) cupboardPanel->onShowDoorsPanel = [self] {
    if (self.Exists()) self->ShowDoors();
  };
  // An item named Oak gives Oak_1, and no item gives _1. Outside the plan the same text must go to
  // the project title below, because SaveCupboard reads the name back from there.
  saveName = (furniture ? furniture->name : std::string()) + "_1";
  inPlan_ = cupboardInPlan;
  if (!cupboardInPlan) {
    if (IProjectTitle* title = Provider<IProjectTitle>::Get()) title->SetName(saveName, true);
    BindRoomCover();
  }
  SetCupboardCatalogMenu();
}

engine::SceneObject* CupboardTestGUI::CreateCupboardInPlan(engine::Transform* bakedCpb, const Furniture* furniture,
                                                           const engine::Vector3& position, PlanManager* plan) {
  // Builds the wardrobe under a new scene object that takes the place of the baked one, and
  // returns that object, or null when the manager or the item is missing. Unlike InitCoroutine, it
  // never suspends, so the wardrobe is bound on return.
  boxObjects.clear();
  currentPlankObject.Reset();
  if (!cpbManager.Exists()) cpbManager = engine::World::Current().FindObjectOfType<CupboardManager>(true);
  CupboardManager* manager = cpbManager.Get();
  if (!manager || !furniture) {
    engine::Log::Error("CupboardTestGUI: no wardrobe manager or item to edit");
    return nullptr;
  }
  engine::SceneObject* edit = engine::SceneObject::Create("EditCupboard");
  // Parent and rotation must be read before the baked object is destroyed. The destruction is
  // immediate, so neither this method nor its caller may use bakedCpb afterwards. The position
  // comes from the argument and is set with or without a baked object.
  if (bakedCpb) {
    edit->GetTransform().SetParent(bakedCpb->GetParent(), false);
    edit->GetTransform().SetRotation(bakedCpb->GetRotation());
    engine::Object::DestroyImmediate(&bakedCpb->GetSceneObject());
  }
  edit->GetTransform().SetPosition(position);
  const engine::Handle<CupboardTestGUI> self(this);
  // A stored wardrobe is not forced to the item's size; just a new one starts from it.
  if (!furniture->loadFromJson)
    manager->SetNewCupboardSize(furniture->size.width, furniture->size.height, furniture->size.length);
  manager->CreateCupboard(furniture->name, &edit->GetTransform(), furniture->loadFromJson,
                          [self](const std::vector<CupboardInnerObject*>& created) {
                            if (self.Exists()) self->OnCreateNewPlankObjects(created);
                          });
  // Has to follow CreateCupboard, as it hands over the area the manager holds after building.
  if (plan) plan->SetupCupboardEditor(manager->GetCupboardArea());
  currentFurniture = furniture;
  // For a stored wardrobe the ids flow from the manager to the item, and the catalog item they
  // point to lends its elementsCatalog. For a new one they flow the other way, in the
  // SetCatalogInfo call at the end. The copy is made before SetCupboardCatalogMenu asks for the
  // elements.
  if (furniture->loadFromJson) {
    Furniture* item = Item();
    item->catalogId = manager->catalogId;
    item->subcatalogId = manager->subcatalogId;
    item->id = manager->furnitureId;
    if (FurnitureData* data = FurnitureData::inst())
      if (const Furniture* source = data->GetFurniture(manager->catalogId, manager->subcatalogId, manager->furnitureId))
        item->elementsCatalog = source->elementsCatalog;
  }
  cWidth = manager->width;
  cHeight = manager->height;
  cLength = manager->length;
  BindPanel();
  InitCreateMethods();
  if (CupboardArea* area = manager->GetCupboardArea()) ShowPriceLabel(area->CalculateTotalPrice());
  if (!beginDragSubscribed_) {
    beginDragSubscribed_ = true;
    DragItemController::Elements().onBeginDrag.Add({this, &CupboardTestGUI::ResetCurrentPlankObject});
  }
  if (cupboardPanel.Exists()) cupboardPanel->onShowDoorsPanel = [self] {
    if (self.Exists()) self->ShowDoors();
  };
  SetCupboardCatalogMenu();
  BindRoomCover();
  // A stored wardrobe keeps its name, so Oak stays Oak, while a new one becomes Oak_1.
  saveName = furniture->name + (furniture->loadFromJson ? "" : "_1");
  inPlan_ = true;
  // Checked after CreateCupboard, when the wall configuration of the wardrobe just built can be
  // read; the other configurations get no updater.
  if (manager->coverManager.Exists() &&
      manager->coverManager->CurrentConfiguration() == static_cast<int>(CupboardManager::WallsConfiguration::BuiltIn))
    manager->AddBooleanUpdater(edit);
  if (!furniture->loadFromJson) manager->SetCatalogInfo(furniture->catalogId, furniture->subcatalogId, furniture->id);
  return edit;
}

std::string CupboardTestGUI::GetSlidingSystem() const {
  return currentFurniture ? currentFurniture->currentSlydingSystemName : std::string();
}

// Skips handles whose object is gone and objects without a controller, and takes one controller
// per object, so the result can be shorter than boxObjects. The pointers are for use at once, not
// for keeping across frames.
std::vector<FurnitureController*> CupboardTestGUI::FurnitureObjects() const {
  std::vector<FurnitureController*> result;
  for (const auto& o : boxObjects)
    if (o.Exists())
      if (auto* fc = o->GetSceneObject().GetComponentInChildren<FurnitureController>(true)) result.push_back(fc);
  return result;
}

/* THE PANEL */

void CupboardTestGUI::BindPanel() {
  // Runs on each opening, so it must leave no listener of the previous wardrobe behind: plain
  // callbacks are overwritten, and events are cleared before they are bound. The callbacks capture
  // handles, since the panel can outlive this object or the manager.
  CupboardPanel* panel = cupboardPanel.Get();
  CupboardManager* manager = cpbManager.Get();
  if (!panel || !manager) return;
  const engine::Handle<CupboardTestGUI> self(this);
  const engine::Handle<CupboardManager> m(manager);
  panel->onFinish = [self](bool save) {
    if (self.Exists()) self->FinishEditing(save);
  };
  panel->onEstimate = [self] {
    if (self.Exists()) self->ShowEstimate();
  };
  if (CupboardBodyPanel* body = panel->bodyPanel.Get()) {
    body->SetSize(manager->height, manager->heightRestriction, manager->width, manager->widthRestriction,
                  manager->length, manager->lengthRestriction);
    // Without the removal, reopening would stack listeners and one edit would be applied several
    // times. A missing input is skipped.
    const auto bind = [](SizeValueInput* input, std::function<void(float)> change) {
      if (!input) return;
      input->onValueChangeEvent.RemoveAllListeners();
      input->onValueChangeEvent.AddListener([change = std::move(change)](float v) { change(v); });
    };
    // The three main sizes go straight to the manager, while side boxes, doors and plinth pass
    // through setters of this class.
    bind(body->heightInput.Get(), [m](float v) {
      if (m.Exists()) m->SetHeight(v);
    });
    bind(body->widthInput.Get(), [m](float v) {
      if (m.Exists()) m->SetWidth(v);
    });
    bind(body->lengthInput.Get(), [m](float v) {
      if (m.Exists()) m->SetLength(v);
    });
  }
  panel->SetWallsConfigurationDropdawn(WallsConfigurationNames());
  if (CupboardBodyPanel* body = panel->bodyPanel.Get())
    if (engine::ui::Dropdown* walls = body->wallsConfigurationDropdawn.Get()) {
      walls->onValueChanged.RemoveAllListeners();
      walls->onValueChanged.AddListener([self](int index) {
        if (self.Exists()) self->SetWallsConfiguration(index);
      });
    }
  panel->SetQaudSize(1);
  // Area, doors constructor and back wall are tested one by one, so a missing one leaves out its
  // own material panel and the others are still filled.
  CupboardArea* area = manager->GetCupboardArea();
  CupboardDoorsConstuctor* doors = manager->DoorsConstructor();
  if (doors) panel->SetDoorsBorderMaterial(doors->DoorBorderMaterial());
  if (area) panel->SetWallBoxMaterial(area->WallsMaterial());
  if (doors) panel->SetDoorsMaterial(doors->DoorMaterial());
  if (area && area->Back_Wall()) panel->SetBackWallMaterial(area->Back_Wall()->BackWallMC());
  Cupboard::Doors::CupboardDoorsPanel* doorsPanel = panel->doorsPanel.Get();
  if (doorsPanel && doorsPanel->doors.Exists())
    doorsPanel->doors->SetChangeTextureCallback([self](TextureContainer* texture, const DoorInfo& info) {
      if (self.Exists()) self->SetDoorsSegmentsTexture(texture, info);
    });
  if (doorsPanel)
    doorsPanel->SetDoorsAmount(manager->DoorsCount(), manager->maxDoorsAmount, [self](float amount) {
      if (self.Exists()) self->SetDoorsCount(amount);
    });
  if (CupboardBodyPanel* body = panel->bodyPanel.Get()) {
    if (area) {
      body->SetLeftSize(area->LeftBox()->Size(), 0, 1.5f, [self](float v) {
        if (self.Exists()) self->SetLeftBoxSize(v);
      });
      body->SetRightSize(area->RightBox()->Size(), 0, 1.5f, [self](float v) {
        if (self.Exists()) self->SetRightBoxSize(v);
      });
    }
    // The starting choice is read from the parts themselves, so the dropdown agrees with a
    // wardrobe that already has a plinth or legs.
    body->SetSocleDropdown(ScoleTypesNames(), CurrentScoleIndex(), [self](int type) {
      if (self.Exists()) self->SetScole(type);
    });
  }
  ShowDoorsList();
  // Names keep the order of slidingSystem because the dropdown's index is used directly on that
  // list in SetSlidingSystem. Sorting or filtering here would select a different system. Without
  // an item the list is empty.
  std::vector<std::string> systems;
  if (currentFurniture)
    for (const CupboardSlidingSystem& s : currentFurniture->slidingSystem) systems.push_back(s.name);
  if (doorsPanel)
    doorsPanel->SetSlindingTypeDropdown(systems, [self](int index) {
      if (self.Exists()) self->SetSlidingSystem(index);
    });
  if (CupboardBodyPanel* body = panel->bodyPanel.Get())
    if (engine::ui::Toggle* sides = body->leftRightSides.Get()) {
      sides->onValueChanged.RemoveAllListeners();
      body->SetSidesCallback([self](bool on) {
        if (self.Exists()) self->SetActiveLeftAndRightBoxes(on);
      });
    }
  if (CupboardSettingsPanel* settings = panel->settingsPanel.Get()) {
    settings->onSwitchMetrics = [m](bool on) {
      if (m.Exists()) m->ShowMetrics(on);
    };
    settings->onSwitchShowDoors = [self](bool on) {
      if (self.Exists()) self->SetDoorsActive(on);
    };
  }
}

// Hands the panel the current door objects and the segment range of the current item. It has to
// run again whenever the number of doors changes, which is why SetDoorsCount ends with it.
void CupboardTestGUI::ShowDoorsList() {
  CupboardPanel* panel = cupboardPanel.Get();
  CupboardManager* manager = cpbManager.Get();
  if (!panel || !panel->doorsPanel.Exists() || !manager || !manager->DoorsConstructor()) return;
  const engine::Handle<CupboardTestGUI> self(this);
  const auto [minSegments, maxSegments] = Cupboard::Doors::SlidingSystemRange(Item());
  panel->doorsPanel->SetDoors(
      manager->DoorsConstructor()->Doors(),
      [self](CDCDoorObject* door, int segments, bool allDoors) {
        if (self.Exists()) self->ChangeSegmentsAmount(door, segments, allDoors);
      },
      minSegments, maxSegments);
}

void CupboardTestGUI::BindRoomCover() {
  CupboardPanel* panel = cupboardPanel.Get();
  CupboardManager* manager = cpbManager.Get();
  CupboardSettingsPanel* settings = panel ? panel->settingsPanel.Get() : nullptr;
  if (!settings) return;
  // A missing or disabled cover manager hides the room materials instead of leaving panels tied to
  // an earlier room.
  CupboardCoverManager* cover = manager ? manager->coverManager.Get() : nullptr;
  const bool shown = cover && cover->enableCoverManager;
  settings->SetActiveRoomMaterials(shown);
  if (!shown) return;
  // The panels receive plain pointers while the cover manager keeps ownership, so they must not be
  // used after it is gone.
  settings->SetWallsMaterialPanel(cover->wallsMatC.get());
  settings->SetFloorMaterialPanel(cover->floorMatC.get());
  settings->SetCeilingMaterialPanel(cover->ceilingMatC.get());
}

void CupboardTestGUI::ShowPriceLabel(float price) {
  // Remembered even when there is no panel, because CalculatePrice returns this figure when no
  // area is open.
  lastPrice_ = price;
  if (CupboardPanel* panel = cupboardPanel.Get())
    if (panel->price.Exists()) panel->price->SetText(PriceText(price));
}

// Adds the price of the placed objects to the area's cached price and shows the sum. Objects at
// 1200 and 800 with a cached 15000 give 17000 and the label "17000 руб.". With no area the last
// price is returned and the label stays as it was.
float CupboardTestGUI::CalculatePrice() {
  CupboardManager* manager = cpbManager.Get();
  CupboardArea* area = manager ? manager->GetCupboardArea() : nullptr;
  if (!area) return lastPrice_;
  float price = 0;
  for (FurnitureController* fc : FurnitureObjects()) price += fc->GetPrice(true);
  price += area->CachedPrice();
  ShowPriceLabel(price);
  return price;
}

/* SAVING AND CLOSING */

void CupboardTestGUI::SaveCupboard() {
  CupboardManager* manager = cpbManager.Get();
  // A title edited in the wardrobe mode renames the wardrobe: it is saved, asked about and placed
  // under the one name the user sees.
  if (IProjectTitle* title = Provider<IProjectTitle>::Get(); title && !inPlan_) {
    const std::string shown = title->GetName();
    if (!shown.empty()) saveName = shown;
  }
  // The item takes the name before the manager is tested, so it is renamed even when nothing can
  // be stored. An empty title, or editing in the plan, leaves saveName as it was.
  if (currentFurniture) Item()->SavedName(saveName);
  if (!manager) return;
  // The estimate as it stands now, kept with the wardrobe's record.
  if (ICupboardEstimate* estimate = Provider<ICupboardEstimate>::Get())
    manager->estimateData = estimate->EstimateCupboardJson(*this);
  // Storing comes last so that the record is written with the estimate set just above. A failure
  // is logged but not reported to the caller, and the item keeps its new name.
  if (!manager->SaveCupboardToPlayersPrefs(saveName, true, CupboardManager::kIconSize, CupboardManager::kIconSize))
    engine::Log::Error("The wardrobe " + saveName + " was not stored");
}

void CupboardTestGUI::ShowEstimate() {
  if (ICupboardEstimate* estimate = Provider<ICupboardEstimate>::Get()) estimate->ShowCupboardEstimate(*this);
}

void CupboardTestGUI::CloseCupboardMenu() {
  // With a host, the decision is left to it: the first callback closes and places the wardrobe in
  // the room, the second just closes. Without a host the constructor closes at once and nothing is
  // asked.
  IProjectTitle* title = Provider<IProjectTitle>::Get();
  const std::string name = title ? title->GetName() : saveName;
  const engine::Handle<CupboardTestGUI> self(this);
  ICupboardEditorHost* host = Host();
  if (!host) {
    CloseCupboard();
    return;
  }
  host->SaveBeforeClose(
      name,
      [self] {
        if (self.Exists()) self->CloseCupboardAndCreateInRoom();
      },
      [self] {
        if (self.Exists()) self->CloseCupboard();
      });
}

void CupboardTestGUI::FinishEditing(bool save) {
  // In the plan the host handles both outcomes. Elsewhere, saving stores the wardrobe and leaves
  // the constructor open, and finishing without saving goes through the closing dialog.
  if (inPlan_) {
    if (ICupboardEditorHost* host = Host()) host->EndEditInPlan(save);
    return;
  }
  if (save)
    SaveCupboard();
  else
    CloseCupboardMenu();
}

void CupboardTestGUI::CloseCupboard() {
  // The estimate of the wardrobe that is no longer open goes with the constructor.
  if (ICupboardEstimate* estimate = Provider<ICupboardEstimate>::Get()) estimate->HideCupboardEstimate();
  // The pending item is taken and cleared before the host is called, so it is handed over once and
  // a later close does not place it again. Null means there is nothing to place.
  const Furniture* place = furnitureToCreate;
  furnitureToCreate = nullptr;
  if (ICupboardEditorHost* host = Host()) host->ShowCurrentMode(place);
  if (CupboardMenu* menu = CupboardMenu::inst()) menu->CloseCupboardMenu();
}

void CupboardTestGUI::CloseCupboardAndCreateInRoom() {
  IProjectTitle* title = Provider<IProjectTitle>::Get();
  const std::string name = title ? title->GetName() : saveName;
  // The saver stored the wardrobe under the shown title: the placed item names it. Its id is the
  // position of the name in the stored list, as the list's older items were numbered.
  const std::vector<std::string> names = CupboardManager::JsonSaver().Names();
  const auto at = std::find(names.begin(), names.end(), name);
  // For stored names A and B, the name B gives 1 and an unknown name gives -1. The number is used
  // just in the fallback that creates a fresh item.
  const int id = at == names.end() ? -1 : static_cast<int>(at - names.begin());
  FurnitureData* data = FurnitureData::inst();
  if (data) {
    // The catalog item the wardrobe was made from: the placed wardrobe keeps its identity, so a
    // project that stores it finds the item again when opened.
    const Furniture* source = currentFurniture && !currentFurniture->SavedCatalogName().empty() ? currentFurniture : nullptr;
    if (!source)
      if (const CupboardManager* manager = cpbManager.Get())
        source = data->GetFurniture(manager->catalogId, manager->subcatalogId, manager->furnitureId);
    // The source is the current item if it has a saved catalog name, otherwise the item found by
    // the manager's ids. If neither has such a name, a plain item is created from the name and
    // position. furnitureToCreate must be set before CloseCupboard, which passes it on.
    if (source && !source->SavedCatalogName().empty()) {
      furnitureToCreate = data->CreateSavedCupboard(*source, name);
    } else {
      Furniture* item = data->CreateFurnitureForCupboard(name, id);
      item->SavedName(name);
      furnitureToCreate = item;
    }
  }
  CloseCupboard();
}

/* BODY AND DOORS */

void CupboardTestGUI::SetWallsConfiguration(int index) {
  // The choice is resolved by text, not by raw index, so a panel showing the options in another
  // order still selects the right one. If the panel gives no text, the index is applied to the
  // names here: 2 gives "Левый угол" and so configuration 2. Text outside the list is ignored.
  if (index == -1 || !cpbManager.Exists()) return;
  const std::vector<std::string>& names = WallsConfigurationNames();
  std::string text;
  if (CupboardPanel* panel = cupboardPanel.Get()) text = panel->GetWallsConfigurationDropdawnCurrentItem(index);
  if (text.empty() && index >= 0 && index < static_cast<int>(names.size()))
    text = names[static_cast<std::size_t>(index)];
  const auto found = std::find(names.begin(), names.end(), text);
  if (found == names.end()) return;
  cpbManager->ChangeWallsConfiguration(static_cast<int>(found - names.begin()));
}

// Both parts are switched off first, so the result does not depend on the earlier state: from 3 to
// 1, the legs go off and the plinth comes back. 0 leaves both off, and -1, no selection, changes
// nothing.
void CupboardTestGUI::SetScole(int type) {
  if (type == -1) return;
  SetActiveSocle(false);
  SetActiveLegs(false);
  if (type == 1 || type == 3) SetActiveSocle(true);
  if (type == 2 || type == 3) SetActiveLegs(true);
}

// The inverse of SetScole: plinth and legs active give 3, legs alone 2, plinth alone 1. A part
// that does not exist counts as inactive. The test for both must come first, or 3 would be
// reported as 2.
int CupboardTestGUI::CurrentScoleIndex() const {
  const Cupboard::Legs::CupboardLegsConstructor* socle = cpbManager.Exists() ? cpbManager->Socole() : nullptr;
  if (!socle) return 0;
  const bool cross = socle->Cross_Planks() && socle->Cross_Planks()->IsActive();
  const bool legs = socle->legs() && socle->legs()->IsActive();
  if (cross && legs) return 3;
  if (legs) return 2;
  if (cross) return 1;
  return 0;
}

void CupboardTestGUI::SetActiveSocle(bool active) {
  if (Cupboard::Legs::CupboardLegsConstructor* socle = cpbManager.Exists() ? cpbManager->Socole() : nullptr)
    if (socle->Cross_Planks()) socle->Cross_Planks()->SetActive(active);
}

void CupboardTestGUI::SetActiveLegs(bool active) {
  if (Cupboard::Legs::CupboardLegsConstructor* socle = cpbManager.Exists() ? cpbManager->Socole() : nullptr)
    if (socle->legs()) socle->legs()->SetActive(active);
}

void CupboardTestGUI::SetActiveSocleAndLegs(bool active) {
  SetActiveSocle(active);
  SetActiveLegs(active);
}

void CupboardTestGUI::SetLeftBoxSize(float size) {
  if (CupboardArea* area = EditedArea(cpbManager.Get())) SizeSideBox(*area->LeftBox(), size);
}

void CupboardTestGUI::SetRightBoxSize(float size) {
  if (CupboardArea* area = EditedArea(cpbManager.Get())) SizeSideBox(*area->RightBox(), size);
}

// Changes just whether the boxes are active and passes no size, unlike the two size setters above.
void CupboardTestGUI::SetActiveLeftAndRightBoxes(bool active) {
  CupboardArea* area = EditedArea(cpbManager.Get());
  if (!area) return;
  area->RightBox()->SetActive(active);
  area->LeftBox()->SetActive(active);
}

void CupboardTestGUI::SetDoorsCount(float amount) {
  CupboardDoorsConstuctor* doors = cpbManager.Exists() ? cpbManager->DoorsConstructor() : nullptr;
  if (!doors) return;
  // An amount of 3.7 sets three doors. The list is shown again afterwards so that its rows refer
  // to the doors that now exist.
  doors->SetDoorsCount(Truncate(amount));
  ShowDoorsList();
}

void CupboardTestGUI::SetDoorSegments(float amount) {
  if (CupboardDoorsConstuctor* doors = cpbManager.Exists() ? cpbManager->DoorsConstructor() : nullptr)
    doors->SetDoorsSegmentsCount(Truncate(amount));
}

void CupboardTestGUI::ChangeSegmentsAmount(CDCDoorObject* door, int segments, bool allDoors) {
  CupboardDoorsConstuctor* doors = cpbManager.Exists() ? cpbManager->DoorsConstructor() : nullptr;
  // With allDoors the door argument is ignored and the count goes to each door. If there is no
  // constructor to list them, the single door is changed instead, and a null door leaves
  // everything as it is.
  if (allDoors && doors) {
    for (CDCDoorObject* d : doors->Doors()) d->SetSegmentsCountAndUpdateMaterial(segments);
  } else if (door) {
    door->SetSegmentsCountAndUpdateMaterial(segments);
  }
}

void CupboardTestGUI::SetDoorsSegmentsTexture(TextureContainer* texture, const DoorInfo& info) {
  if (CupboardDoorsConstuctor* doors = cpbManager.Exists() ? cpbManager->DoorsConstructor() : nullptr)
    Cupboard::Doors::ApplyDoorsSegmentsTexture(*doors, texture, info);
}

void CupboardTestGUI::SetSlidingSystem(int index) {
  Furniture* item = Item();
  if (!item || index < 0 || index >= static_cast<int>(item->slidingSystem.size())) return;
  const CupboardSlidingSystem system = item->slidingSystem[static_cast<std::size_t>(index)];
  // Choosing the same system again stops here, before the segment limits and the doors are
  // touched. Systems are told apart by name alone.
  if (system.name == item->currentSlydingSystemName) return;
  item->currentSlydingSystemName = system.name;
  CupboardPanel* panel = cupboardPanel.Get();
  Cupboard::Doors::CupboardDoorsPanel* doorsPanel = panel ? panel->doorsPanel.Get() : nullptr;
  if (doorsPanel && doorsPanel->doors.Exists())
    doorsPanel->doors->SetDoorsSegments(system.minSegmentsAmount, system.maxSegmentsAmount);
  // The segment maximum picks the construction: a maximum of 1 switches to the Korvet system and a
  // maximum of 5 to Dalva. The material panel below uses the same test, so the two conditions must
  // stay alike.
  if (CupboardDoorsConstuctor* doors = cpbManager.Exists() ? cpbManager->DoorsConstructor() : nullptr) {
    if (system.maxSegmentsAmount == 1)
      doors->SetKorvetSystem(true);
    else
      doors->SetDalvaSystem();
  }
  if (doorsPanel) doorsPanel->ShowDoorsMaterial(system.maxSegmentsAmount == 1);
}

void CupboardTestGUI::SetDoorsActive(bool active) {
  if (CupboardArea* area = EditedArea(cpbManager.Get())) area->SetDoorsActive(active);
}

/* THE FILLING CATALOG */

void CupboardTestGUI::SetCupboardCatalogMenu() {
  FurnitureData* data = FurnitureData::inst();
  CupboardMenu* menu = CupboardMenu::inst();
  if (!data || !menu || !currentFurniture) return;
  const std::optional<std::vector<FurnitureElement*>> elements = data->GetCupboardElements(currentFurniture, kFillingPath);
  // No value means the lookup gave no list, and the menu keeps its present items; an empty list is
  // still passed on and replaces them.
  if (!elements) return;
  const engine::Handle<CupboardTestGUI> self(this);
  menu->SetItems(*elements, [self](const FurnitureElement* element) {
    if (self.Exists()) self->CreateObject(element);
  }, "Шкаф");
}

void CupboardTestGUI::InitCreateMethods() {
  // Rebuilt on each opening. The first table maps an element type to a method of this class, the
  // second an element name to a function that makes its primitive.
  createMethods_.clear();
  innerObjectsCreateMethods_.clear();
  createMethods_[ElementType::Attached] = &CupboardTestGUI::CreateAttachedObject;
  createMethods_[ElementType::Box] = &CupboardTestGUI::CreateBoxObject;
  createMethods_[ElementType::Plank] = &CupboardTestGUI::CreatePlankObject;
  createMethods_[ElementType::Pipe] = &CupboardTestGUI::CreatePipeObject;
  createMethods_[ElementType::Hanger] = &CupboardTestGUI::CreateHangerObject;
  const auto plank = [] { return BoxAreaManager::CreateBoxPrimitive("Untagged", 0, nullptr, false); };
  const auto pipe = [] { return BoxAreaManager::CreateCylinderPrimitive("Untagged", 0, nullptr, false); };
  // The names are lookup keys and have to match character for character. Vertical and horizontal
  // variants share one maker, a box for shelves and a cylinder for pipes, so the orientation is
  // not set by these functions.
  innerObjectsCreateMethods_["Вертикальная полка"] = plank;
  innerObjectsCreateMethods_["Горизонтальная полка"] = plank;
  innerObjectsCreateMethods_["Вертикальная труба"] = pipe;
  innerObjectsCreateMethods_["Горизонтальная труба"] = pipe;
}

}  // namespace DuduverudIzeriv
