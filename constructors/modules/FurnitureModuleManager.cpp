/*
 * Runs the editing of one kitchen module: inner objects are made from catalog elements, the one
 * being placed is held in currentObject, and pointer work is left to the input component. Show
 * binds an area with its catalog record and controller and takes a snapshot; afterwards Save drops
 * that snapshot, or RestoreShownState reads it back. A menu choice or a dragged card reaches
 * CreateObject, whose coroutine finds a create method by the element's name and then gives the new
 * object its controller and size. The drag handlers keep a new object hidden until the pointer is
 * inside the module.
 */
#include "constructors/modules/FurnitureModuleManager.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardMenu.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "constructors/modules/FMFacadeObject.h"
#include "constructors/modules/FMPlanks.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "constructors/modules/FurnitureModuleInput.h"
#include "constructors/modules/FurnitureModuleMenu.h"
#include "constructors/modules/FurnitureModulePrefabs.h"
#include "constructors/modules/ModuleCirclePointer.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanManager.h"
#include "scene/RecordCreation.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/records/RoomObjectKindsData.h"
#include "scene/room/FacadeObject.h"
#include "scene/room/RoomArea.h"
#include "scene/materials/FurnitureMaterialContainers.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/DragItemController.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv::Module {

namespace {

using ObjectAligment = FMInnerObject::ObjectAligment;
using Legs = Cupboard::Legs::CupboardLegsConstructor;

// A function-local static is built on first use, so it does not depend on the order of static
// initialisation. Holding a handle lets Inst test whether the manager still exists.
engine::Handle<FurnitureModuleManager>& Stored() {
  static engine::Handle<FurnitureModuleManager> instance;
  return instance;
}

// Catalog records the constructor makes for its own objects (a facade's "Фасад", an object
// without an element); they live as long as the program, like the registry's.
std::vector<std::unique_ptr<Furniture>>& OwnItems() {
  // The vector holds unique_ptr, so growing it moves only the pointers and the Furniture addresses
  // already handed out by NewItem stay valid.
  static std::vector<std::unique_ptr<Furniture>> items;
  return items;
}

// The returned pointer is borrowed; the list keeps ownership. Each call appends a fresh record, so
// two objects set up here do not share a name or a size type.
Furniture* NewItem(std::string name, SizeType type) {
  auto item = std::make_unique<Furniture>();
  item->name = std::move(name);
  item->size.typeId = type;
  OwnItems().push_back(std::move(item));
  return OwnItems().back().get();
}

engine::SceneObject* Cube() { return UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube); }

// GetAndInstantiatePrefab passes on null when it gets no instance; the cube then stands in, so a
// create method can go on without a template.
engine::SceneObject* InstanceOrCube(const std::string& key) {
  if (engine::SceneObject* go = FurnitureModuleManager::GetAndInstantiatePrefab(key)) return go;
  return Cube();
}

}  // namespace

FurnitureModuleManager::FurnitureModuleManager() = default;
FurnitureModuleManager::~FurnitureModuleManager() = default;

// The world is searched only while the stored handle has no live target, for example before
// OnCreate has run. The result is null when there is no world or it holds no manager, so callers
// must test it.
FurnitureModuleManager* FurnitureModuleManager::Inst() {
  if (!Stored().Exists())
    if (engine::World* world = engine::World::CurrentOrNull())
      Stored() = world->FindObjectOfType<FurnitureModuleManager>(true);
  return Stored().Get();
}

// The cast gives null for a component of another type as well as for a null pointer, so callers
// need only one null test.
FurnitureModuleArea* FurnitureModuleManager::ModuleArea() const {
  return dynamic_cast<FurnitureModuleArea*>(furnModuleArea_.Get());
}

// Built on the first call and reused afterwards, so it also works for a caller that comes before
// OnCreate.
PlayersPrefsJSONSaver& FurnitureModuleManager::ModulesSaver() {
  if (!m_modulesSaver) m_modulesSaver = std::make_unique<PlayersPrefsJSONSaver>("Modules", false);
  return *m_modulesSaver;
}

engine::Camera* FurnitureModuleManager::Camera() const { return cam.Exists() ? cam.Get() : engine::Camera::GetMain(); }

/* LIFECYCLE */

void FurnitureModuleManager::OnCreate() {
  // Set before the base class step, so that Inst already answers with this manager while that step
  // runs.
  Stored() = this;
  BoxAreaManager::OnCreate();
  // The returned reference is ignored; the call is made to build the store early.
  ModulesSaver();
  FillPrefabsTable();
}

