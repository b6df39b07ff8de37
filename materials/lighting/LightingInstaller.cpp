#include "materials/lighting/LightingInstaller.h"

#include "engine/render/Light.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/SceneObject.h"
#include "materials/lighting/AutoIntensity.h"
#include "materials/lighting/LightSettings.h"
#include "materials/lighting/LightsManager.h"
#include "materials/lighting/SkyBoxManager.h"
#include "materials/postprocessing/PostProcessProfilesManager.h"

namespace DuduverudIzeriv {

void InstallLighting(engine::Light& sun, engine::SceneObject& canvas) {
  engine::SceneObject::Create("LightsManager")->AddComponent<LightsManager>();
  sun.GetSceneObject().AddComponent<AutoIntensity>()->mainLight = &sun;
  engine::SceneObject::Create("SkyBoxManager")->AddComponent<SkyBoxManager>();

  // The profiles: the standard look (soft ambient occlusion), none, and the user's own. They are
  // drawn for cameras with a post-processing layer (see ShowLightingEffects).
  engine::PostProcessProfile* standard = engine::PostProcessProfile::Create();
  engine::AmbientOcclusion& occlusion = standard->AddSettings<engine::AmbientOcclusion>();
  occlusion.intensity.Override(1.0f);
  occlusion.quality.Override(engine::AmbientOcclusionQuality::Low);
  standard->AddSettings<engine::MotionBlur>().enabled.Override(false);
  engine::PostProcessProfile* plain = engine::PostProcessProfile::Create();
  engine::PostProcessProfile* custom = engine::PostProcessProfile::Create();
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

  CreateLightSettingsWindow(canvas);
}

}  // namespace DuduverudIzeriv
