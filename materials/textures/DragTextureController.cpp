/*
 * Carries a texture entry from a tile to the object under the pointer. SetCurrentTextureContainer
 * stores the entry and dresses the icon, OnUpdate steps the drag and decides on release between a
 * drop and a cancel, and OnDropItem picks the target by a physics ray. The target then takes the
 * entry itself, through its room object, or directly on its material, depending on
 * EnableForAllObjects and its components.
 */
#include "materials/textures/DragTextureController.h"

#include <utility>

#include "content/TextureContainer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererRaycast.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"
#include "scene/materials/FurnitureMaterialContainers.h"
#include "scene/materials/IMaterialSurface.h"
#include "scene/room/RoomObject.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/DragItem.h"

namespace DuduverudIzeriv {

namespace {

// Tests each component by dynamic_cast, since IMaterailApplyer is looked up as an interface and
// not as a component type; the first match wins, null when there is none.
IMaterailApplyer* ApplierOf(engine::SceneObject& o) {
  for (engine::Component* c : o.GetComponents<engine::Component>())
    if (auto* applier = dynamic_cast<IMaterailApplyer*>(c)) return applier;
  return nullptr;
}

bool PointerRay(engine::Ray& ray) {
  engine::Camera* camera = engine::Camera::GetMain();
  if (!camera) return false;
  ray = camera->ScreenPointToRay(engine::Input::MousePosition());
  return true;
}

}  // namespace

void DragTextureController::OnDestroy() {
  Forget(currentFurnitureItem);
  // The static handle is cleared only when it names this object or is already dead, so another
  // live instance stays registered.
  if (_instance.Get() == this || !_instance.Exists()) _instance.Reset();
}

void DragTextureController::OnUpdate() {
  // The base step moves the icon past the threshold (and clears a finished drag a frame late);
  // the release is this controller's: a drop only when the icon was shown, else a cancel.
  const bool released = engine::Input::GetMouseButtonUp(0);
  Step(engine::Input::MousePosition(), false);
  if (!released || !currentFurnitureItem) return;
  // With the threshold of 25, a release after a 10 pixel move finds isDragging false and only
  // resets the drag.
  if (isDragging)
    EndDragCurrentItem();
  else
    ResetDrag();
}

void DragTextureController::SetCurrentTextureContainer(TextureContainer* textureContainer,
                                                       std::shared_ptr<engine::ui::Sprite> icon,
                                                       engine::Texture* rawTexture) {
  // Stored before the icon check, so a drop still has its entry when there is no icon to show.
  _textureContainer = textureContainer;
  DragItem* drag = furIcon.Get();
  if (!drag) return;
  // Clears the previous tile's look first, because the sprite and the raw image below are each set
  // only when given.
  drag->SetNull();
  if (icon) drag->SetSprite(std::move(icon));
  if (rawTexture)
    drag->SetRawImage(engine::Handle<engine::Object>(rawTexture),
                      {static_cast<float>(rawTexture->GetWidth()), static_cast<float>(rawTexture->GetHeight())});
  drag->SetEnabled(true);
  if (textureContainer) drag->SetColor(textureContainer->color);
}

void DragTextureController::EndDragCurrentItem() {
  if (!CustomInput::IsPointerOverUI()) SetCurrentItemToScene();
  ResetDrag();
}

void DragTextureController::ResetDrag() {
  brushModeActivated = false;
  ResetIcon();
}

void DragTextureController::OnDropItem() {
  engine::Ray ray;
  engine::RaycastHit hit;
  engine::SceneObject* go = nullptr;
  if (PointerRay(ray) && engine::Physics::Raycast(ray, hit))
    if (engine::Collider* c = hit.GetCollider()) go = &c->GetSceneObject();
  cachedTextureTarget = go;
  OnDropItem(go);
}

void DragTextureController::OnDropItem(engine::SceneObject* go) {
  if (!go) return;
  // This mode comes before the other two, so even an object with an IMaterailApplyer gets its
  // renderer's material changed directly.
  if (EnableForAllObjects) {
    DropOnCustomObject(go);
    return;
  }
  if (IMaterailApplyer* applier = ApplierOf(*go)) {
    applier->ApplyMaterialContainer(_textureContainer.Get());
    return;
  }
  DropOnRoomObject(go);
}

void DragTextureController::DropOnRoomObject(engine::SceneObject* go) {
  RoomObject* room = go ? go->GetComponent<RoomObject>() : nullptr;
  engine::Ray ray;
  if (!room || !PointerRay(ray)) return;
  engine::RendererHit hit;
  // The physics hit only named the object; this second ray finds which of its renderers, and so
  // which material, lies under the pointer.
  if (!engine::RendererRaycast::Raycast(ray, *go, hit, engine::Mathf::kInfinity)) return;
  FurnitureController* furniture = room->furnitureController.Get();
  if (!furniture || !furniture->EnableCustomMaterials() || !_textureContainer.Exists()) return;
  if (engine::Material* material = hit.renderer ? hit.renderer->GetSharedMaterial() : nullptr)
    FurnitureMaterialContainers::Of(*furniture).SetCustomMaterialTexture(material, _textureContainer.Get());
}

void DragTextureController::DropOnCustomObject(engine::SceneObject* go) {
  engine::Ray ray;
  if (!go || !PointerRay(ray)) return;
  engine::RendererHit hit;
  if (!engine::RendererRaycast::Raycast(ray, *go, hit, engine::Mathf::kInfinity) || !hit.renderer) return;
  TextureContainer* tc = _textureContainer.Get();
  engine::Material* material = hit.renderer->GetSharedMaterial();
  if (!tc || !material) return;
  // The cast yields null when the entry's texture is no engine::Texture, and that null is what the
  // material receives.
  material->SetMainTexture(dynamic_cast<engine::Texture*>(tc->texture.Get()));
  tc->assignToObjects.emplace_back(&hit.renderer->GetSceneObject());
}

void DragTextureController::DeleteLastTexture() {
  // Must precede the drop: with the handle empty, an IMaterailApplyer is handed null instead of
  // the last dragged entry.
  _textureContainer.Reset();
  if (engine::SceneObject* target = cachedTextureTarget.Get()) {
    OnDropItem(target);
    cachedTextureTarget.Reset();
  }
}

}  // namespace DuduverudIzeriv
