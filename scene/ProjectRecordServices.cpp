#include "scene/ProjectRecordServices.h"

#include "core/base/Provider.h"
#include "core/utils/detail/TextCase.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv::Serialization {

LightData LightData::SerializeLight(engine::Light* light, IDayPhaseController* intensity,
                                    IPostProcessProfiles* postProcessProfilesManager, bool ceilsCastShadows) {
  LightData data;
  if (light) {
    const engine::Transform& t = light->GetTransform();
    data.position = t.GetPosition();
    data.rotation = t.GetRotation();
    data.intensity = light->GetIntensity();
    data.color = light->GetColor();
    data.range = light->GetRange();
    data.lightType = static_cast<LightKind>(light->GetType());
  }
  if (intensity) {
    data.phase = intensity->Phase();
    data.updatePhase = intensity->UpdatePhase();
  }
  if (postProcessProfilesManager) data.postprocessPreset = postProcessProfilesManager->CurrentProfileIndex();
  if (ISceneAmbient* ambient = Provider<ISceneAmbient>::Get()) {
    data.ambientColor = ambient->AmbientSkyColor();
    data.ambientMode = static_cast<AmbientMode>(ambient->AmbientMode());
    data.skyBoxName = ambient->SkyMaterialName();
  }
  data.ceilShadow = ceilsCastShadows;
  return data;
}

bool LightData::DeserializeLight(engine::Light* light) const {
  if (!light) return false;
  light->GetTransform().SetPositionAndRotation(position, rotation);
  light->SetIntensity(intensity);
  light->SetColor(color);
  light->SetRange(range);
  // The engine has no disc light; such a record keeps the light's kind.
  const auto kind = static_cast<int>(lightType);
  if (kind >= 0 && kind <= static_cast<int>(engine::LightType::Area)) light->SetType(static_cast<engine::LightType>(kind));
  return true;
}

bool LightData::DeserizlizePhase(IDayPhaseController* intensity) const {
  if (!intensity) return false;
  intensity->DeserializeFromJson(phase, rotation.EulerAngles(), updatePhase, color, ambientColor);
  return true;
}

bool LightData::DeserializeSkybox(ISkyboxManager* manager) const {
  if (!manager || skyBoxName.empty()) return false;
  manager->LoadSkybox(detail::ToLowerText(skyBoxName));
  return true;
}

void LightData::DeserializePostProcessProfile(IPostProcessProfiles* postProcessProfilesManager) const {
  if (postProcessProfilesManager) postProcessProfilesManager->SelectProfile(postprocessPreset);
}

void LightData::DeserializeCeilShadows(IPlanRecordSettings* pm) const {
  if (pm) pm->SetCeilShadows(ceilShadow);
}

void LightData::DeserializeGlobalSettings() const {
  if (ISceneAmbient* ambient = Provider<ISceneAmbient>::Get())
    ambient->SetAmbient(ambientColor, static_cast<int>(ambientMode));
}

void PlanSettingsData::Deserialize(IPlanRecordSettings* pm) const {
  if (!pm) return;
  pm->SetGroundActive(groundIsActive);
  pm->SetWhitePlaneActive(whitePlaneIsActive);
}

}  // namespace DuduverudIzeriv::Serialization
