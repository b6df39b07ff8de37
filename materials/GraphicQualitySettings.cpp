#include "materials/GraphicQualitySettings.h"

#include "core/base/Provider.h"
#include "engine/core/Settings.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "materials/MaterialsManager.h"
#include "materials/lighting/LightsManager.h"
#include "materials/occlusion/ProbesManager.h"
#include "materials/postprocessing/AmbientOcclusionController.h"
#include "materials/postprocessing/AntiAliasingController.h"
#include "materials/postprocessing/BloomController.h"
#include "materials/postprocessing/ColorCorrectionController.h"
#include "materials/postprocessing/LensAbberationController.h"
#include "materials/postprocessing/ScreenSpaceReflectionController.h"
#include "materials/settings/CommonSettings.h"
#include "materials/settings/GraphicMenu.h"
#include "materials/settings/ICommonSettingsHost.h"

namespace DuduverudIzeriv {

namespace {

constexpr int kTemporalAntialiasing = 3;

}  // namespace

void GraphicQualitySettings::DisableMSAA() {
  if (engine::QualitySettings::GetQualityLevel() < 2) return;
  GraphicQualitySettings* settings = Instance();
  engine::Camera* cam = settings ? settings->camera.Get() : nullptr;
  if (!cam) cam = engine::Camera::GetMain();
  if (cam) cam->SetAllowMSAA(false);
  if (engine::QualitySettings::GetAntiAliasing() != 0) engine::QualitySettings::SetAntiAliasing(0);
}

std::string GraphicQualitySettings::ResolutionName(const engine::Resolution& r) {
  return std::to_string(r.width) + "x" + std::to_string(r.height) + " " + std::to_string(r.refreshRate) + "Hz";
}

engine::Camera* GraphicQualitySettings::SettingsCamera() const {
  return camera.Exists() ? camera.Get() : engine::Camera::GetMain();
}

void GraphicQualitySettings::OnCreate() {
  MonoSingleton<GraphicQualitySettings>::OnCreate();
  Provider<IQualitySettings>::Set([]() -> IQualitySettings* { return GraphicQualitySettings::Instance(); });
}

void GraphicQualitySettings::OnDestroy() {
  if (!Instance() || Instance() == this) Provider<IQualitySettings>::Set(nullptr);
}

void GraphicQualitySettings::OnQualityUpdated() {
  onQualityUpdated.Invoke();
  if (AntiAliasingController* aa = antialising.Get()) aa->OnUpdatePostProccess();
}

void GraphicQualitySettings::EnableAllPostEffects(bool enable) {
  if (MaterialsManager* materials = MaterialsManager::Instance()) {
    if (enable)
      materials->Set3dMaterials();
    else
      materials->Set2dMaterials();
  }
}

void GraphicQualitySettings::SetActivePostProccessVolume(bool active) {
  engine::World* world = engine::World::CurrentOrNull();
  engine::PostProcessVolume* volume = world ? world->FindObjectOfType<engine::PostProcessVolume>(true) : nullptr;
  if (!volume) return;
  if (!active) {
    postProccessVolumeWasEnabled = volume->IsEnabled();
    volume->SetEnabled(false);
  } else {
    volume->SetEnabled(postProccessVolumeWasEnabled);
  }
}

void GraphicQualitySettings::SetActiveFXAA(bool active) {
  if (AntiAliasingController* aa = antialising.Get()) aa->SetActiveFXAAMode(active);
}

void GraphicQualitySettings::OnStart() {
  StartTask(InitQuality());
  if (!commonSettings.Exists()) commonSettings = CommonSettings::Find();
  if (CommonSettings* common = commonSettings.Get()) common->InitDefaulValues();
  inited_ = true;
}

engine::Task GraphicQualitySettings::InitQuality() {
  co_await engine::EndOfFrame();
  SetAvailableResolutions();
  if (engine::Settings::HasKey("Resolution")) SetResolution(engine::Settings::GetInt("Resolution"));
  if (engine::Settings::HasKey("Quality"))
    SetQualityLevel(engine::Settings::GetInt("Quality"));
  else
    qualityLevel_ = static_cast<int>(engine::QualitySettings::GetNames().size()) - 3;
  SetDeffuseMaterialsAndReflection(false);
  if (GraphicMenu* menu = graphicMenu.Get()) {
    menu->SetQualities(engine::QualitySettings::GetNames(), qualityLevel_);
    menu->SetResolutions(GetResolutionsNames(), GetIndexOfCurrentResolution());
  }
  onQualityInited.Invoke();
}

void GraphicQualitySettings::SetQualityLevel(int level) {
  qualityLevel_ = level;
  engine::QualitySettings::SetQualityLevel(level);
  engine::Settings::SetInt("Quality", level);
  engine::Camera* cam = SettingsCamera();
  // Below level 2 the camera draws forward over a solid colour without post-processing.
  const bool forward = level < 2;
  if (CommonSettings* common = commonSettings.Get()) common->SetActiveSceneGizmo(!forward);
  auto* layer = cam ? cam->GetSceneObject().GetComponent<engine::PostProcessLayer>() : nullptr;
  if (cam) {
    cam->SetRenderingPath(forward ? engine::RenderingPath::Forward : engine::RenderingPath::UsePlayerSettings);
    cam->SetClearFlags(forward ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Skybox);
    if (layer) {
      layer->SetEnabled(!forward);
      cam->SetAllowMSAA(!layer->IsEnabled());
    }
  }
  if (const int shadows = engine::Settings::GetInt("Shadows", -1); shadows != -1)
    engine::QualitySettings::SetShadows(shadows == 1 ? engine::ShadowQuality::All : engine::ShadowQuality::Disable);
  int samples = engine::QualitySettings::GetAntiAliasing();
  if (level <= 1)
    samples = 0;
  else if (level <= 3)
    samples = 2;
  else if (level == 4)
    samples = 4;
  else if (level == 5)
    samples = 8;
  const bool temporal = antialising.Exists() && antialising->Mode() == kTemporalAntialiasing;
  if (temporal) samples = 0;
  engine::QualitySettings::SetAntiAliasing(samples);
  if (cam && !layer) cam->SetAllowMSAA(samples > 0);
  if (GraphicMenu* menu = graphicMenu.Get()) menu->SetDpiAcceleration(level <= 2);
  if (temporal) DisableMSAA();
  onQualityUpdated.Invoke();
  if (LightsManager* lights = LightsManager::inst()) {
    if (engine::QualitySettings::GetShadows() != engine::ShadowQuality::Disable)
      lights->AutoActivateRoomsPointLight();
    else
      lights->AutoDeativateRoomsPointLight();
  }
}

void GraphicQualitySettings::SetEnabledDynamicOcclusion(bool enabled) {
  if (engine::SceneObject* object = dynamicOcclusion.Get()) object->SetActive(enabled);
}

void GraphicQualitySettings::SetHightQualityForScreenshot() {
  if (!probesManager.Exists()) probesManager = ProbesManager::Find();
  if (ProbesManager* probes = probesManager.Get()) {
    probes->SetHightQuality();
    probes->UpdateProbes();
  }
}

void GraphicQualitySettings::ResetQualityAfterScreenshot() {
  if (ProbesManager* probes = probesManager.Get()) probes->ResetToCurrentLevel();
}

void GraphicQualitySettings::UpdatePostEffectCurrentLevel() {
  if (AmbientOcclusionController* c = ambientOcclusion.Get()) c->ResetToCurrentQuality();
  if (BloomController* c = bloom.Get()) c->ResetToCurrentQuality();
  if (ColorCorrectionController* c = toneMapping.Get()) c->ResetToCurrentQuality();
  if (ScreenSpaceReflectionController* c = ssr.Get()) c->ResetToCurrentQuality();
  if (LensAbberationController* c = lensAbbetration.Get()) c->ResetToCurrentQuality();
}

void GraphicQualitySettings::SetGridQuality(int index) {
  if (index < 0 || index > 3) return;
  if (ICommonSettingsHost* host = Provider<ICommonSettingsHost>::Get()) host->SetGridQuality(index);
}

void GraphicQualitySettings::SetAvailableResolutions() {
  resolutions = engine::Screen::GetResolutions();
  currentResolution_ = engine::Screen::GetCurrentResolution();
}

void GraphicQualitySettings::SetResolution(int index) {
  if (index < 0 || index >= static_cast<int>(resolutions.size())) return;
  const engine::Resolution& r = resolutions[static_cast<std::size_t>(index)];
  if (r.width == currentResolution_.width && r.height == currentResolution_.height) return;
  engine::Screen::SetResolution(r.width, r.height, engine::Screen::IsFullScreen());
  engine::Settings::SetInt("Resolution", index);
  currentResolution_ = r;
}

std::vector<std::string> GraphicQualitySettings::GetResolutionsNames() const {
  std::vector<std::string> names;
  names.reserve(resolutions.size());
  for (const engine::Resolution& r : resolutions) names.push_back(ResolutionName(r));
  return names;
}

int GraphicQualitySettings::GetIndexOfCurrentResolution() const {
  for (std::size_t i = 0; i < resolutions.size(); ++i)
    if (resolutions[i] == currentResolution_) return static_cast<int>(i);
  return -1;
}

}  // namespace DuduverudIzeriv
