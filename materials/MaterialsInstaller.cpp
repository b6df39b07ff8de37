#include "materials/MaterialsInstaller.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "materials/MaterialPresets.h"
#include "materials/MaterialsManager.h"
#include "catalog/model/MaterialTexture.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/CustomMaterialItem.h"
#include "materials/textures/TexturesColor.h"
#include "plan/PlanManager.h"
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
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

namespace {

engine::Material* NamedMaterial(const char* name, const char* shader, const engine::Color& color) {
  engine::Material* m = engine::Material::Create(engine::Shader::Find(shader));
  m->SetName(name);
  m->SetColor(color);
  return m;
}

// The looks a surface's material editor offers ("Пресет материала").
MaterialPresets& StartPresets() {
  static MaterialPresets presets = [] {
    auto make = [](const char* name, const engine::Color& color, float smoothness, float metallic, float alpha) {
      MaterialParamsPreset p;
      p.name = name;
      p.albedoColor = color;
      p.smoothness = smoothness;
      p.metallic = metallic;
      p.transperent = alpha;
      return p;
    };
    MaterialPresets list;
    list.materialPresets = {make("Матовый", {0.9f, 0.9f, 0.9f, 1}, 0.1f, 0, 1), make("Глянец", {1, 1, 1, 1}, 0.9f, 0, 1),
                            make("Металл", {0.75f, 0.75f, 0.77f, 1}, 0.8f, 0.9f, 1),
                            make("Стекло", {0.9f, 0.95f, 1, 1}, 0.9f, 0, 0.3f)};
    return list;
  }();
  return presets;
}

// The program's own materials, the plan's, with their phone and desktop shaders.
engine::Task TakePlanMaterials(engine::Handle<MaterialsManager> manager) {
  co_await engine::NextFrame();
  PlanManager* plan = PlanManager::Inst.Get();
  if (!manager.Exists() || !plan) co_return;
  const std::pair<const char*, engine::Material*> own[] = {{"Отделка стен", plan->wallsMaterial.Get()},
                                                           {"Пол", plan->floorMaterial.Get()},
                                                           {"Потолок", plan->roofMaterial.Get()},
                                                           {"Земля", plan->groundMaterial.Get()}};
  for (const auto& [name, material] : own) {
    if (!material) continue;
    DefaultMaterialPreset preset;
    preset.name = name;
    preset.material = material;
    preset.mobileShader = engine::Shader::Find("Mobile/Diffuse");
    preset.pcShader = engine::Shader::Find("Standard");
    manager->defaultMaterials.push_back(preset);
  }
}

// The materials manager with the phone shader group, the program's own materials (the plan's)
// and the looks of the view modes; its two auxiliary cameras wait inactive.
MaterialsManager& CreateMaterialsManager() {
  engine::SceneObject& object = *engine::SceneObject::Create("MaterialsManager");
  auto* m = object.AddComponent<MaterialsManager>();
  m->mobileShaders = {"Mobile", engine::Shader::Find("Mobile/Diffuse"), engine::Shader::Find("Mobile/Transparent"),
                      engine::Shader::Find("Mobile/Reflective Cubemap"),
                      engine::Shader::Find("Mobile/Transparent Cutout")};
  m->defaultPrimitiveMobileShader = engine::Shader::Find("Mobile/Diffuse");
  m->simpleDiffuseCubemapMaterial = NamedMaterial("SimpleDiffuseCubemap", "Mobile/Reflective Cubemap", engine::Color::White());
  m->simpleDiffuseMaterial = NamedMaterial("SimpleDiffuse", "Diffuse", engine::Color::White());
  m->unlitMaterial = NamedMaterial("UnlitWireframe", "Unlit/Color", {0.96f, 0.96f, 0.96f, 1});
  m->unlitTranparentMaterial = NamedMaterial("UnlitTransparent", "Unlit/Transparent", {0.9f, 0.93f, 0.96f, 0.3f});
  m->unlitTransparentFacadeMaterial = NamedMaterial("UnlitTransparentFacade", "Unlit/Transparent", {0.85f, 0.9f, 1, 0.25f});
  m->unlitTransparentTabletopMaterial = NamedMaterial("UnlitTransparentTabletop", "Unlit/Transparent", {0.9f, 0.9f, 0.9f, 0.5f});
  m->materialPresetsGroups = &StartPresets();
  // The plan makes its materials in its start step, which runs before the manager's first frame.
  m->StartTask(TakePlanMaterials(engine::Handle<MaterialsManager>(m)));
  engine::Camera* main = engine::Camera::GetMain();
  m->mainCamera = main;
  m->renderCamera = main;
  for (auto [name, slot] : {std::pair{"NormalCamera", &m->normalCamera}, std::pair{"DepthCamera", &m->depthCamera}}) {
    engine::SceneObject& cameraObject = *engine::SceneObject::Create(name);
    cameraObject.GetTransform().SetParent(&object.GetTransform());
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    camera->SetEnabled(false);
    cameraObject.SetActive(false);
    *slot = camera;
  }
  engine::SceneObject& container = *engine::SceneObject::Create("WireframeContainer");
  container.GetTransform().SetParent(&object.GetTransform());
  container.SetActive(false);
  m->container = &container;
  object.AddComponent<MaterialPresetsManager>()->presets = &StartPresets();
  return *m;
}

}  // namespace