void FurnitureModuleManager::OnStart() {
  // CreateArea keeps an area that is already bound, so a module passed to Show before this step is
  // not replaced.
  CreateArea();
  if (FurnitureModuleInput* input = furnitureModuleInput.Get(); input && !inputSubscribed_) {
    // The flag stops a second start from adding the same handlers twice, and tells OnDestroy
    // whether there is anything to remove.
    inputSubscribed_ = true;
    input->onSelectInnerObject.Add({this, &FurnitureModuleManager::OnSelectCurrentObject});
    input->onMoveInnerObject.Add({this, &FurnitureModuleManager::OnMoveCurrentObject});
  }
  InitFurnitureModuleMenu();
  InitCreateMethods();
}

void FurnitureModuleManager::OnEnable() {
  Subscribe();
  // With no area bound yet, only the drag events are connected here; Show turns the edit mode on
  // once it has an area.
  if (FurnitureModuleArea* area = ModuleArea()) area->OnChangeEditMode(true);
}

void FurnitureModuleManager::OnDisable() {
  Unsubscribe();
  if (FurnitureModuleArea* area = ModuleArea()) area->OnChangeEditMode(false);
}

void FurnitureModuleManager::OnDestroy() {
  // The subscribed_ flag makes this harmless when OnDisable has already unsubscribed.
  Unsubscribe();
  if (FurnitureModuleInput* input = furnitureModuleInput.Get(); input && inputSubscribed_) {
    input->onSelectInnerObject.Remove({this, &FurnitureModuleManager::OnSelectCurrentObject});
    input->onMoveInnerObject.Remove({this, &FurnitureModuleManager::OnMoveCurrentObject});
  }
  // Cleared only while it still refers to this manager: a newer one may have stored itself in its
  // own OnCreate and must stay registered.
  if (Stored().Get() == this) Stored().Reset();
}

// Both drag controllers share the dragging and cancel handlers but differ on the drop. Every entry
// added here needs its match in Unsubscribe, with the same controller, event and method.
void FurnitureModuleManager::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  DragItemController& furniture = DragItemController::Furniture();
  DragItemController& elements = DragItemController::Elements();
  furniture.onCurrentItemDragging.Add({this, &FurnitureModuleManager::OnDraggingObjectToCreate});
  furniture.onCurrentItemCanceld.Add({this, &FurnitureModuleManager::OnCancelDraggingObject});
  furniture.onCurrentItemSetToScene.Add({this, &FurnitureModuleManager::OnSetObjectToScene});
  elements.onCurrentItemDragging.Add({this, &FurnitureModuleManager::OnDraggingObjectToCreate});
  elements.onCurrentItemCanceld.Add({this, &FurnitureModuleManager::OnCancelDraggingObject});
  // A dropped element card goes to the cancel handler, which shows the object when the pointer is
  // inside the module and destroys it otherwise. Unlike OnSetObjectToScene, it does nothing while
  // the pointer is over the UI.
  elements.onCurrentItemSetToScene.Add({this, &FurnitureModuleManager::OnCancelDraggingObject});
  // Clearing currentObject at the start of a drag is what makes OnDraggingObjectToCreate build a
  // new object instead of carrying on with the last one.
  elements.onBeginDrag.Add({this, &FurnitureModuleManager::ResetCurrentPlankObject});
}

// The handlers hold a pointer to this manager, so one left in a controller's list would outlive
// the object it points to.
void FurnitureModuleManager::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  DragItemController& furniture = DragItemController::Furniture();
  DragItemController& elements = DragItemController::Elements();
  furniture.onCurrentItemDragging.Remove({this, &FurnitureModuleManager::OnDraggingObjectToCreate});
  furniture.onCurrentItemCanceld.Remove({this, &FurnitureModuleManager::OnCancelDraggingObject});
  furniture.onCurrentItemSetToScene.Remove({this, &FurnitureModuleManager::OnSetObjectToScene});
  elements.onCurrentItemDragging.Remove({this, &FurnitureModuleManager::OnDraggingObjectToCreate});
  elements.onCurrentItemCanceld.Remove({this, &FurnitureModuleManager::OnCancelDraggingObject});
  elements.onCurrentItemSetToScene.Remove({this, &FurnitureModuleManager::OnCancelDraggingObject});
  elements.onBeginDrag.Remove({this, &FurnitureModuleManager::ResetCurrentPlankObject});
}

