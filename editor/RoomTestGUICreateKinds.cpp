// The create operations of the room-object kinds without the furniture task of their own:
// primitives, characters, ladders and expanding objects.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/BundlesLoader.h"
#include "core/base/Provider.h"
#include "core/undo/IObjectCommands.h"
#include "editor/RoomObjectKinds.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/TaskScheduler.h"
#include "furniture/FurnitureController.h"
#include "scene/objects/CharacterRoomObject.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/objects/ExpandingRoomObject.h"
#include "scene/objects/LadderObject.h"
#include "scene/room/RoomArea.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace {

using P = RoomObject::ObjectPlacement;

// A character's model needs up to this many frames after its bundle to become the skin.
constexpr int kCharacterSkinFrames = 5;
// The overhang a new ladder is given.
constexpr float kLadderTopOverhang = 1.0f;

// Casts away const without copying, so a write through the result changes the item the caller
// passed in.
Furniture* Mutable(const Furniture* item) { return const_cast<Furniture*>(item); }

// Undo entry for the character path only. The ladder gets its entry in InitFurniture, and the
// other kinds here get theirs in InitCustomRo, so calling this for them as well would record the
// creation twice.
void RecordCreate(RoomObject* ro) {
  if (!ro) return;
  // With no command stack provided, the creation still goes ahead and just isn't recorded.
  if (IObjectCommands* stack = Provider<IObjectCommands>::Get()) stack->CreateCommand(&ro->GetSceneObject());
}

}  // namespace

/* PRIMITIVES */

void RoomTestGUI::CreateWallPartition(const Furniture* furniture) {
  // The fallback height of 1 only avoids reading through a null manager. CreatePrimitive throws in
  // that case, so no partition is ever built with it.
  const PlanManager* manager = roomManager.Get();
  CreatePrimitive(furniture, static_cast<P>(3), manager ? manager->height : 1, 1, 1, "wall");
}

void RoomTestGUI::CreateRoofPrimitive(const Furniture* furniture) {
  CreatePrimitive(furniture, P::Roof, 0.25f, 1, 1, "roof");
}

void RoomTestGUI::CreateCustomPrimitive(const Furniture* furniture) {
  CreatePrimitive(furniture, static_cast<P>(15), 1, 1, 1, furniture->name);
}

// Runs to the end in one call, since no bundle is awaited. The sizes go in the order height,
// length, width: the roof's 0.25, 1, 1 makes a slab 0.25 high.
void RoomTestGUI::CreatePrimitive(const Furniture* furniture, P placement, float height, float length, float width,
                                  const std::string& primitiveName) {
  // The cast gives null both for no current area and for an area of another type, so one check
  // below covers both.
  auto* area = dynamic_cast<RoomArea*>(CurrentArea());
  PlanManager* manager = roomManager.Get();
  if (!area || !manager) throw std::runtime_error("no room to place the primitive in");
  RoomObject* ro = RoomObjectKinds::CreatePrimitive(*area, *manager, height, length, width, manager->ObjectsLayer(),
                                                    placement, primitiveName);
  ro->GetSceneObject().SetName(furniture->name);
  lastCreated_ = ro;
  // Makes the new controller current, selects the object, records it for undo and places it.
  // Registration has to follow, because it reads the controller set here.
  InitCustomRo(ro, furniture);
  if (FurnitureController* fc = currentFurnitureController.Get()) AddToRoomObjects(fc);
}

/* CHARACTERS */

void RoomTestGUI::CreateCharacter(const Furniture* furniture) {
  auto* area = dynamic_cast<RoomArea*>(CurrentArea());
  PlanManager* manager = roomManager.Get();
  if (!area || !manager) throw std::runtime_error("no room to place the character in");
  // Shown only after the check above, so the throw can't leave the loader on screen.
  SmallLoader::Show();
  CharacterRoomObject* ro = area->CreateNewCharacterObject(P::Floor, manager->ObjectsLayer());
  ro->GetSceneObject().SetName(furniture->name);
  lastCreated_ = ro;
  std::shared_ptr<BundleContainer> container = BundlesLoader::Instance()->TryGetBundleContainer(furniture->GetUrl(), ro);
  // The task outlives this call, so it gets a handle that can tell when the object has been
  // deleted, plus a share of the container. The item goes as a plain pointer and must stay alive
  // until the task ends.
  StartTask(CreateCharacterCoroutine(engine::Handle<RoomObject>(ro), furniture, std::move(container)));
}

