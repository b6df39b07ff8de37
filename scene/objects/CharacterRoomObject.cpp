/*
 * Fits a figure's model into a room object without scaling it. When the model arrives it is
 * attached, centred and tagged, its walking controller is handed over, the collider is switched
 * on, and a furniture controller found in it is registered.
 */
#include "scene/objects/CharacterRoomObject.h"

#include "core/base/Provider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/objects/ICharacterWalkingController.h"
#include "scene/records/RoomObjectKindsData.h"

namespace DuduverudIzeriv {

void CharacterRoomObject::OnStart() {
  RoomObject::OnStart();
  // Off until the model comes; a model that came before this first frame has switched it on.
  if (engine::BoxCollider* box = GetBoxCollider()) {
    box->SetTrigger(true);
    box->SetEnabled(SkinTrs() != nullptr);
  }
  showBounds = false;
  DestroyMetrics();
}

void CharacterRoomObject::SetScale(float height, float length, float width) {
  // The arguments come as height, length, width but the box wants x, y, z: SetScale(1.8, 0.4, 0.6)
  // gives a box of (0.6, 1.8, 0.4).
  if (engine::BoxCollider* box = GetBoxCollider()) box->SetSize(engine::Vector3(width, height, length));
}

void CharacterRoomObject::OnInstantiateObjectFromBundle(engine::SceneObject* model) {
  if (!model) return;
  AttachGO(model);
  engine::Transform& mt = model->GetTransform();
  mt.SetParent(&GetTransform(), false);
  mt.SetLocalPosition(engine::Vector3::Zero());
  mt.SetLocalRotation(engine::Quaternion::Identity());
  GetSceneObject().SetTag(kCharacterTag);
  if (ICharacterWalkingController* walking = Provider<ICharacterWalkingController>::Get())
    walking->TakeOverWalkingController(*this, *model);
  if (engine::BoxCollider* box = GetBoxCollider()) box->SetEnabled(true);
  TryDeserializeSkinFurnitureController();
}

// Searches the children, so the model must be parented first. Without a furniture controller
// nothing happens.
void CharacterRoomObject::TryDeserializeSkinFurnitureController() {
  FurnitureController* fc = GetSceneObject().GetComponentInChildren<FurnitureController>(true);
  if (!fc) return;
  // Only an object restored from a record takes the controller as its own, with the lock flag
  // raised for the duration; a new one just goes on to the editor objects.
  if (RestoredRoomData()) {
    SetLockFlag(LockModifyFlags::DeserializeFurnitureController, true);
    SetFurnitureController(fc);
    fc->UseOutline(true);
    SetLockFlag(LockModifyFlags::DeserializeFurnitureController, false);
  }
  AddToEditorObjects(fc);
}

std::shared_ptr<Serialization::BoxObjectData> CharacterRoomObject::Serialize() {
  return SerializeAs<Serialization::CharacterRoomObjectData>();
}

}  // namespace DuduverudIzeriv