/* TEMPLATES */

void FurnitureModuleManager::InitPrefabsHash() { FillPrefabsTable(); }

void FurnitureModuleManager::FillPrefabsTable() {
  // The table is reached through static calls and so is shared between managers. While it has
  // entries, another manager's templates are not added.
  if (FurnitureModulePrefabs::Size() != 0) return;
  // The facade templates are handles to a component while the table takes scene objects; an unset
  // handle becomes null instead of being dereferenced.
  auto facadeObject = [](const engine::Handle<Facade::FacadeObject>& f) -> engine::SceneObject* {
    return f.Exists() ? &f->GetSceneObject() : nullptr;
  };
  // Keys are matched as plain text by GetBoxPrefab and the InstanceOrCube calls ("Plank", "Box"),
  // so a key renamed here must be renamed there too.
  FurnitureModulePrefabs::Register("Tabletop", tabletopPrefab.Get());
  FurnitureModulePrefabs::Register("Box", boxPrefab.Get());
  // The metabox draws on the box template too; metaboxPrefab is not in the table.
  FurnitureModulePrefabs::Register("Metabox", boxPrefab.Get());
  FurnitureModulePrefabs::Register("Leg", legPrefab.Get());
  FurnitureModulePrefabs::Register("BottomFacade", facadeObject(bottomFacadePefab));
  FurnitureModulePrefabs::Register("TopFacade", facadeObject(topFacadePefab));
  FurnitureModulePrefabs::Register("BoxFacade", facadeObject(boxFacadePefab));
  FurnitureModulePrefabs::Register("Handle", handlePrefab.Get());
  FurnitureModulePrefabs::Register("Plank", plankObject.Get());
}

engine::SceneObject* FurnitureModuleManager::GetPrefab(const std::string& key) {
  return FurnitureModulePrefabs::GetPrefab(key);
}

engine::SceneObject* FurnitureModuleManager::GetAndInstantiatePrefab(const std::string& key) {
  engine::SceneObject* go = FurnitureModulePrefabs::GetAndInstantiatePrefab(key);
  if (go) go->SetName(key);
  return go;
}

// Gives the template itself and not a copy, so instantiate it before changing anything. A type
// other than MetaBox or Box gives null.
engine::SceneObject* FurnitureModuleManager::GetBoxPrefab(BoxType type) {
  switch (type) {
    case BoxType::MetaBox:
      return GetPrefab("Metabox");
    case BoxType::Box:
      return GetPrefab("Box");
    default:
      return nullptr;
  }
}

/* MODE */

void FurnitureModuleManager::Show(FurnitureModuleArea* area, const Furniture* fur, FurnitureController* controller) {
  // The enable step ran before this call (the mode activates the scene object first): the edit
  // mode goes to the module now shown, and leaves one shown before.
  FurnitureModuleArea* previous = ModuleArea();
  // Showing the same area again skips this, so its edit mode is not switched off and on in
  // between.
  if (previous && previous != area) previous->OnChangeEditMode(false);
  furnModuleArea_ = area;
  // If the component is not active yet, this is left to OnEnable, which reads furnModuleArea_;
  // that is why the field is assigned first.
  if (area && IsEnabled() && GetSceneObject().ActiveInHierarchy()) area->OnChangeEditMode(true);
  SetEnabled(true);
  if (FurnitureModuleInput* input = furnitureModuleInput.Get()) input->SetEnabled(true);
  moduleFurniture = fur;
  moduleFurnitureController = controller;
  // An object left from the module shown before must not be continued by the next drag.
  currentObject.Reset();
  currentFurnitureController.Reset();
  SetModuleCatalogMenu();
  ConstructorRoomObject* parent = area ? area->ParentConstructor() : nullptr;
  // A new module gets the default shell on its first opening; a restored one, or one opened
  // before, keeps its own thicknesses.
  std::erase_if(openedAreas_, [](const engine::Handle<engine::Component>& a) { return !a.Exists(); });
  // Compared by address, so an area is remembered only as long as that component lives; the same
  // module built again counts as not opened.
  const bool openedBefore = std::any_of(openedAreas_.begin(), openedAreas_.end(),
                                        [area](const engine::Handle<engine::Component>& a) { return a.Get() == area; });
  if (area && !openedBefore) {
    openedAreas_.emplace_back(area);
    // An area without a parent constructor counts as new and gets the default shell too. The area
    // was noted just above in either case, so a second opening leaves the thicknesses alone.
    if (!(parent && parent->IsSerialized())) SetWallsThikness(defaultHorizontalThikness);
  }
  if (parent && controller) parent->InitFMAreaMaterials(FurnitureMaterialContainers::Of(*controller));
  // The snapshot is taken after the default shell and the materials are applied, so a restore
  // returns to that state. If no record can be made, the text stays empty and RestoreShownState
  // does nothing.
  shownRecord_.clear();
  // Zero means that no legs were found; RestoreShownState then leaves the height as it is.
  shownLegsHeight_ = 0;
  if (area) {
    if (const auto record = area->SerializeConstructor()) shownRecord_ = engine::JsonUtility::ToJson(*record);
    if (const Legs* legs = area->LegsConstructor()) {
      shownLegsHeight_ = legs->Heignt();
      // False when the legs have no apron. The value is read back only when the area has legs and
      // an apron.
      shownApron_ = legs->Arpron() && legs->Arpron()->IsActive();
    }
  }
  InitCurrentModuleMenu();
  if (controller) controller->ResetAnimation();
  // The top panel's module button is not there: the menu opens with the module.
  if (FurnitureModuleMenu* menu = furnitureModuleMenu.Get()) menu->ShowPanel();
}

