#include "materials/MaterialsInstaller.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "materials/MaterialsManager.h"
#include "materials/lighting/LightingInstaller.h"
#include "materials/textures/PersonalTextureManager.h"
#include "materials/textures/TexturesLocal.h"
#include "materials/textures/TexturesPanelsManager.h"
#include "materials/textures/TexturesSaver.h"

#include "engine/gfx/RenderSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

void InstallMaterials(StartScene&) {
  engine::SceneObject* sun = engine::SceneObject::Create("Directional Light");
  auto* light = sun->AddComponent<engine::Light>();
  light->SetType(engine::LightType::Directional);
  light->SetIntensity(1.0f);
  sun->GetTransform().SetRotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));

  // The materials manager: the view modes' looks and the newly added surfaces (IMaterialsObjects).
  engine::SceneObject::Create("MaterialsManager")->AddComponent<MaterialsManager>();
  // The user's local textures (in the catalog registry, made on their first use when the
  // catalog loading has not made it).
  engine::SceneObject::Create("TexturesLocal")->AddComponent<TexturesLocal>();
  // The user's cloud texture list: fetched after login, saved on each change.
  engine::SceneObject& cloud = *engine::SceneObject::Create("TexturesSaver");
  cloud.AddComponent<TexturesSaver>()->netController = cloud.AddComponent<TexturesManagerNetController>();
  // The user's personal textures: the server's client, the catalog they fill after login, and
  // the controller of their upload view.
  engine::SceneObject& personal = *engine::SceneObject::Create("PersonalTextureManager");
  auto* personalManager = personal.AddComponent<PersonalTextureManager>();
  personalManager->apiTextureController = personal.AddComponent<ApiTextureController>();
  personal.AddComponent<PersonalTextureController>()->personalTextureManager = personalManager;
  // The textures toolbar button, the advanced textures panel, the textures panel and the
  // material editor.
  engine::SceneObject& canvas = engine::ui::CreateUIObject("TexturesCanvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  CreateTexturesPanels(canvas);
  // The lamps, sun and sky, the post-processing profiles and the light settings window.
  InstallLighting(*light, canvas);
}

void ShowLightingEffects(engine::World& world) {
  for (engine::Light* light : world.FindObjectsOfType<engine::Light>())
    if (light->GetType() == engine::LightType::Directional) light->SetShadows(engine::LightShadows::Soft);
  engine::RenderSettings::SetSkybox(engine::Material::Create(engine::Shader::Find("Skybox/Procedural")));
  // The start scene's volume holds the chosen profile; a world without one gets the standard look.
  if (!world.FindObjectOfType<engine::PostProcessVolume>()) {
    engine::PostProcessProfile* profile = engine::PostProcessProfile::Create();
    engine::AmbientOcclusion& occlusion = profile->AddSettings<engine::AmbientOcclusion>();
    occlusion.intensity.Override(1.0f);
    occlusion.quality.Override(engine::AmbientOcclusionQuality::Low);
    engine::SceneObject::Create("Global Volume")->AddComponent<engine::PostProcessVolume>()->SetProfile(profile);
  }
  if (engine::Camera* camera = engine::Camera::GetMain())
    camera->GetSceneObject().AddComponent<engine::PostProcessLayer>()->antialiasingMode =
        engine::AntialiasingMode::FastApproximateAntialiasing;
}

}  // namespace DuduverudIzeriv
