/*
 * Moves lighting and plan state between live services and project records. SerializeLight gathers
 * light, day phase, post-process profile, ambient and sky into one LightData in a single pass,
 * while restoring is split into functions that each take the record and the one service they need.
 * The ambient service is looked up through Provider; the others are passed in, and a null one
 * means its part is skipped.
 */
#include "scene/ProjectRecordServices.h"

#include "core/base/Provider.h"
#include "core/utils/detail/TextCase.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv::Serialization {

LightData SerializeLight(engine::Light* light, IDayPhaseController* intensity,
                         IPostProcessProfiles* postProcessProfilesManager, bool ceilsCastShadows) {
  // Fields whose source is null keep LightData's initial values, so a record made without a light
  // can still carry phase, preset and ambient.
  LightData data;
  if (light) {
    const engine::Transform& t = light->GetTransform();
    data.position = t.GetPosition();
    data.rotation = t.GetRotation();
    data.intensity = light->GetIntensity();
    data.color = light->GetColor();
    data.range = light->GetRange();
    // Stored by number: DeserializeLight casts the same number back to engine::LightType, so the
    // two enums must keep matching values.
    data.lightType = static_cast<LightData::LightKind>(light->GetType());
  }
  if (intensity) {
    data.phase = intensity->Phase();
    data.updatePhase = intensity->UpdatePhase();
  }
  if (postProcessProfilesManager) data.postprocessPreset = postProcessProfilesManager->CurrentProfileIndex();
  if (ISceneAmbient* ambient = Provider<ISceneAmbient>::Get()) {
    data.ambientColor = ambient->AmbientSkyColor();
    data.ambientMode = static_cast<LightData::AmbientMode>(ambient->AmbientMode());
    data.skyBoxName = ambient->SkyMaterialName();
  }
  data.ceilShadow = ceilsCastShadows;
  return data;
}

bool DeserializeLight(const LightData& data, engine::Light* light) {
  if (!light) return false;
  light->GetTransform().SetPositionAndRotation(data.position, data.rotation);
  light->SetIntensity(data.intensity);
  light->SetColor(data.color);
  light->SetRange(data.range);
  // The engine has no disc light; such a record keeps the light's kind.
  const auto kind = static_cast<int>(data.lightType);
  // A number below zero or above Area skips only SetType; the values set above stay applied and
  // the result is still true.
  if (kind >= 0 && kind <= static_cast<int>(engine::LightType::Area)) light->SetType(static_cast<engine::LightType>(kind));
  return true;
}

bool DeserizlizePhase(const LightData& data, IDayPhaseController* intensity) {
  if (!intensity) return false;
  intensity->DeserializeFromJson(data.phase, data.rotation.EulerAngles(), data.updatePhase, data.color, data.ambientColor);
  return true;
}

bool DeserializeSkybox(const LightData& data, ISkyboxManager* manager) {
  // An empty name is what a scene without a sky saves, so the current sky is then left alone.
  if (!manager || data.skyBoxName.empty()) return false;
  manager->LoadSkybox(detail::ToLowerText(data.skyBoxName));
  return true;
}

void DeserializePostProcessProfile(const LightData& data, IPostProcessProfiles* postProcessProfilesManager) {
  if (postProcessProfilesManager) postProcessProfilesManager->SelectProfile(data.postprocessPreset);
}

void DeserializeCeilShadows(const LightData& data, IPlanRecordSettings* pm) {
  if (pm) pm->SetCeilShadows(data.ceilShadow);
}

void DeserializeGlobalSettings(const LightData& data) {
  if (ISceneAmbient* ambient = Provider<ISceneAmbient>::Get())
    ambient->SetAmbient(data.ambientColor, static_cast<int>(data.ambientMode));
}

void DeserializePlanSettings(const PlanSettingsData& data, IPlanRecordSettings* pm) {
  if (!pm) return;
  pm->SetGroundActive(data.groundIsActive);
  pm->SetWhitePlaneActive(data.whitePlaneIsActive);
}

}  // namespace DuduverudIzeriv::Serialization