void FurnitureModuleManager::SetModuleCatalogMenu() {
  CupboardMenu* menu = CupboardMenu::inst();
  FurnitureData* data = FurnitureData::inst();
  // If the menu, the registry or the module's record is missing, the menu keeps the items it had.
  if (!menu || !data || !moduleFurniture) return;
  // The registry owns the item (the room editor's copy) for the program's life.
  const auto elements = data->GetElements(const_cast<Furniture*>(moduleFurniture));
  if (!elements) return;
  // The menu keeps the callback, which may run after this manager is gone. Capturing a handle
  // instead of this turns such a late choice into a no-op.
  const engine::Handle<FurnitureModuleManager> self(this);
  menu->SetItems(
      *elements,
      [self](const FurnitureElement* element) {
        if (FurnitureModuleManager* m = self.Get()) m->CreateObject(element);
      },
      "Кухонный модуль");
}

void FurnitureModuleManager::HideCatalogMenu() {
  if (CupboardMenu* menu = CupboardMenu::inst(); menu && menu->IsOpen()) menu->CloseCupboardMenu();
}

// The area, the catalog record and the snapshot stay bound, so Save or RestoreShownState can still
// be called after the editing has ended.
void FurnitureModuleManager::EndEditModule() {
  SetEnabled(false);
  if (FurnitureModuleInput* input = furnitureModuleInput.Get()) input->SetEnabled(false);
}

void FurnitureModuleManager::SetActiveFacades(bool active) {
  if (FurnitureModuleArea* area = ModuleArea()) area->SetActiveFacades(active);
}

void FurnitureModuleManager::ResetAnimation() {
  if (FurnitureController* fc = moduleFurnitureController.Get()) fc->ResetAnimation();
}

// Once the snapshot is dropped, a later RestoreShownState returns at its first test, so saved
// edits are not rolled back.
void FurnitureModuleManager::Save() {
  // The edits are live in the room already and reach the project with the room object; the
  // module is kept in the local modules store too, under its name.
  shownRecord_.clear();
  HideContextButtons();
  // A module without a catalog record or with an empty name is not written to the local store,
  // since the entry name is built from it.
  if (moduleFurniture && !moduleFurniture->name.empty()) SaveCurrentModuleToPlayerPrefs(moduleFurniture->name, true);
}

// Works once for each Show: the snapshot is cleared at the end, even when reading it back failed,
// so a second call changes nothing.
void FurnitureModuleManager::RestoreShownState() {
  FurnitureModuleArea* area = ModuleArea();
  if (!area || shownRecord_.empty()) return;
  HideContextButtons();
  // The selection and currentObject are released before the record is read, so neither refers to
  // an inner object while the contents are put back.
  if (FurnitureModuleInput* input = furnitureModuleInput.Get()) input->ChangeSelectedObject(nullptr);
  currentObject.Reset();
  ConstructorRoomObject* parent = area->ParentConstructor();
  // The position is taken before the legs and the contents change and put back after them; the two
  // calls must stay on either side of those steps.
  if (parent) parent->SaveAnchoredPosition();
  if (Legs* legs = area->LegsConstructor()) {
    if (shownLegsHeight_ > 0) legs->Heignt(shownLegsHeight_);
    if (legs->Arpron()) legs->Arpron()->SetActive(shownApron_);
  }
  if (!area->DeserializeConstructor(shownRecord_))
    engine::Log::Error("FurnitureModuleManager: the module could not be put back");
  if (parent) parent->RestoreAnchoredPosition();
  shownRecord_.clear();
}