engine::Task RoomTestGUI::CreateCharacterCoroutine(engine::Handle<RoomObject> object, const Furniture* furniture,
                                                   std::shared_ptr<BundleContainer> container) {
  // With false, the wait ends once the bundle is loaded, even if the object has no skin yet. The
  // frame loop below covers that gap.
  co_await WaitForModel(container, object, furniture->name, false);
  if (!object.Exists()) co_return;
  if (!HandleObjectCreationError(*container, object.Get())) co_return;
  SmallLoader::Hide();
  // The skin is tested before each wait: if it is already there no frame passes, and if it appears
  // after the second wait the loop stops at i = 2. Running out of frames is not an error; the
  // character is then selected without the controller setup.
  for (int i = 0; i < kCharacterSkinFrames && object.Exists() && !object->SkinTrs(); ++i) co_await engine::NextFrame();
  // The loop also ends when the object is deleted during a wait, so it must be checked again
  // before use.
  if (!object.Exists()) co_return;
  if (engine::Transform* skin = object->SkinTrs())
    if (auto* fc = skin->GetSceneObject().GetComponent<FurnitureController>()) {
      fc->furnitureModel = Mutable(furniture);
      fc->SetRoomObject(object.Get());
      object->AdoptFurnitureController(fc);
      fc->UseOutline(true);
      currentFurnitureController = fc;
    }
  OnChangeCurrentSelection(object.Get(), false);
  if (showContextMenuByLeftClick) SetContextMenu();
  // Follows the mouse regardless of moveCreatedObjectToMousePosition, which InitCustomRo does
  // consult.
  MoveCurrentRoomObjectToMousePosition();
  RecordCreate(object.Get());
}

/* LADDERS */

void RoomTestGUI::CreateLadderObject(const Furniture* furniture) {
  auto* area = dynamic_cast<RoomArea*>(CurrentArea());
  PlanManager* manager = roomManager.Get();
  if (!area || !manager) throw std::runtime_error("no room to place the ladder in");
  SmallLoader::Show();
  LadderObject* ro = area->CreateNewLadderObject(nullptr, manager->ObjectsLayer());
  ro->GetSceneObject().SetName(furniture->name);
  lastCreated_ = ro;
  std::shared_ptr<BundleContainer> container = BundlesLoader::Instance()->TryGetBundleContainer(furniture->GetUrl(), ro);
  // Selected before its model has loaded, whereas a character is selected only once its skin wait
  // is over.
  OnChangeCurrentSelection(ro, false);
  StartTask(CreateLadderObjectCoroutine(engine::Handle<RoomObject>(ro), furniture, std::move(container)));
}

engine::Task RoomTestGUI::CreateLadderObjectCoroutine(engine::Handle<RoomObject> object, const Furniture* furniture,
                                                      std::shared_ptr<BundleContainer> container) {
  co_await WaitForModel(container, object, furniture->name, false);
  co_await engine::NextFrame();
  if (!object.Exists()) co_return;
  SmallLoader::Hide();
  // Must come before InitFurniture, which applies sizes, offset and corner fitting only if the
  // current controller belongs to this object.
  if (!container->error) TakeSkinFurniture(object.Get(), furniture);
  if (!HandleObjectCreationError(*container, object.Get())) co_return;
  if (auto* ladder = dynamic_cast<LadderObject*>(object.Get())) ladder->SetTopOverhang(kLadderTopOverhang);
  // Also selects, records, places and registers the ladder, so none of that is repeated here.
  InitFurniture(object.Get(), furniture, container->mainAsset.Get());
}

/* EXPANDING OBJECTS */

void RoomTestGUI::CreateExpandRO(const Furniture* furniture) {
  // Checked before the task starts so that the caller gets the exception. The task checks again
  // after its wait and then ends quietly.
  if (!dynamic_cast<RoomArea*>(CurrentArea()) || !roomManager.Exists())
    throw std::runtime_error("no room to place the object in");
  StartTask(CreateExpandROCoroutine(furniture));
}

