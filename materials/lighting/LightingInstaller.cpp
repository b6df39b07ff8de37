#include "materials/lighting/LightingInstaller.h"

#include "engine/gfx/RenderSettings.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameRateCounter.h"
#include "engine/ui/Toggle.h"
#include "materials/GraphicQualityManager.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/occlusion/DepthTextureOcclusion.h"
#include "materials/occlusion/ProbesManager.h"
#include "materials/occlusion/StaticRuntimeOcclusionManager.h"
#include "materials/settings/AllocatedMemory.h"
#include "materials/settings/CacheDataSettings.h"
#include "materials/settings/CommonSettings.h"
#include "materials/settings/GraphicDpiManager.h"
#include "materials/settings/GraphicMenu.h"
#include "materials/settings/SettingsWindow.h"
#include "materials/lighting/AutoIntensity.h"
#include "materials/lighting/LightOptions.h"
#include "materials/lighting/LightSettings.h"
#include "materials/lighting/LightsManager.h"
#include "materials/lighting/SkyBoxLoader.h"
#include "materials/lighting/SkyBoxManager.h"
#include "materials/postprocessing/AmbientOcclusionController.h"
#include "materials/postprocessing/AntiAliasingController.h"
#include "materials/postprocessing/BloomController.h"
#include "materials/postprocessing/ColorCorrectionController.h"
#include "materials/postprocessing/FieldOfViewController.h"
#include "materials/postprocessing/LensAbberationController.h"
#include "materials/postprocessing/MotionBlurController.h"
#include "materials/postprocessing/PostProcessCustomSettingsView.h"
#include "materials/postprocessing/PostProcessProfilesManager.h"
#include "materials/postprocessing/PostProcessV2CustomSettingsManager.h"
#include "materials/postprocessing/ScreenSpaceReflectionController.h"
#include "materials/postprocessing/VignetteController.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {

namespace {

// The room's light in 3D, chosen to stay inside the display range without tone mapping (the
// lower quality levels draw none): a white wall facing the sun shows about 0.8, one in shadow
// about 0.4, the default floor under the sun just below white. The ambient light is one
// neutral colour ("Color" in the light settings window): the procedural sky's light is blue and,
// on top of the sun, washed the walls out.
constexpr float kSunIntensity = 0.68f;
const engine::Color kRoomAmbient(0.42f, 0.42f, 0.43f, 1);

// A controller made on an inactive child of `parent`, so that its key is set before its creation
// step reads the stored level.
template <typename T>
T* AddController(engine::SceneObject& parent, const char* key, GraphicMenu* menu = nullptr) {
  engine::SceneObject& object = *engine::SceneObject::Create(key);
  object.GetTransform().SetParent(&parent.GetTransform());
  object.SetActive(false);
  T* controller = object.AddComponent<T>();
  controller->postProccessName = key;
  controller->graphicMenu = menu;
  object.SetActive(true);
  return controller;
}

}  // namespace