void FurnitureModuleManager::CreateArea() {
  // Keeps a bound area. After ClearArea has reset the handle, this builds one again.
  if (ModuleArea()) return;
  auto* area = GetSceneObject().AddComponent<FurnitureModuleArea>();
  // A negative layer number is replaced by 0, so -1 for either layer puts the area on layer 0.
  area->Init(height, length, width, ObjectsLayer() >= 0 ? ObjectsLayer() : 0,
             AreaBoundLayer() >= 0 ? AreaBoundLayer() : 0, &GetTransform(), nullptr);
  furnModuleArea_ = area;
}

void FurnitureModuleManager::ClearArea() {
  FurnitureModuleArea* area = ModuleArea();
  if (!area) return;
  // The area removes its own objects first, then the remaining children go. The handle is reset
  // last because the steps before it still work on the area.
  area->DestroyBoxObjects();
  UtilsHierarchy::DestroyChildrensImmidiate(&GetTransform());
  furnModuleArea_.Reset();
}

/* CREATION */

void FurnitureModuleManager::InitCreateMethods() {
  // The keys are the catalog elements' names and must match them exactly, or CreateObjectCoroutine
  // finds no method and only logs a warning. Capturing this is fine because the table is a member
  // and goes with the manager.
  innerObjectsCreateMethods.clear();
  innerObjectsCreateMethods["Вертикальная полка"] = [this] { return CreateVerticalPlank(); };
  innerObjectsCreateMethods["Горизонтальная полка"] = [this] { return CreateHorizontalPlank(); };
  innerObjectsCreateMethods["Фасад верхний"] = [this] { return CreateTopFacade(); };
  innerObjectsCreateMethods["Фасад нижний"] = [this] { return CreateBottomFacade(); };
  innerObjectsCreateMethods["Ящик"] = [this] { return CreateBox(); };
  innerObjectsCreateMethods["Ящик с фасадом"] = [this] { return CreateNewBoxWithFacade(); };
  innerObjectsCreateMethods["Метабокс"] = [this] { return CreateNewMetaboxWithFacade(); };
}

void FurnitureModuleManager::CreateObject(const FurnitureElement* element, bool move) {
  if (element) StartTask(CreateObjectCoroutine(element, move));
}

// The body has no co_await, so once started it runs to its end in one pass, and creating_ and the
// loader are set and reset together.
engine::Task FurnitureModuleManager::CreateObjectCoroutine(const FurnitureElement* element, bool move) {
  if (!element) co_return;
  // OnStart normally fills the table; this covers an element chosen before that step.
  if (innerObjectsCreateMethods.empty()) InitCreateMethods();
  const auto method = innerObjectsCreateMethods.find(element->name);
  // An element without a create entry makes nothing and touches no other object's record.
  if (method == innerObjectsCreateMethods.end()) {
    engine::Log::Warning("FurnitureModuleManager: no create operation for the element " + element->name);
    co_return;
  }
  creating_ = true;
  SmallLoader::Show();
  furnitureElement = element;
  // Read before the object is built, so that a moved object goes to where the pointer was when
  // creation began.
  const engine::Vector3 screen = engine::Input::MousePosition();
  FMInnerObject* created = nullptr;
  try {
    // An exception is caught so that the resets at the end are still reached. The object then
    // stays null and the user sees a toast with the element's name.
    created = method->second();
  } catch (const std::exception& e) {
    engine::Log::Error("FurnitureModuleManager: " + element->name + " could not be created: " + e.what());
    engine::ui::DialogManager::ShowToast("Не удалось создать " + element->name);
  }
  // Assigned even when null, so that after a failed creation an earlier object is not dragged in
  // its place.
  currentObject = created;
  if (created) {
    try {
      // Set-up has its own try block: a failure here is logged, but the object that was made stays
      // in the module and stays current.
      InitCurrentPlankObject(created, furnitureElement);
      if (move)
        if (FurnitureModuleInput* input = furnitureModuleInput.Get()) input->MoveObject(created, screen);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("FurnitureModuleManager: a new object could not be set up: ") + e.what());
    }
  }
  creating_ = false;
  SmallLoader::Hide();
}

