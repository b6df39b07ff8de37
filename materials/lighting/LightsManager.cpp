/*
 * Keeps a list of the lamps that furniture brings into the plan and applies switching, shadow and
 * intensity changes to that list as a whole. Furniture registers its lights first; the later
 * operations walk the stored handles and skip those whose light is gone. A second list remembers
 * each light's on or off state, so that a mass switch can be undone. The room point lights are
 * reached separately, through the plan, and the lamp list decides which rooms need one.
 */
#include "materials/lighting/LightsManager.h"

#include <algorithm>

#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoomMono.h"

namespace DuduverudIzeriv {

namespace {

// Every bulb of the piece: a chandelier goes dark in the plan and lights again as a whole.
std::vector<engine::Light*> LightsOf(FurnitureController* furniture) {
  return furniture ? furniture->GetComponentsInChildren<engine::Light>(false) : std::vector<engine::Light*>{};
}

}  // namespace

/* REGISTRATION */

void LightsManager::AddLight(FurnitureController* furniture) {
  // Registering overwrites the lamp's own shadow mode with the manager's default. Nothing here
  // filters duplicates: a piece added twice has two entries per bulb, and one RemoveLight call
  // takes out one of them.
  for (engine::Light* light : LightsOf(furniture)) {
    lights.emplace_back(light);
    light->SetShadows(lightShadowByDefault);
  }
}

void LightsManager::RemoveLight(FurnitureController* furniture) {
  // The bulbs are looked up again from the piece, so this has to run while they are still attached
  // to it. A state already cached for a bulb stays until ClearCachedLight.
  for (engine::Light* light : LightsOf(furniture)) {
    const auto it = std::find_if(lights.begin(), lights.end(), [light](const auto& h) { return h == light; });
    if (it != lights.end()) lights.erase(it);
  }
}

void LightsManager::ClearCachedLight() {
  lights.clear();
  _cachedLights.clear();
}

/* SWITCHING AND CACHING */

void LightsManager::SetActiveAllLights(bool active) {
  for (const auto& handle : lights)
    if (engine::Light* light = handle.Get()) light->SetEnabled(active);
}

void LightsManager::CacheLights() {
  for (const auto& handle : lights) {
    engine::Light* light = handle.Get();
    if (!light) continue;
    const auto it = std::find_if(_cachedLights.begin(), _cachedLights.end(),
                                 [light](const auto& entry) { return entry.first == light; });
    // An existing entry is overwritten, so each light has one remembered state, the latest.
    if (it != _cachedLights.end())
      it->second = light->IsEnabled();
    else
      _cachedLights.emplace_back(light, light->IsEnabled());
  }
}

void LightsManager::SetActiveAndCacheAllLights(bool active) {
  // The states must be read before the switch. A second call with false records the lights as
  // already off, and SetActiveCachedLights then leaves them dark.
  CacheLights();
  SetActiveAllLights(active);
}

void LightsManager::SetActiveCachedLights() {
  for (const auto& [handle, enabled] : _cachedLights)
    if (engine::Light* light = handle.Get()) light->SetEnabled(enabled);
}

// Leaves `enabled` untouched when it returns false. The null test keeps a null light from matching
// an entry whose own light is gone.
bool LightsManager::CachedState(const engine::Light* light, bool& enabled) const {
  for (const auto& [handle, state] : _cachedLights)
    if (light && handle.Get() == light) {
      enabled = state;
      return true;
    }
  return false;
}

void LightsManager::SetAllLightsShadows(engine::LightShadows shadows) {
  for (const auto& handle : lights)
    if (engine::Light* light = handle.Get()) light->SetShadows(shadows);
}

void LightsManager::SetAllLightsHightQualityShadows(bool enable) {
  SetAllLightsShadows(enable ? engine::LightShadows::Soft : engine::LightShadows::None);
}

/* INTENSITY CORRECTION */

void LightsManager::CorrectLight(engine::Light* light, float maxIntensity) {
  // With a maximum of 2, a lamp of range 3 and intensity 5 drops to 2, while one of range 1 and
  // intensity 5 drops to 3. A range of exactly 1.5 meets neither condition and is left as it is.
  if (!light || !engine::Handle<engine::Light>(light).Exists()) return;
  const float intensity = light->GetIntensity(), range = light->GetRange();
  if (intensity > maxIntensity && range > 1.5f) {
    light->SetIntensity(maxIntensity);
    return;
  }
  if (intensity > 1.5f * maxIntensity && range < 1.5f) light->SetIntensity(1.5f * maxIntensity);
}

void LightsManager::CorrectLights(float maxIntensity) {
  for (const auto& handle : lights) CorrectLight(handle.Get(), maxIntensity);
  if (engine::Light* sun = _directionalLight.Get()) {
    sun->SetIntensity(std::min(sun->GetIntensity(), maxIntensity));
    return;
  }
  // The search by name runs only while no sun is held; a directional light found here is kept for
  // the next calls.
  engine::SceneObject* object = engine::SceneObject::Find("Directional light");
  engine::Light* sun = object ? object->GetComponent<engine::Light>() : nullptr;
  if (!sun || sun->GetType() != engine::LightType::Directional) return;
  _directionalLight = sun;
  if (sun->GetIntensity() > maxIntensity) sun->SetIntensity(maxIntensity);
}

/* ANALYSIS */

LightAnalysis LightsManager::AnalyzeLightsInPoint(const engine::Vector3& point, float distance) const {
  LightAnalysis analysis;
  for (const auto& handle : lights) {
    const engine::Light* light = handle.Get();
    if (!light) continue;
    if (engine::Vector3::Distance(light->GetTransform().GetPosition(), point) > distance) continue;
    const float intensity = light->GetIntensity(), range = light->GetRange();
    analysis.amount += 1;
    analysis.intensity += intensity;
    analysis.totalRange += range;
    // Adds intensity * distance / range², where distance is the search radius: intensity 2, range
    // 4 and radius 8 give 1. A zero range would divide by zero, so such a lamp counts only in the
    // other sums.
    if (range != 0) analysis.attenuation += intensity / range * distance / range;
  }
  return analysis;
}

/* ROOM POINT LIGHTS */

std::vector<PlanRoomMono*> LightsManager::Rooms() const {
  engine::World* world = engine::World::CurrentOrNull();
  PlanManager* plan = world ? world->FindObjectOfType<PlanManager>(true) : nullptr;
  if (!plan) return {};
  return plan->GetComponentsInChildren<PlanRoomMono>(true);
}

void LightsManager::AutoActivateRoomsPointLight() {
  if (_enableAutoRoomPontLigth) ActivateRoomsPointsLights();
}

// Only switches on: a room with a lamp keeps its point light as it was.
void LightsManager::ActivateRoomsPointsLights() {
  for (PlanRoomMono* room : Rooms())
    if (!AnyLightsInsideRoom(*room)) room->EnablePointLight(true);
}

void LightsManager::AutoDeativateRoomsPointLight() {
  if (_enableAutoRoomPontLigth && !_enableRoomPontLigth) SetActiveRoomsPointsLights(false);
}

void LightsManager::SetActiveRoomsPointsLights(bool active) {
  for (PlanRoomMono* room : Rooms()) room->EnablePointLight(active);
}

// A lamp that is switched off still counts, since only its position is tested.
bool LightsManager::AnyLightsInsideRoom(const PlanRoomMono& room) const {
  return std::any_of(lights.begin(), lights.end(), [&room](const auto& handle) {
    const engine::Light* light = handle.Get();
    return light && room.IsTransformInsideRoom(&light->GetTransform());
  });
}

void LightsManager::SetEnableDefaultPointsLights(bool enable) {
  PlanRoomMono::AutoPointLight = enable;
  SetActiveRoomsPointsLights(enable);
  engine::Settings::SetString(kDefaultPointsLightsKey, enable ? "True" : "False");
}

}  // namespace DuduverudIzeriv