void InstallLighting(engine::Light& sun, engine::SceneObject& canvas) {
  engine::SceneObject::Create("LightsManager")->AddComponent<LightsManager>();
  sun.SetIntensity(kSunIntensity);
  engine::RenderSettings::SetAmbientMode(engine::AmbientMode::Flat);
  engine::RenderSettings::SetAmbientLight(kRoomAmbient);
  engine::RenderSettings::SetAmbientIntensity(1);
  // The sun controller is set up on its inactive object, so that its creation step finds its
  // presets. One preset for the desktop in linear colour: a cool night and a warm day; its name
  // is the server's name of the tuned light.
  const bool sunWasActive = sun.GetSceneObject().ActiveSelf();
  sun.GetSceneObject().SetActive(false);
  auto* sunLight = sun.GetSceneObject().AddComponent<AutoIntensity>();
  sunLight->mainLight = &sun;
  // The sun stands where its phase was set (by the light settings or the smart-home clock): it does
  // not run through a day on its own, which at the controller's own speed is a day every ten
  // seconds.
  sunLight->rotationSpeed = 0;
  sunLight->minLightIntesityRestriction = {0, 1};
  sunLight->maxLightIntesityRestriction = {0, 3};
  LightSettingsPreset desktop;
  desktop.name = "desktop_linear";
  desktop.platform = AutoIntensity::kRunningPlatform;
  desktop.colorSpace = ColorSpace::Linear;
  desktop.nightDayColor.keys = {{0.0f, engine::Color(0.25f, 0.3f, 0.45f, 1)}, {1.0f, engine::Color(1, 0.96f, 0.9f, 1)}};
  desktop.ambientNightDatColor.keys = {{0.0f, engine::Color(0.08f, 0.09f, 0.12f, 1)}, {1.0f, kRoomAmbient}};
  desktop.minLightIntesityRestriction = {0, 1};
  desktop.maxLightIntesityRestriction = {0, 3};
  desktop.maxIntensity = 1;
  desktop.minIntensity = 0;
  desktop.reflectionProbesIntencity = 0.75f;
  // The same look for the gamma colour space (the default; the linear one is chosen at start):
  // the sun keeps its start intensity there (the gamma start takes the preset's minimum).
  LightSettingsPreset gamma = desktop;
  gamma.name = "desktop_gamma";
  gamma.colorSpace = ColorSpace::Gamma;
  gamma.minIntensity = kSunIntensity;
  gamma.maxIntensity = kSunIntensity;
  sunLight->lightPressets = {desktop, gamma};
  // The 3D background is the one the main camera starts with.
  if (engine::Camera* main = engine::Camera::GetMain()) sunLight->cameraBackgroundColor3d = main->GetBackgroundColor();
  // The plan's 2D look: no sun, an even light from all sides, no sky.
  sunLight->lightSettings2dWeb.intensity = 0;
  sunLight->lightSettings2dWeb.ambientColor = engine::Color(1, 1, 1, 1);
  sunLight->lightSettings2dWeb.ambientIntensity = 1;
  sunLight->lightSettings2dWeb.ambientMode = engine::AmbientMode::Flat;
  sun.GetSceneObject().SetActive(sunWasActive);
  engine::SceneObject& skyObject = *engine::SceneObject::Create("SkyBoxManager");
  auto* skyLoader = skyObject.AddComponent<SkyBoxLoader>();
  // The sky box bundles lie in one folder of the content server.
  skyLoader->skyboxURL = HttpConfigController::ResourcesServerAddress() + "/Skyboxes";
  skyObject.AddComponent<SkyBoxManager>()->skyBoxLoader = skyLoader;
  engine::SceneObject::Create("GlobalIlluminationManager")->AddComponent<GlobalIlluminationManager>();

  // The profiles: the standard look (soft ambient occlusion), none, and the user's own. They are
  // drawn for cameras with a post-processing layer (see ShowLightingEffects).
  engine::PostProcessProfile* standard = engine::PostProcessProfile::Create();
  engine::AmbientOcclusion& occlusion = standard->AddSettings<engine::AmbientOcclusion>();
  occlusion.intensity.Override(1.0f);
  occlusion.quality.Override(engine::AmbientOcclusionQuality::Low);
  standard->AddSettings<engine::MotionBlur>().enabled.Override(false);
  engine::PostProcessProfile* plain = engine::PostProcessProfile::Create();
  // The user's own profile holds every effect the custom settings write.
  engine::PostProcessProfile* custom = engine::PostProcessProfile::Create();
  custom->AddSettings<engine::AmbientOcclusion>().enabled.Override(false);
  custom->AddSettings<engine::ColorGrading>().enabled.Override(false);
  custom->AddSettings<engine::Bloom>().enabled.Override(false);
  custom->AddSettings<engine::ScreenSpaceReflections>().enabled.Override(false);
  custom->AddSettings<engine::ChromaticAberration>().enabled.Override(false);
  custom->AddSettings<engine::Vignette>().enabled.Override(false);
  custom->AddSettings<engine::MotionBlur>().enabled.Override(false);
  custom->AddSettings<engine::DepthOfField>().enabled.Override(false);
  engine::PostProcessProfile* highQuality = engine::PostProcessProfile::Create();
  highQuality->AddSettings<engine::AmbientOcclusion>().intensity.Override(1.0f);
  engine::SceneObject& volumeObject = *engine::SceneObject::Create("Global Volume");
  auto* volume = volumeObject.AddComponent<engine::PostProcessVolume>();
  engine::SceneObject& profilesObject = *engine::SceneObject::Create("PostProcessProfilesManager");
  engine::SceneObject& v2Object = *engine::SceneObject::Create("PostProcessProfilesManagerV2");
  v2Object.GetTransform().SetParent(&profilesObject.GetTransform());
  // The V2 is made on an inactive object so that its fields are set before its creation step.
  v2Object.SetActive(false);
  auto* v2 = v2Object.AddComponent<PostProcessProfilesManagerV2>();
  v2->postProcessVolume = volume;
  v2->_workingProfile = engine::PostProcessProfile::Create();
  v2->_hightQualityProfile = highQuality;
  v2->_mobileHightQualityprofile = highQuality;
  v2->profiles = {{"Standard", "Стандартный", standard},
                  {"Plain", "Без эффектов", plain},
                  {CustomPostProcessingProfile::kCustomId, "Пользовательский", custom}};
  v2Object.SetActive(true);
  profilesObject.AddComponent<PostProcessProfilesManager>();

  // The effect controllers, each keeping its level under its own settings key, and the quality
  // settings that re-apply them when a profile is chosen.
  CreateLightSettingsWindow(canvas);
  CreateLightOptionsPanel(canvas);
  // The graphics menu comes first: the controllers bind their controls at creation.
  const SettingsWindows windows = CreateSettingsWindows(canvas);
  GraphicMenu* menu = windows.graphicMenu;
  engine::SceneObject& effects = *engine::SceneObject::Create("PostProcessControllers");
  auto* quality = engine::SceneObject::Create("GraphicQualitySettings")->AddComponent<GraphicQualitySettings>();
  quality->camera = engine::Camera::GetMain();
  // A desktop program: the phone shader set is never switched on.
  quality->renderMode = true;
  quality->ambientOcclusion = AddController<AmbientOcclusionController>(effects, "AmbientOcclusion", menu);
  quality->antialising = AddController<AntiAliasingController>(effects, "Antialising", menu);
  quality->ssr = AddController<ScreenSpaceReflectionController>(effects, "ScreenSpaceReflection", menu);
  quality->toneMapping = AddController<ColorCorrectionController>(effects, "ToneMapping", menu);
  quality->lensAbbetration = AddController<LensAbberationController>(effects, "LensAbbetration", menu);
  quality->bloom = AddController<BloomController>(effects, "Bloom", menu);
  auto* vignette = AddController<VignetteController>(effects, "Vignette");
  auto* depthOfField = AddController<FieldOfViewController>(effects, "DepthOfField");
  auto* motionBlur = AddController<MotionBlurController>(effects, "MotionBlur");

  // The quality settings restore the stored quality and resolution, wire the menu's lists and
  // toggles and let the common settings apply their stored choices at start.
  quality->graphicMenu = menu;
  // The resolution-scaling row (shown where the settings offer it) stores the user's choice.
  if (engine::ui::Toggle* dpi = menu ? menu->toggleDpiAcceleration.Get() : nullptr) {
    const engine::Handle<GraphicQualitySettings> settings(quality);
    dpi->onValueChanged.AddListener([settings](bool on) {
      if (settings.Exists()) settings->SetEnableDpiOptimization(on);
    });
  }
  quality->commonSettings = windows.common;
  // The rooms' reflection probes at the level of the menu's slider.
  engine::SceneObject& probesObject = *engine::SceneObject::Create("ProbesManager");
  probesObject.SetActive(false);
  auto* probes = probesObject.AddComponent<ProbesManager>();
  probes->graphicMenu = windows.graphicMenu;
  probesObject.SetActive(true);
  quality->probesManager = probes;
  // The frame rate, the automatic quality (measured on real frame times once start-up settled,
  // when no level was ever chosen, and again when the scene grows; the patterns best first, the
  // first keeping the program's own look) and resolution scaling. Every pattern keeps a readable
  // room: the sun's shadows (engine level 2 or more, which also keeps the post-processing layer),
  // the colour grading's switch on (its tone curve neutral: the light stays in the display range)
  // and the fast anti-aliasing, with the desktop materials and the grid. A slower machine gets one
  // shadow cascade and no probes' refinement, never a flat room.
  engine::SceneObject& qualityObject = *engine::SceneObject::Create("GraphicQualityManager");
  qualityObject.AddComponent<engine::FrameRateCounter>();
  auto* automatic = qualityObject.AddComponent<GraphicQualityManager>();
  automatic->timeComputation = 5;
  automatic->settleSeconds = 3;
  automatic->measureAtStart = true;
  automatic->patterns = {{3, 1, 1, true, false, false, 0, 0, 2}, {3, 1, 1, true, false, false, 0, 0, 2},
                         {2, 1, 1, true, false, false, 0, 0, 2}, {2, 1, 0, true, false, false, 0, 0, 2},
                         {2, 1, 0, true, false, false, 0, 0, 2}, {2, 1, 0, true, false, false, 0, 0, 2}};
  auto* dpi = qualityObject.AddComponent<GraphicDpiManager>();
  dpi->dpiOptions.options = {{{0, 20}, 0.7f}, {{20, 40}, 0.85f}};
  // A quality change measures the frame rate again while scaling is on; the full-screen switch
  // sets how far the scaling may go.
  const engine::Handle<GraphicDpiManager> dpiHandle(dpi);
  quality->onQualityUpdated.Add([dpiHandle] {
    if (dpiHandle.Exists()) dpiHandle->OnQualityUpdated();
  });
  quality->onUpdateFullScreen.Add([dpiHandle](bool fullScreen) {
    if (dpiHandle.Exists()) dpiHandle->InitFulsccreenSettings(fullScreen);
  });
  // The depth-texture occlusion: made (so that walls and models register their renderers) and
  // switched off; the graphics settings' dynamic-occlusion switch activates it.
  engine::SceneObject& occlusionObject = *engine::SceneObject::Create("DepthTextureOcclusion");
  occlusionObject.AddComponent<DepthTextureOcclusion>();
  occlusionObject.SetActive(false);
  quality->dynamicOcclusion = &occlusionObject;
  engine::SceneObject::Create("StaticRuntimeOcclusionManager")->AddComponent<StaticRuntimeOcclusionManager>();
  // The memory limits of the loaders and the cache-folder settings.
  engine::SceneObject::Create("AllocatedMemory")->AddComponent<AllocatedMemory>();
  engine::SceneObject::Create("CacheDataSettingsManager")->AddComponent<CacheDataSettingsManager>();

  // The custom profile's tab and the manager that keeps its values.
  PostProcessCustomSettingsView& tab = CreatePostProcessCustomSettingsTab(canvas);
  auto* customSettings =
      engine::SceneObject::Create("PostProcessV2CustomSettingsManager")->AddComponent<PostProcessV2CustomSettingsManager>();
  customSettings->PostProcessProfilesManagerV2 = v2;
  customSettings->postProcessCustomSettingsView = &tab;
  customSettings->aoCon = quality->ambientOcclusion;
  customSettings->colorCorCon = quality->toneMapping;
  customSettings->lensAbberationController = quality->lensAbbetration;
  customSettings->bloomController = quality->bloom;
  customSettings->screenSpaceReflectionController = quality->ssr;
  customSettings->vignetteController = vignette;
  customSettings->motionBlurController = motionBlur;
  customSettings->fieldOfViewController = depthOfField;
}

}  // namespace DuduverudIzeriv