// Gives an inner object its controller, measured size and catalog record. A controller is looked
// for in the object's handle first, then on its scene object, and only then added, so a repeated
// call reuses it.
void FurnitureModuleManager::InitCurrentPlankObject(FMInnerObject* object, const Furniture* item) {
  if (!object) return;
  FurnitureController* fc = object->furnitureController.Get();
  if (!fc) {
    fc = object->GetSceneObject().GetComponent<FurnitureController>();
    if (!fc) fc = object->GetSceneObject().AddComponent<FurnitureController>();
    object->SetFurnitureController(fc);
  }
  engine::SceneObject& go = object->GetSceneObject();
  // The object is measured while active and then put back as it was. Settings open only for one
  // that was visible from the start, so a hidden object does not bring up the panel.
  const bool wasActive = go.ActiveSelf();
  if (!wasActive) go.SetActive(true);
  // The measures come from the object's own bounds; the element supplies only the variants and the
  // size type further down.
  fc->currentSize.SetSize(object->LocalBounds().size());
  if (item) {
    // Registry records live for the program; the controller refers to the element.
    fc->SetFurniture(const_cast<Furniture*>(item));
    fc->currentSize.variants = item->size.variants;
    fc->currentSize.typeId = item->size.typeId;
  } else {
    // Without an element the controller still needs a record to refer to, so it gets an unnamed
    // one of fixed size.
    fc->SetFurniture(NewItem("", SizeType::FixedSize));
  }
  if (wasActive)
    ShowSettings();
  else
    go.SetActive(false);
}

FMInnerObject* FurnitureModuleManager::CreateHorizontalPlank() {
  FurnitureModuleArea* area = ModuleArea();
  // Tested before the skin is made: the skin is instantiated as an argument below, and without an
  // area it would be left loose in the scene.
  if (!area) return nullptr;
  FMPlank* plank = area->CreatePlank(defaultHorizontalThikness, InstanceOrCube("Plank"), ObjectAligment::Horizontal,
                                     area->iPlanksLayer);
  if (plank) plank->GetSceneObject().SetName("horizontal");
  area->UpdateInnerObjects();
  return plank;
}

FMInnerObject* FurnitureModuleManager::CreateVerticalPlank() {
  FurnitureModuleArea* area = ModuleArea();
  if (!area) return nullptr;
  FMPlank* plank =
      area->CreatePlank(defaultVerticalThikness, InstanceOrCube("Plank"), ObjectAligment::Vertical, area->iPlanksLayer);
  area->UpdateInnerObjects();
  return plank;
}

FMInnerObject* FurnitureModuleManager::CreateTopFacade() {
  return CreateNewFacadeObject(topFacadePefab.Get(), static_cast<int>(FacadeType::Top));
}

FMInnerObject* FurnitureModuleManager::CreateBottomFacade() {
  return CreateNewFacadeObject(bottomFacadePefab.Get(), static_cast<int>(FacadeType::Bottom));
}

FMInnerObject* FurnitureModuleManager::CreateNewFacadeObject(Facade::FacadeObject* facade, int facadeType) {
  FurnitureModuleArea* area = ModuleArea();
  if (!area) return nullptr;
  // The facade starts with 1 for both extents and is stretched along X and Y after the area has
  // been updated. A missing template is passed on as null here, not replaced by a cube.
  auto* object = dynamic_cast<FMFacadeObject*>(area->CreateNewFacadeObject(
      defaultFacadeThikness, 1, 1, facade ? &facade->GetSceneObject() : nullptr, facadeType));
  area->UpdateInnerObjects();
  if (object) {
    object->ExpandByX();
    object->ExpandByY();
  }
  return object;
}

FMInnerObject* FurnitureModuleManager::CreateBox() {
  FurnitureModuleArea* area = ModuleArea();
  if (!area) return nullptr;
  // A box without a front: unlike CreateNewBoxWithFacade, this neither sets a box type nor asks
  // for a facade.
  FMMultiPlanksObject* box = area->CreateMultiPlanks(InstanceOrCube("Box"), ObjectAligment::Horizontal);
  area->UpdateInnerObjects();
  return box;
}

FMInnerObject* FurnitureModuleManager::CreateNewBoxWithFacade() {
  return CreateNewBoxWithFacade(boxPrefab.Get(), BoxType::Box);
}

