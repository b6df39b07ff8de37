/*
 * Puts one piece of furniture at a time on the showroom's floor spot and undoes that when another
 * piece replaces it or the view closes. A piece arrives in one of three ways: a scene object
 * borrowed from its place, a copy built from a model, or a wardrobe baked from a saved record.
 * These paths call ReleaseCurrent before they store the new piece, because it still needs the old
 * handles and the cached pose. They then share the same closing steps: floor placement, upholstery
 * list, camera aim, size watch and animation button. Later size changes come back through the
 * controller's onSizeChanged and place the piece again.
 */
#include "ui/catalog/FurnitureManager.h"

#include "constructors/cupboard/CupboardManager.h"
#include "content/BundlesLoader.h"
#include "core/utils/UtilsTextures.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "furniture/FurnitureController.h"
#include "materials/MaterialsPanel.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomObject.h"
#include "scene/store/JsonSaverManager.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "ui/catalog/FurnitureMenu.h"
#include "ui/toolkit/SmallLoader.h"
#include "views/CameraController.h"

namespace DuduverudIzeriv {

namespace {

// The world bounds of a room object: its box collider's.
engine::Bounds WorldBounds(const RoomObject& ro) {
  if (engine::BoxCollider* box = ro.GetBoxCollider()) return box->GetBounds();
  // Without a collider the bounds shrink to a point at the object's position, so the camera target
  // and the top point still have a value.
  return engine::Bounds(ro.GetTransform().GetPosition(), engine::Vector3::Zero());
}

// The controller's model field and Init are given a non-const pointer, while the view passes items
// as const. The cast makes no copy, so the controller refers to the caller's own item.
Furniture* Mutable(const Furniture* f) { return const_cast<Furniture*>(f); }

}  // namespace

// Only switches the showroom on. The overloads that place a piece do not activate it.
void FurnitureManager::ShowFurniture() {
  if (furnitureInviroment.Exists()) furnitureInviroment->SetActive(true);
}

void FurnitureManager::ShowFurniture(engine::SceneObject* go, const Furniture* furniture) {
  if (!go) return;
  // Must come before the caching below: it puts the previous piece back from the same cached
  // fields and then clears them. Showing the same borrowed object twice therefore caches its
  // original pose again, not its pose in the showroom.
  ReleaseCurrent();
  engine::Transform& t = go->GetTransform();
  cachedPosition_ = t.GetPosition();
  cachedRotation_ = t.GetEulerAngles();
  cachedTransform_ = t.GetParent();
  // A null parent alone would look like a created piece. This flag lets IsBorrowed recognise an
  // object taken from the scene root, which would otherwise be destroyed on release.
  cachedRoot_ = t.GetParent() == nullptr;
  currentFurniture = go;
  roomObject = go->GetComponent<RoomObject>();
  complexObject = dynamic_cast<ComplexObject*>(roomObject.Get());
  // Undone by UnParentChilds in ReleaseCurrent, once the object is back at its cached pose.
  if (complexObject.Exists()) complexObject->ParentChilds(false);
  // The room object's own controller (the one the editor and the settings panel use); the first
  // one found for an object that names none.
  furController = roomObject.Exists() && roomObject->furnitureController.Exists()
                      ? roomObject->furnitureController.Get()
                      : go->GetComponentInChildren<FurnitureController>(true);
  if (roomObject.Exists()) roomObject->DestroyMetrics();
  SetFurnitureToTheFloor();
  t.SetParent(&GetTransform(), true);
  // The piece keeps its own state: only a piece of another item takes the item.
  if (furController.Exists() && furniture && furController->furnitureModel != furniture)
    furController->Init(Mutable(furniture));
  FillUpholsteries();
  AimCamera();
  WatchSize();
  SetFurnitureAnimation();
}

// The item pointer is read again after the waits, so the item has to outlive the task. Modular
// cupboards branch off first, since they are built from a saved record and not from a bundle.
engine::Task FurnitureManager::ShowFurnitureCoroutine(const Furniture* furniture) {
  if (!furniture) co_return;
  SmallLoader::Show();
  if (furniture->type == FurnitureType::ModularCupboard) {
    CreateCupboard(furniture);
    SmallLoader::Hide();
    co_return;
  }
  BundlesLoader* loader = BundlesLoader::Instance();
  std::shared_ptr<BundleContainer> container =
      loader ? loader->TryGetBundleContainer(furniture->GetUrl(), nullptr) : nullptr;
  while (container && !container->error && !container->bundleLoaded) co_await engine::NextFrame();
  if (container && !container->error && container->mainAsset.Exists())
    ShowFurniture(furniture, *container->mainAsset.Get());
  SmallLoader::Hide();
}

void FurnitureManager::ShowFurniture(const Furniture* furniture, const engine::SceneObject& model) {
  if (!furniture) return;
  ReleaseCurrent();
  const engine::Vector3 spot = furniturePosition.Exists() ? furniturePosition->GetPosition() : GetTransform().GetPosition();
  const engine::Quaternion turn =
      furniturePosition.Exists() ? furniturePosition->GetRotation() : engine::Quaternion::Identity();
  engine::SceneObject* copy = engine::SceneObject::Instantiate(model);
  copy->GetTransform().SetPosition(spot);
  copy->GetTransform().SetRotation(turn);
  copy->SetActive(true);
  // Keeps the showroom turn as Euler angles. The copy's own rotation is reset below, and the turn
  // goes onto the new root instead.
  const engine::Vector3 modelEuler = copy->GetTransform().GetEulerAngles();
  furController = copy->GetComponentInChildren<FurnitureController>(true);
  if (furController.Exists()) {
    furController->currentSize = furniture->size;
    furController->InitChildsFurniture(nullptr);
  }
  RoomObject* ro = nullptr;
  // A complex item becomes a ComplexObject with one RoomObject for each direct child of the model,
  // instead of a single room object around the whole copy.
  if (furniture->IsComplex()) {
    engine::SceneObject* root = engine::SceneObject::Create(furniture->name);
    auto* kit = root->AddComponent<ComplexObject>();
    copy->GetTransform().SetPosition(engine::Vector3::Zero());
    copy->GetTransform().SetRotation(engine::Quaternion::Identity());
    std::vector<engine::Transform*> children;
    // The children are collected before any is attached, so the next loop does not depend on child
    // indices that attaching could shift.
    for (std::size_t i = 0; i < copy->GetTransform().GetChildCount(); ++i) children.push_back(copy->GetTransform().GetChild(i));
    for (engine::Transform* child : children) {
      engine::SceneObject* part = engine::SceneObject::Create(child->GetSceneObject().GetName());
      auto* member = part->AddComponent<RoomObject>();
      member->AttachSkinGOWithMeshScale(&child->GetSceneObject());
      kit->AttachRoomObject(member, true);
    }
    copy->GetTransform().SetParent(&root->GetTransform(), false);
    copy->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    complexObject = kit;
    ro = kit;
  } else {
    engine::SceneObject* root = engine::SceneObject::Create(furniture->name);
    ro = root->AddComponent<RoomObject>();
    const Size& size = furniture->size;
    // Three zeros mean that the item gives no size: the model keeps its own, and the controller
    // receives the measured one. With any dimension set, the room object is scaled to the item's
    // size.
    if (size.width == 0 && size.height == 0 && size.length == 0) {
      ro->AttachSkinGOWithMeshScale(copy);
      // At the model's own size.
      if (furController.Exists()) {
        const engine::Vector3 s = ro->LocalBounds().size();
        furController->currentSize.height = s.y;
        furController->currentSize.width = s.x;
        furController->currentSize.length = s.z;
      }
    } else {
      // The argument order is height, length, width, unlike the width, height, length order of the
      // test above.
      ro->SetScale(size.height, size.length, size.width);
      ro->AttachSkinGO(copy);
    }
    copy->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    copy->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  }
  roomObject = ro;
  currentFurniture = &ro->GetSceneObject();
  currentFurniture->GetTransform().SetEulerAngles(modelEuler);
  SetFurnitureToTheFloor();
  currentFurniture->GetTransform().SetParent(&GetTransform(), true);
  ro->ShowMetrics(false);
  if (furController.Exists()) {
    furController->SetRoomObject(ro);
    furController->Init(Mutable(furniture));
  }
  FillUpholsteries();
  // The callback can receive a null controller, when the model carries none.
  if (describeFurniture) describeFurniture(*furniture, furController.Get());
  AimCamera();
  WatchSize();
  SetFurnitureAnimation();
  UtilsTextures::SwitchToStandardShader(currentFurniture.Get(), 0.0f);
}

// Also hides the panel when there is no controller or no preset, so a previous piece's list does
// not stay on screen.
void FurnitureManager::FillUpholsteries() {
  MaterialsPanel* panel = matPanel.Get();
  if (!panel) return;
  FurnitureController* fc = furController.Get();
  const bool any = fc && !fc->upholsteryPresets.empty();
  panel->GetSceneObject().SetActive(any);
  if (!any) return;
  // The panel can outlive the piece, so its callback holds a handle and a late choice does nothing
  // once the controller is gone.
  const engine::Handle<FurnitureController> piece(fc);
  panel->InitMaterialPanel(fc->upholsteryPresets, [piece](const Presets::UpholsteryPreset& upholstery) {
    if (FurnitureController* f = piece.Get()) f->ChangeTexture(upholstery);
  }, fc);
}

// The record is looked up under the saved name, or under the item's name when that is empty.
// Everything that can fail runs before ReleaseCurrent, which is why the current piece survives a
// missing or unreadable record.
void FurnitureManager::CreateCupboard(const Furniture* furniture) {
  if (!furniture) return;
  const std::string name = furniture->SavedName().empty() ? furniture->name : furniture->SavedName();
  PlayersPrefsJSONSaver* store = JsonSaverManager::GetJsonSaver(FurnitureType::ModularCupboard);
  const std::string record = store ? store->GetDataJSON(name) : std::string();
  if (record.empty()) {
    engine::Log::Warning("No saved wardrobe record " + name);
    return;
  }
  engine::SceneObject* geometry = CupboardManager::BakeSerializedCupboardGeometry(record);
  if (!geometry) return;
  ReleaseCurrent();
  engine::SceneObject* root = engine::SceneObject::Create(furniture->name);
  if (furniturePosition.Exists()) root->GetTransform().SetRotation(furniturePosition->GetRotation());
  auto* ro = root->AddComponent<RoomObject>();
  ro->AttachSkinGOWithMeshScale(geometry);
  auto* fc = root->AddComponent<FurnitureController>();
  fc->furnitureModel = Mutable(furniture);
  fc->SetRoomObject(ro);
  ro->furnitureController = fc;
  // The size comes from the baked geometry, with y as height, x as width and z as length.
  const engine::Vector3 s = ro->LocalBounds().size();
  fc->currentSize.height = s.y;
  fc->currentSize.width = s.x;
  fc->currentSize.length = s.z;
  roomObject = ro;
  furController = fc;
  currentFurniture = root;
  SetFurnitureToTheFloor();
  root->GetTransform().SetParent(&GetTransform(), true);
  ro->ShowMetrics(false);
  FillUpholsteries();
  AimCamera();
  WatchSize();
  SetFurnitureAnimation();
}

// Works without a parent, so that position and scale are in world terms, then restores the parent.
// Also runs on every size change, since a taller piece needs a higher centre.
void FurnitureManager::SetFurnitureToTheFloor() {
  RoomObject* ro = roomObject.Get();
  if (!ro) return;
  engine::Transform& t = ro->GetTransform();
  engine::Transform* parent = t.GetParent();
  t.SetParent(nullptr, true);
  const engine::Vector3 spot = furniturePosition.Exists() ? furniturePosition->GetPosition() : GetTransform().GetPosition();
  const engine::BoxCollider* box = ro->GetBoxCollider();
  // Half the collider's world height. A box 2 high at scale 0.5 gives 2 * 0.5 / 2 = 0.5, so with
  // the floor at 0 the object stands at 0.5 and a box centred on its pivot touches the floor.
  const float half = box ? box->GetSize().y * t.GetLossyScale().y / 2 : 0.0f;
  t.SetPosition(spot + engine::Vector3(0, half, 0));
  t.SetParent(parent, true);
  AimCamera();
}

void FurnitureManager::AimCamera() {
  if (!cam.Exists() || !roomObject.Exists()) return;
  cam->SetTargetPosition(WorldBounds(*roomObject).center);
}

void FurnitureManager::WatchSize() {
  if (!furController.Exists()) return;
  const engine::Handle<FurnitureManager> self(this);
  // Replaces the handler set on the controller before. The handle makes it harmless after this
  // manager is gone.
  furController->onSizeChanged = [self] {
    if (self.Exists()) self->SetFurnitureToTheFloor();
  };
}

void FurnitureManager::SetFurnitureAnimation() {
  // The menu shows its animation button for a piece with an animation.
  if (FurnitureMenu* menu = FurnitureMenu::inst())
    menu->SetactiveAnimationPanel(furController.Exists() && furController->IsSetAnimation(true));
}

// IsBorrowed reads the cached parent and flag, so it has to be asked before the resets at the end.
// With nothing shown, only the resets run.
void FurnitureManager::ReleaseCurrent() {
  engine::SceneObject* go = currentFurniture.Get();
  if (go && IsBorrowed()) {
    engine::Transform& t = go->GetTransform();
    // The parent goes first, because the cached position and angles are world values and are
    // applied under the restored parent.
    t.SetParent(cachedTransform_.Get(), true);
    t.SetPosition(cachedPosition_);
    t.SetEulerAngles(cachedRotation_);
    if (complexObject.Exists()) complexObject->UnParentChilds(false);
    // A borrowed controller lives on after the view closes. With the handler left in place, a
    // later resize in the room would move the object to the showroom floor.
    if (furController.Exists()) furController->onSizeChanged = nullptr;
  } else if (go) {
    engine::Object::Destroy(go);
  }
  currentFurniture.Reset();
  complexObject.Reset();
  roomObject.Reset();
  furController.Reset();
  cachedTransform_.Reset();
  cachedRoot_ = false;
}

void FurnitureManager::HideFuniture() {
  ReleaseCurrent();
  if (MaterialsPanel* panel = matPanel.Get()) panel->GetSceneObject().SetActive(false);
  if (furnitureInviroment.Exists()) furnitureInviroment->SetActive(false);
}

// Extents are half sizes: a centre at height 0.5 with a y extent of 0.5 puts the top at 1.0.
void FurnitureManager::CalculateTopPoint() {
  if (!roomObject.Exists()) return;
  const engine::Bounds b = WorldBounds(*roomObject);
  furnitureTopPosition = b.center + engine::Vector3(0, b.extents.y, 0);
}

void FurnitureManager::OnUpdate() {
  if (roomObject.Exists()) CalculateTopPoint();
}

}  // namespace DuduverudIzeriv
