#include "materials/textures/TextureCopier.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "materials/editor/CustomMaterialItem.h"
#include "scene/materials/IMaterialSurface.h"
#include "scene/materials/MaterialContainer.h"

namespace DuduverudIzeriv {

namespace {

// The surface material of `o` or of its nearest parent that has one.
MaterialContainer* SurfaceMaterial(engine::SceneObject& o) {
  for (engine::Transform* t = &o.GetTransform(); t; t = t->GetParent())
    for (engine::Component* c : t->GetSceneObject().GetComponents<engine::Component>())
      if (auto* extractor = dynamic_cast<IMaterialExtractor*>(c))
        if (MaterialContainer* mc = extractor->ExtractMaterialContainer()) return mc;
  return nullptr;
}

}  // namespace

void TextureCopier::StartCopyMaterial(CustomMaterialItem* item) {
  target_ = item;
  active = item != nullptr;
}

void TextureCopier::Take(MaterialContainer& source) {
  buffer_ = static_cast<const Serialization::MaterialContainerData&>(source);
  bufferEntry_ = source.GetTextureContainer();
  hasBuffer_ = true;
}

bool TextureCopier::CopyMaterailToBuffer(CustomMaterialItem* item) {
  MaterialContainer* mc = item ? item->currentMaterial.Get() : nullptr;
  if (!mc) return false;
  Take(*mc);
  return true;
}

bool TextureCopier::PasteMaterialFromBuffer(CustomMaterialItem* item) {
  if (!hasBuffer_ || !item || !item->currentMaterial.Exists()) return false;
  item->PasteMaterial();
  return true;
}

void TextureCopier::Reset(CustomMaterialItem* item) {
  if (!item || target_.Get() != item) return;
  target_ = nullptr;
  active = false;
}

bool TextureCopier::CopyFrom(engine::SceneObject& clicked) {
  MaterialContainer* source = SurfaceMaterial(clicked);
  if (!source) return false;
  Take(*source);
  CustomMaterialItem* item = target_.Get();
  target_ = nullptr;
  active = false;
  if (item && item->currentMaterial.Get() != source) item->PasteMaterial();
  return true;
}

void TextureCopier::OnUpdate() {
  if (!active) return;
  if (!target_.Exists()) {
    active = false;
    return;
  }
  if (!engine::Input::GetMouseButtonUp(0)) return;
  if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current(); events && events->IsPointerOverGameObject())
    return;
  engine::Camera* camera = engine::Camera::GetMain();
  if (!camera) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit)) return;
  if (engine::Transform* t = hit.GetTransform()) CopyFrom(t->GetSceneObject());
}

}  // namespace DuduverudIzeriv