FMInnerObject* FurnitureModuleManager::CreateNewMetaboxWithFacade() {
  return CreateNewBoxWithFacade(metaboxPrefab.Get(), BoxType::MetaBox);
}

FMInnerObject* FurnitureModuleManager::CreateNewBoxWithFacade(engine::SceneObject* boxTemplate, BoxType type) {
  FurnitureModuleArea* area = ModuleArea();
  if (!area) return nullptr;
  // The template comes from the caller and not from the table, so a metabox gets metaboxPrefab as
  // its skin here, while the "Metabox" key gives the box template.
  engine::SceneObject* skin = boxTemplate ? engine::SceneObject::Instantiate(*boxTemplate) : Cube();
  Facade::FacadeObject* facade = boxFacadePefab.Get();
  FMMultiPlanksObject* box = area->CreateNewBoxWithFacade(skin, facade ? &facade->GetSceneObject() : nullptr,
                                                          ObjectAligment::Horizontal, defaultFacadeThikness);
  if (!box) return nullptr;
  box->SetBoxType(type);
  area->UpdateInnerObjects();
  if (FMFacadeObject* front = box->LinkedFacade()) front->SetWidthPercent(1);
  return box;
}

FMInnerObject* FurnitureModuleManager::CreateNewDoorPlankObject() {
  FurnitureModuleArea* area = ModuleArea();
  if (!area) return nullptr;
  // The first argument is a literal 0.1 and not one of the default thickness fields, so changing
  // those does not affect doors.
  auto* plank = dynamic_cast<FMInnerObject*>(area->CreateNewDoorPlankObject(0.1f, 1, 1));
  area->UpdateInnerObjects();
  return plank;
}

void FurnitureModuleManager::InitFacadeOnBox(engine::SceneObject& go) {
  // Adds a controller without looking for an existing one, unlike InitCurrentPlankObject, so it
  // should be called once per object.
  auto* fc = go.AddComponent<FurnitureController>();
  fc->SetFurniture(NewItem("Фасад", SizeType::CustomSize));
}

/* DRAG CREATION */

void FurnitureModuleManager::OnDraggingObjectToCreate(const DraggedItem& item) {
  // Nothing is created while the pointer is still over the UI, so a card moved about within its
  // panel makes no object.
  if (CustomInput::IsPointerOverUI()) return;
  FurnitureModuleInput* input = furnitureModuleInput.Get();
  if (!currentObject.Exists()) {
    const FurnitureElement* element = item.As<FurnitureElement>();
    if (!element) return;
    // Not while a model is loading; a texture coming in meanwhile does not hold the drop.
    if (!SmallLoader::IsMainLoading()) CreateObject(element, false);
    // Still empty when a model was loading or the creation failed; the next drag event tries
    // again.
    if (!currentObject.Exists()) {
      SmallLoader::SetActiveCircle(true);
      return;
    }
    // Selected before it is hidden, so that the input already holds the object when it appears and
    // can go on moving it.
    if (input) input->ChangeSelectedObject(currentObject.Get());
    currentObject->GetSceneObject().SetActive(false);
    return;
  }
  FMInnerObject* object = currentObject.Get();
  // An object flagged this way cannot be placed, so the whole drag is ended instead of waiting for
  // a skin.
  if (object->BundleError) {
    DragItemController::ResetDragging();
    return;
  }
  if (input) input->ChangeSelectedObject(object);
  // Until the skin is there, the object stays hidden even when the pointer is inside the module.
  if (!object->SkinTrs()) {
    object->GetSceneObject().SetActive(false);
    return;
  }
  if (RaycastInside()) {
    object->GetSceneObject().SetActive(true);
    // The card's drag ends here; the still-pressed pointer moves the object through the input.
    DragItemController::ResetItem();
  } else {
    object->GetSceneObject().SetActive(false);
  }
}

bool FurnitureModuleManager::RaycastInside() const {
  FurnitureModuleArea* area = ModuleArea();
  engine::Camera* camera = Camera();
  if (!area || !camera) return false;
  engine::Vector3 local;
  // A ray that misses the middle plane counts as inside, so the callers show the object in that
  // case instead of destroying it.
  if (!area->MiddlePlaneRaycast(camera->ScreenPointToRay(engine::Input::MousePosition()), local)) return true;
  // The hit point is in the area's local space, the same space these bounds are tested in.
  return area->GetAllBounds().Contains(local);
}

