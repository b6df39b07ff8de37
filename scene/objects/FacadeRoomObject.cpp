/*
 * Swaps the skin left by the base creation for a cube that is not drawn, and hangs the
 * "FacadeData" object under that cube. The data object is found again by name through the skin, so
 * it belongs to the present skin and is lost with it.
 */
#include "scene/objects/FacadeRoomObject.h"

#include "core/base/Provider.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/objects/IConstructorInRoomObject.h"
#include "scene/records/RoomObjectKindsData.h"

namespace DuduverudIzeriv {

void FacadeRoomObject::OnCreate() {
  RoomObject::OnCreate();
  // Destroyed at once, so that the old model is gone before the cube takes its place.
  if (engine::Transform* skin = SkinTrs()) engine::Object::DestroyImmediate(&skin->GetSceneObject());
  engine::SceneObject* cube = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  AttachSkinGO(cube);
  // Has to follow the attaching, because it finds the renderer through SkinTrs().
  DisableSkinRender();
  engine::SceneObject* data = engine::SceneObject::Create("FacadeData");
  data->GetTransform().SetParent(&cube->GetTransform(), false);
  // Without a factory the data object still exists, but carries no attachment.
  if (IRoomObjectConstructors* factory = Provider<IRoomObjectConstructors>::Get()) factory->AddFacadeAttachment(*data);
}

void FacadeRoomObject::DisableSkinRender() {
  engine::Transform* skin = SkinTrs();
  if (!skin) return;
  // The model hangs under the skin's pivot: its renderer is the first one below.
  if (auto* r = skin->GetSceneObject().GetComponentInChildren<engine::Renderer>(true)) r->SetEnabled(false);
}

engine::SceneObject* FacadeRoomObject::FacadeDataObject() const {
  engine::Transform* skin = SkinTrs();
  // The search is recursive because the data object is a child of the cube, which itself hangs
  // below the skin's pivot.
  engine::Transform* data = skin ? UtilsHierarchy::FindChildWithNameRecursively(skin, "FacadeData") : nullptr;
  return data ? &data->GetSceneObject() : nullptr;
}

std::shared_ptr<Serialization::BoxObjectData> FacadeRoomObject::Serialize() {
  return SerializeAs<Serialization::FacadeRoomObjectData>();
}

}  // namespace DuduverudIzeriv
