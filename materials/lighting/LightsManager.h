#pragma once
// LightsManager: the lights carried by placed furniture (lamps and other pieces whose model holds
// a light). It switches them off while the plan is shown in 2D and back in 3D, gives them their
// shadow type, caps their intensities, counts them, and drives the ceiling point light of every
// room that holds no lamp of its own. Uses the Singleton creation step. The editor's add and
// remove events reach AddLight and RemoveLight (wired by the editor's installer); the plan's view
// switches reach the caching through the plan's view host.
//
// The lights belong to the scene; the lists keep handles, so a light destroyed with its piece
// stays listed (until removed or cleared) and every operation skips it.

#include <utility>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class FurnitureController;
class PlanRoomMono;

// The lights near a point: summed intensities and ranges, their number, and an attenuation figure.
struct LightAnalysis {
  float intensity = 0;
  int amount = 0;
  float totalRange = 0;
  float attenuation = 0;
};

class LightsManager : public Singleton<LightsManager> {
 public:
  // The settings key of the room point lights' switch ("True" or "False").
  static constexpr const char* kDefaultPointsLightsKey = "DefaultPointsLights";

  std::vector<engine::Handle<engine::Light>> lights;  // in order of registration; duplicates possible
  engine::LightShadows lightShadowByDefault = engine::LightShadows::Soft;
  bool _enableAutoRoomPontLigth = false;
  bool _enableRoomPontLigth = false;  // room point lights stay on; set up on the scene object

  /* REGISTRATION */
  // The first light in the piece's hierarchy (lights on inactive objects are not found) is
  // appended and given the default shadow type; no duplicate test.
  void AddLight(FurnitureController* furniture);
  // Removes the first occurrence of that light; its cached state stays.
  void RemoveLight(FurnitureController* furniture);
  int GetLightsAmount() const { return static_cast<int>(lights.size()); }
  // Empties the lights and the cache (a plan project is shown or loaded).
  virtual void ClearCachedLight();

  /* SWITCHING AND CACHING */
  void SetActiveAllLights(bool active);
  // Remembers the enabled state of every light (overwriting an older entry).
  void CacheLights();
  // The plan's switch to 2D: remember, then switch.
  void SetActiveAndCacheAllLights(bool active);
  // The plan's switch to 3D: every cached light gets its state back; the cache stays.
  void SetActiveCachedLights();
  void SetAllLightsShadows(engine::LightShadows shadows);
  // Soft shadows when true, none when false.
  void SetAllLightsHightQualityShadows(bool enable);
  // The cached enabled state of a light; false when it has none.
  bool CachedState(const engine::Light* light, bool& enabled) const;

  /* INTENSITY CORRECTION */
  // A lamp above `maxIntensity` with a range beyond 1.5 gets `maxIntensity`; one above 1.5 ×
  // `maxIntensity` with a range below 1.5 gets 1.5 × `maxIntensity`; range exactly 1.5 is kept.
  void CorrectLight(engine::Light* light, float maxIntensity);
  // Every lamp, then the sun (found once by its object's name "Directional light") is lowered to
  // `maxIntensity`.
  void CorrectLights(float maxIntensity);
  void TestCorrectLights() { CorrectLights(1); }

  /* ANALYSIS */
  // The lights within `distance` of `point`; destroyed lights are skipped.
  LightAnalysis AnalyzeLightsInPoint(const engine::Vector3& point, float distance) const;

  /* ROOM POINT LIGHTS */
  void SetEnableRoomsPointLight(bool enable) { _enableAutoRoomPontLigth = enable; }
  void AutoActivateRoomsPointLight();
  // Every room of the plan without a lamp inside gets its point light switched on.
  void ActivateRoomsPointsLights();
  void AutoDeativateRoomsPointLight();
  void SetActiveRoomsPointsLights(bool active);
  bool AnyLightsInsideRoom(const PlanRoomMono& room) const;
  // The light settings window's switch: the rooms' shared flag, every room's point light, and
  // the setting kDefaultPointsLightsKey as "True" or "False".
  void SetEnableDefaultPointsLights(bool enable);
  void TestRoomsPointLightOn() { SetActiveRoomsPointsLights(true); }
  void TestRoomsPointLightOff() { SetActiveRoomsPointsLights(false); }

 private:
  std::vector<PlanRoomMono*> Rooms() const;

  std::vector<std::pair<engine::Handle<engine::Light>, bool>> _cachedLights;
  engine::Handle<engine::Light> _directionalLight;
};

}  // namespace DuduverudIzeriv