// Unlike the character and ladder tasks, it creates the object only after the bundle has loaded,
// so a failed load leaves nothing to remove. CreateAttachedObjectCoroutine awaits it directly,
// without the check in CreateExpandRO.
engine::Task RoomTestGUI::CreateExpandROCoroutine(const Furniture* furniture) {
  const std::string url = furniture->GetUrl();
  const std::shared_ptr<BundleContainer> container = BundlesLoader::Instance()->TryGetBundleContainer(url, nullptr);
  while (container && !container->bundleLoaded && !container->error) co_await engine::NextFrame();
  SmallLoader::Hide();
  if (!container || container->error) co_return;
  // Looked up after the wait, because the current area may have changed or gone while the bundle
  // loaded.
  auto* area = dynamic_cast<RoomArea*>(CurrentArea());
  PlanManager* manager = roomManager.Get();
  if (!area || !manager) co_return;
  ExpandingRoomObject* ro = area->CreateNewExpandingRoomObject(0, 0, 0, manager->ObjectsLayer(),
                                                               container->InstantiateMainAsset(), static_cast<P>(15));
  ro->GetSceneObject().SetName(furniture->name);
  ro->SetURL(url);
  // Worked out from the sizes of the finished object, so it can't be done before creation.
  ro->m_vExpandDirection = RoomObjectKinds::ExpandDirection(ro->WidthFD(), ro->HeightFD(), ro->DepthFD(),
                                                            ro->m_vExpandDirection);
  lastCreated_ = ro;
  InitCustomRo(ro, furniture);
}

/* FURNITURE MODULES */

void RoomTestGUI::CreateFMObject(const Furniture* furniture) {
  auto* area = dynamic_cast<RoomArea*>(CurrentArea());
  PlanManager* manager = roomManager.Get();
  if (!area || !manager) throw std::runtime_error("no room to place the module in");
  ConstructorRoomObject* ro = area->CreateNewFMConstructorRoomObject(0.85f, 0.6f, 0.8f, manager->ObjectsLayer(),
                                                                     SetPlacementLayer(furniture->layer));
  ro->GetSceneObject().SetName(furniture->name);
  auto copy = std::make_unique<Furniture>();
  furniture->CopyTo(*copy);
  // Taken before the move below empties the unique_ptr. It stays valid because moving the owner
  // doesn't move the item.
  const Furniture* item = copy.get();
  moduleItems_.push_back(std::move(copy));
  lastCreated_ = ro;
  // Gets the copy, since the controller is given a writable item; passing the catalog item would
  // let this module's changes reach it.
  InitCustomRo(ro, item);
  if (FurnitureController* fc = currentFurnitureController.Get()) fc->CreateTweenAnimation();
  EditCurrentFurniture();
  ro->ShowOnlySizeMetrics(true);
  // Uses the object's own controller, so the result doesn't depend on which one is current after
  // the editing call.
  if (FurnitureController* fc = ro->furnitureController.Get()) AddToRoomObjects(fc);
}

/* SLIDING DOORS */

void RoomTestGUI::CreateCDObject(const Furniture* furniture) {
  auto* area = dynamic_cast<RoomArea*>(CurrentArea());
  PlanManager* manager = roomManager.Get();
  if (!area || !manager) throw std::runtime_error("no room to place the sliding doors in");
  IRoomEditorHost* host = Host();
  // Without a host, the doors start from default-constructed settings and no panel is shown.
  const SlidingDoorsStart start = host ? host->SlidingDoorsDefaults() : SlidingDoorsStart{};
  ConstructorRoomObject* ro = area->CreateNewCDConstructorRoomObject(
      2, 0.1f, 3, manager->ObjectsLayer(), P::Floor, start.doorsCount, start.doorsSegmentMaterial, start.doorsMaterial,
      start.frameMaterial);
  ro->GetSceneObject().SetName(furniture->name);
  // The set's own copy of its item: the doors section keeps the chosen sliding system in it.
  auto copy = std::make_unique<Furniture>();
  furniture->CopyTo(*copy);
  const Furniture* item = copy.get();
  moduleItems_.push_back(std::move(copy));
  lastCreated_ = ro;
  if (host) host->ShowDoorsPanel(ro, item);
  InitCustomRo(ro, item);
  if (FurnitureController* fc = currentFurnitureController.Get()) AddToRoomObjects(fc);
  // Set into a wall opening, it keeps its depth inside the wall.
  ro->NormalOffsetDynamic = true;
  // Relative to the offset the object already has: 0 becomes -0.1.
  ro->normalOffset -= 0.1f;
  // InitCustomRo already ran this once; it runs again now that the offset and its dynamic flag
  // have changed.
  if (FurnitureController* fc = ro->furnitureController.Get()) fc->InitBooleanOperator();
}

}  // namespace DuduverudIzeriv