void FurnitureModuleManager::OnCancelDraggingObject(const DraggedItem&) {
  if (CustomInput::IsPointerOverUI()) return;
  FMInnerObject* object = currentObject.Get();
  // An active object has already been placed by the drag handler, so cancelling leaves it alone;
  // only one still hidden is shown or destroyed.
  if (!object || object->GetSceneObject().ActiveSelf()) return;
  if (RaycastInside())
    object->GetSceneObject().SetActive(true);
  else
    DestroyCutrrentPlankObject();
  SmallLoader::SetActiveCircle(true);
}

void FurnitureModuleManager::OnSetObjectToScene(const DraggedItem&) {
  FMInnerObject* object = currentObject.Get();
  if (!object || object->GetSceneObject().ActiveSelf()) return;
  // Read before the branch below, because the object may be destroyed there and could not be asked
  // afterwards.
  const bool skin = object->SkinTrs() != nullptr;
  if (RaycastInside())
    object->GetSceneObject().SetActive(true);
  else
    DestroyCutrrentPlankObject();
  if (!skin) SmallLoader::SetActiveCircle(true);
}

// The selection, the settings and the buttons are released while currentObject still refers to the
// old object. That object stays in the module; only the reference is dropped.
void FurnitureModuleManager::ResetCurrentPlankObject() {
  if (!currentObject.Exists()) return;
  if (FurnitureModuleInput* input = furnitureModuleInput.Get()) input->ChangeSelectedObject(nullptr);
  OnDeselectCurrentObject();
  HideContextButtons();
  // A drag that starts while an object is selected brings a new object, not the selected one.
  currentObject.Reset();
}

/* LOCAL MODULE STORE */

bool FurnitureModuleManager::SaveCurrentModuleToPlayerPrefs(const std::string& name, bool takeScreenshot) {
  FurnitureModuleArea* area = ModuleArea();
  // A missing area gives false here; a missing parent constructor is caught by the null test in
  // SaveModuleToPlayerPrefs.
  return area && SaveModuleToPlayerPrefs(area->ParentConstructor(), name, takeScreenshot);
}

bool FurnitureModuleManager::SaveModuleToPlayerPrefs(ConstructorRoomObject* object, const std::string& name,
                                                     bool takeScreenshot) {
  if (!object || !object->FMArea() || name.empty()) return false;
  const auto record = object->Serialize();
  // data only points into record, which owns the object until the function returns. A record of
  // another type gives null and nothing is stored.
  const auto* data = dynamic_cast<const Serialization::ConstructorRoomObjectData*>(record.get());
  if (!data) return false;
  // The name "Shelf" with the id "12" gives "Shelf_12". Modules with the same catalog name but
  // different ids get separate entries, and LoadModuleFromPlayersPrefs needs this full entry name.
  const std::string entry = name + "_" + data->objId;
  // The JSON is written before the picture, so a failed write leaves no icon without data. A
  // missing camera or renderer only skips the icon, and the result is still true.
  if (!ModulesSaver().SaveDataJSON(entry, engine::JsonUtility::ToJson(*data))) return false;
  if (takeScreenshot) {
    engine::Camera* camera = engine::Camera::GetMain();
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (camera && render) ModulesSaver().SaveDataICON(entry, render->Screenshot(*camera, 256, 256, true));
  }
  return true;
}

ConstructorRoomObject* FurnitureModuleManager::LoadModuleFromPlayersPrefs(const std::string& entryName) {
  const std::string json = ModulesSaver().GetDataJSON(entryName);
  if (json.empty()) return nullptr;
  PlanManager* plan = PlanManager::Inst.Get();
  // Checked before parsing, since the new object needs a room to go into.
  if (!plan || !plan->Room()) return nullptr;
  Serialization::ConstructorRoomObjectData data;
  try {
    // Text that cannot be parsed throws; it is logged and ends in null, the same result as for an
    // entry that does not exist.
    data = engine::JsonUtility::FromJson<Serialization::ConstructorRoomObjectData>(json);
  } catch (const std::exception& e) {
    engine::Log::Error("FurnitureModuleManager: the stored module " + entryName + " is unreadable: " + e.what());
    return nullptr;
  }
  // The object is created in the current room. The cast gives null when the result is not a
  // constructor object, so a null here does not prove that nothing was created.
  return dynamic_cast<ConstructorRoomObject*>(RecordCreation::CreateAndDeserialize(data, plan->Room()));
}

}  // namespace DuduverudIzeriv::Module
