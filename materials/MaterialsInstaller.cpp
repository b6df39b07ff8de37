#include "materials/MaterialsInstaller.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void InstallMaterials(StartScene&) {
  engine::SceneObject* sun = engine::SceneObject::Create("Directional Light");
  auto* light = sun->AddComponent<engine::Light>();
  light->SetType(engine::LightType::Directional);
  light->SetIntensity(1.0f);
  sun->GetTransform().SetRotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
}

}  // namespace DuduverudIzeriv