void InstallMaterials(StartScene&) {
  // The scene's light starts from the engine's defaults (a program run before in the same process
  // may have left its 2D light there).
  engine::RenderSettings::Reset();
  engine::SceneObject* sun = engine::SceneObject::Create("Directional Light");
  auto* light = sun->AddComponent<engine::Light>();
  light->SetType(engine::LightType::Directional);
  light->SetIntensity(1.0f);
  sun->GetTransform().SetRotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));

  // The materials manager: shader sets, colours, the view modes' looks and the newly added
  // surfaces (IMaterialsObjects).
  CreateMaterialsManager();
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
  // Over the screen frame (its quick buttons and camera panel share the bottom right corner).
  engine::SceneObject& canvas = engine::ui::CreateUIObject("TexturesCanvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>()->SetSortingOrder(2);
  CreateTexturesPanels(canvas);
  // The material presets' list, opened by the material editor's "Пресет материала".
  MaterialPresetItemsController& presets = CreateMaterialPresetsList(canvas);
  const engine::Handle<MaterialPresetItemsController> presetsHandle(&presets);
  for (CustomMaterialItem* item : canvas.GetComponentsInChildren<CustomMaterialItem>(true))
    item->presetChooser = [presetsHandle](std::function<void(const MaterialParamsValues&)> apply) {
      if (!presetsHandle.Exists()) return;
      presetsHandle->ShowMaterialPresets([apply](const MaterialParamsPreset& p) {
        if (apply) apply({p.albedoColor, p.emissionColor, p.metallic, p.smoothness});
      });
    };
  // The user's saved colours as the palette catalog; the panel's add-colour button saves the
  // picker's colour, and a new colour opens the palette's tiles again.
  auto* palette = engine::SceneObject::Create("TexturesColor")->AddComponent<TexturesColor>();
  if (TexturesItemsPanel* panel = TexturesItemsPanel::Instance()) {
    palette->texturesItemsPanel = panel;
    const engine::Handle<TexturesColor> paletteHandle(palette);
    panel->onAddColor = [paletteHandle] {
      if (paletteHandle.Exists()) paletteHandle->AddNewColorOrShowPanel();
    };
    const engine::Handle<TexturesItemsPanel> panelHandle(panel);
    palette->onAddNewColor.Add([panelHandle](const MaterialTexture&) {
      if (panelHandle.Exists()) panelHandle->UpdateCurrentCatalog();
    });
  }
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
