/*
 * Drives the scene's sun, ambient light, fog and sky from a day phase, and swaps the whole look
 * between a flat plan light and the 3D one. The live values sit in the sun and the engine's global
 * render settings; one record holds the defaults for resets, another the 3D light kept while the
 * plan is shown, and a pointer tells which record was applied last. Setters that would clash with
 * the phase update switch it off, and SetPhase switches it on again. The mode switches and resets
 * take the scene's light first if OnStart has not. Server light and project light both end in
 * RestoreLight.
 */
#include "materials/lighting/AutoIntensity.h"

#include "engine/gfx/QualitySettings.h"

#include <algorithm>
#include <memory>

#include "core/base/Provider.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/occlusion/ProbesManager.h"
#include "materials/settings/GraphicMenu.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {

/* GRADIENTS */

engine::Color ColorGradient::Evaluate(float t) const {
  // Keys must be sorted by position; outside their range the nearest end colour holds. With keys
  // at 0.2 and 0.6, t = 0.3 blends (0.3 - 0.2) / 0.4 = 0.25 of the way to the second. Two keys at
  // one position make a step: that position takes the earlier key, and anything above it starts
  // from the later one.
  if (keys.empty()) return engine::Color::White();
  if (t <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].first) {
      const auto& [t0, c0] = keys[i - 1];
      const auto& [t1, c1] = keys[i];
      return engine::Color::Lerp(c0, c1, t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f);
    }
  return keys.back().second;
}

float FloatCurve::Evaluate(float t) const {
  // Same search as ColorGradient, with straight lines between keys. An empty curve gives 0, so a
  // fog density curve without keys means a density of 0.
  if (keys.empty()) return 0;
  if (t <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].first) {
      const auto& [t0, v0] = keys[i - 1];
      const auto& [t1, v1] = keys[i];
      return engine::Mathf::Lerp(v0, v1, t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f);
    }
  return keys.back().second;
}

namespace {

const char* ColorSpaceName(ColorSpace space) { return space == ColorSpace::Gamma ? "Gamma" : "Linear"; }

engine::Material* SkyMaterial() { return engine::RenderSettings::GetSkybox(); }

/* The light record's JSON: wrong or missing values read as the record's defaults. */

float Number(const nlohmann::json& o, const char* key, float fallback) {
  const auto it = o.find(key);
  // Integers count as numbers here, but a number written as a string falls back.
  return it != o.end() && it->is_number() ? it->get<float>() : fallback;
}

engine::Color ColorOf(const nlohmann::json& o, const char* key, const engine::Color& fallback) {
  const auto it = o.find(key);
  // The fallback also works per channel: an object holding only "r" takes g, b and a from the
  // fallback colour.
  if (it == o.end() || !it->is_object()) return fallback;
  return {Number(*it, "r", fallback.r), Number(*it, "g", fallback.g), Number(*it, "b", fallback.b),
          Number(*it, "a", fallback.a)};
}

nlohmann::ordered_json ColorJson(const engine::Color& c) {
  nlohmann::ordered_json o;
  o["r"] = c.r;
  o["g"] = c.g;
  o["b"] = c.b;
  o["a"] = c.a;
  return o;
}

}  // namespace

std::string AutoIntensity::LightToJson(const LightSerializationData& data, bool withPhaseFlags) {
  // The ordered type writes keys in the order they are added, so reordering these lines changes
  // the saved text.
  nlohmann::ordered_json o;
  o["ambientColor"] = ColorJson(data.ambientColor);
  o["ambientIntensity"] = data.ambientIntensity;
  o["lightColor"] = ColorJson(data.lightColor);
  o["intensity"] = data.intensity;
  o["atmosphereThikness"] = data.atmosphereThikness;
  o["skyBoxColor"] = ColorJson(data.skyBoxColor);
  // Without the flags both ambientMode and updatePhase are left out of the text;
  // SetLightSettingFromJson then keeps the record's default for updatePhase.
  if (withPhaseFlags) o["ambientMode"] = data.ambientMode;
  o["lightRotation"] = {{"x", data.lightRotation.x}, {"y", data.lightRotation.y}, {"z", data.lightRotation.z}};
  o["phase"] = data.phase;
  if (withPhaseFlags) o["updatePhase"] = data.updatePhase;
  return engine::JsonDumpOrdered(o);
}

/* LIFECYCLE */

void AutoIntensity::OnCreate() {
  Singleton<AutoIntensity>::OnCreate();
  // The providers get a function that asks for the instance on each call, not a pointer captured
  // here.
  Provider<ISceneAmbient>::Set([]() -> ISceneAmbient* { return AutoIntensity::Instance(); });
  Provider<IDayPhaseController>::Set([]() -> IDayPhaseController* { return AutoIntensity::Instance(); });
  currentColorSpace = engine::QualitySettings::GetActiveColorSpace() == engine::ColorSpace::Linear ? ColorSpace::Linear
                                                                                                 : ColorSpace::Gamma;
  lightConfigLoaded = false;
  preset = nullptr;
  // The first preset matching both platform and colour space wins. With no match preset stays
  // null, and then the resets apply no preset and no server light is requested.
  for (const LightSettingsPreset& p : lightPressets)
    if (p.platform == kRunningPlatform && p.colorSpace == currentColorSpace) {
      preset = &p;
      break;
    }
  engine::Log::Info(std::string("Current Color Space: ") + ColorSpaceName(currentColorSpace));
  lightSettings2d = lightSettings2dWeb;
  // Has to come before SetLightPresset, which writes the preset's sky into defaultLigthsSettings;
  // copied afterwards, the whole record would overwrite that sky.
  if (currentColorSpace == ColorSpace::Gamma) defaultLigthsSettings = lightSettingsWebGamma;
  if (preset) SetLightPresset(preset);
}

void AutoIntensity::OnDestroy() {
  // An object that is not the current instance must leave the providers alone, or its destruction
  // would cut off the live one.
  if (Instance() == this) {
    Provider<ISceneAmbient>::Set(nullptr);
    Provider<IDayPhaseController>::Set(nullptr);
  }
}

void AutoIntensity::TakeLight() {
  if (!mainLight.Exists()) mainLight = GetSceneObject().GetComponent<engine::Light>();
  skyMat = SkyMaterial();
  if (engine::Light* sun = mainLight.Get()) {
    const engine::Vector3 euler = sun->GetTransform().GetEulerAngles();
    // _hRotation holds the angle about x and _vRotation the angle about y, in degrees, matching
    // the argument order of the Euler calls below.
    _hRotation = euler.x;
    _vRotation = euler.y;
    // In gamma space the sun starts at minIntensity. OnStart caches the defaults after this, so
    // that value also becomes the default intensity.
    if (currentColorSpace == ColorSpace::Gamma) sun->SetIntensity(minIntensity);
  }
  _cachedAmbientColor = engine::RenderSettings::GetAmbientLight();
  _cachedAmbientIntensity = engine::RenderSettings::GetAmbientIntensity();
  started_ = true;
}

void AutoIntensity::OnStart() {
  // Found before the defaults are cached, because CacheLight reads the probe switch from it.
  if (!probesManager.Exists()) probesManager = ProbesManager::Find();
  TakeLight();
  // The resets return to the look the scene starts with.
  if (!defaultsTaken_) CacheDefaultLight();
}

void AutoIntensity::TakeDefaultsOnce() {
  if (defaultsTaken_) return;
  // A reset can arrive before OnStart, and CacheLight needs the sun to be found first. Once
  // defaultsTaken_ is set, OnStart does not take the defaults again.
  if (!started_) TakeLight();
  CacheLight();
  defaultLigthsSettings = cachedLightSettings;
  defaultsTaken_ = true;
}

void AutoIntensity::OnUpdate() {
  if (_updatePhase) UpdatePhase(engine::Time::DeltaTime());
}

engine::Camera* AutoIntensity::Camera() const {
  return mainCamera.Exists() ? mainCamera.Get() : engine::Camera::GetMain();
}

void AutoIntensity::UpdateGI() const {
  // Nothing to recompute: the renderer reads the ambient light and the sky box every frame.
}

/* READ-ONLY STATE */

engine::Color AutoIntensity::SkyBoxColor() const {
  const engine::Material* sky = SkyMaterial();
  // The sky's ground colour is what counts as its colour here, the same property SetGroundColor
  // writes.
  return sky && sky->HasProperty("_GroundColor") ? sky->GetColor("_GroundColor") : engine::Color::White();
}

engine::Color AutoIntensity::MainLightColor() const {
  const engine::Light* sun = mainLight.Get();
  return sun ? sun->GetColor() : engine::Color::White();
}

float AutoIntensity::MainLightIntensitty() const {
  const engine::Light* sun = mainLight.Get();
  return sun ? sun->GetIntensity() : 1.0f;
}

/* PRESETS AND MODES */

void AutoIntensity::SetLightPresset(const LightSettingsPreset* chosen) {
  // Null is accepted because the resets pass preset on unchecked. The ranges copied below do not
  // touch the sun; UpdatePhase uses them on its next full pass.
  if (!chosen) return;
  nightDayColor = chosen->nightDayColor;
  ambientNightDatColor = chosen->ambientNightDatColor;
  minLightIntesityRestriction = chosen->minLightIntesityRestriction;
  maxLightIntesityRestriction = chosen->maxLightIntesityRestriction;
  maxIntensity = chosen->maxIntensity;
  minIntensity = chosen->minIntensity;
  maxAmbient = chosen->maxAmbient;
  minAmbient = chosen->minAmbient;
  // A preset without a sky keeps the scene's.
  if (engine::Material* sky = chosen->skybox.Get()) {
    engine::RenderSettings::SetSkybox(sky);
    defaultLigthsSettings.skybox = sky;
  }
  if (ProbesManager* probes = probesManager.Get()) probes->intensity = chosen->reflectionProbesIntencity;
  // A start phase of 0 means the preset has none. Any other value goes through SetPhase, which
  // also turns the phase update on, so applying such a preset restarts a day cycle that a user
  // change had stopped.
  if (chosen->startPhase != 0) SetPhase(chosen->startPhase);
  hdrKoef = chosen->hdrKoef;
}

void AutoIntensity::Set2dLight() {
  if (!started_) TakeLight();
  // Caches the 3D light only while the plan's record is not the active one. A second call in a row
  // would otherwise store the flat light over the 3D light, and Set3dLight would have nothing to
  // return to. It must also run before the sun is changed below.
  if (_currentActiveLightSettings != &lightSettings2d) CacheLight();
  if (engine::Light* sun = mainLight.Get()) {
    sun->SetRenderMode(engine::LightRenderMode::ForceVertex);
    sun->GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    sun->SetEnabled(false);
  }
  // The component goes off together with the sun; Set3dLight turns both back on.
  SetEnabled(false);
  ApplyLightSettings(lightSettings2d);
  light2d = true;
  Set2dCameraBackgroundColor();
}

void AutoIntensity::Set3dLight() {
  if (!started_) TakeLight();
  // The light cached on entering 2D comes back; already in 3D, the scene's light stays as it is.
  const bool from2d = light2d;
  if (engine::Light* sun = mainLight.Get()) {
    // Set2dLight pointed the sun straight down without touching these two angles, so the 3D
    // direction is rebuilt from them. Changes made to the angles while in 2D show up here too.
    if (from2d) sun->GetTransform().SetRotation(engine::Quaternion::Euler(_hRotation, _vRotation, 0));
    sun->SetEnabled(true);
    sun->SetRenderMode(engine::LightRenderMode::Auto);
  }
  if (from2d && hasCachedLight_) {
    ApplyLightSettings(cachedLightSettings);
    // The 3D ambient light comes back too, not the plan's white.
    engine::RenderSettings::SetAmbientLight(cachedLightSettings.ambientColor);
  }
  SetEnabled(true);
  light2d = false;
  // light2d must already be false: while it is true, ApplySkybox would only park the material
  // again, and the Reset below would then drop it.
  if (engine::Material* waiting = tempSkyboxMaterial.Get()) ApplySkybox(waiting);
  tempSkyboxMaterial.Reset();
  Set3dCameraBackgroundColor();
  // Called on each switch to 3D, but its own flag lets at most one request out.
  LoadLightSettingsFromServer();
}

void AutoIntensity::UpdateCurrentLightMode() {
  // Refreshing the current mode is harmless to the cache: in 2D the plan's record is already
  // active, so nothing is cached again, and in 3D the cached record is not reapplied.
  if (light2d)
    Set2dLight();
  else
    Set3dLight();
}

void AutoIntensity::CacheLight() {
  LightSettings& c = cachedLightSettings;
  // Whatever is absent, the sun, the sky property or the probes manager, leaves its fields at
  // their earlier values instead of clearing them.
  if (const engine::Light* sun = mainLight.Get()) {
    c.lightColor = sun->GetColor();
    c.intensity = sun->GetIntensity();
    c.shadows = sun->GetShadows();
  }
  c.ambientColor = engine::RenderSettings::GetAmbientLight();
  c.skybox = SkyMaterial();
  c.ambientMode = engine::RenderSettings::GetAmbientMode();
  if (const engine::Material* sky = SkyMaterial(); sky && sky->HasProperty("_AtmosphereThickness"))
    c.atmosphereThikness = sky->GetFloat("_AtmosphereThickness");
  c.ambientIntensity = engine::RenderSettings::GetAmbientIntensity();
  if (const ProbesManager* probes = probesManager.Get()) c.enabelReflectionProbe = probes->enableReflectionProbe;
  hasCachedLight_ = true;
}

void AutoIntensity::CacheLightInNot2dMode() {
  if (_currentActiveLightSettings != &lightSettings2d) CacheLight();
}

void AutoIntensity::ApplyLightSettings(const LightSettings& s) {
  if (engine::Light* sun = mainLight.Get()) {
    sun->SetColor(s.lightColor);
    sun->SetIntensity(s.intensity);
  }
  if (engine::Material* sky = SkyMaterial(); sky && sky->HasProperty("_AtmosphereThickness"))
    sky->SetFloat("_AtmosphereThickness", s.atmosphereThikness);
  // The record's address is kept, and other methods compare it to tell whether the plan's light is
  // active. So s has to be a record that lives as long as this object, never a temporary or a
  // local copy.
  _currentActiveLightSettings = &s;
  // The plan's ambient light is applied even with _updateAmbient off, since the sun is disabled
  // there.
  if (_updateAmbient || &s == &lightSettings2d) {
    engine::RenderSettings::SetAmbientLight(s.ambientColor);
    engine::RenderSettings::SetAmbientIntensity(s.ambientIntensity);
  } else {
    SetEnableAmbientIntensity(false);
  }
  if (engine::Light* sun = mainLight.Get()) sun->SetShadows(s.shadows);
  // The record's sky replaces the current one even when its handle is empty, unlike in
  // SetLightPresset.
  engine::RenderSettings::SetSkybox(s.skybox.Get());
  engine::RenderSettings::SetAmbientMode(s.ambientMode);
  // The probes are switched keeping the user's stored probe level.
  if (ProbesManager* probes = probesManager.Get(); probes && probes->enableReflectionProbe != s.enabelReflectionProbe)
    probes->SetEnable(s.enabelReflectionProbe);
  UpdateGI();
}

void AutoIntensity::SetEnableAmbientIntensity(bool enable) {
  if (enable) {
    // Switching on takes the values from the record applied last; before any record has been
    // applied it does nothing.
    if (const LightSettings* s = _currentActiveLightSettings) {
      engine::RenderSettings::SetAmbientLight(s->ambientColor);
      engine::RenderSettings::SetAmbientIntensity(s->ambientIntensity);
    }
    return;
  }
  // Zero is not remembered, so switching off twice keeps the last useful value: with an intensity
  // of 1.2 the first call stores 1.2, and the second reads 0 and leaves it. Black is skipped for
  // the colour in the same way.
  if (const float i = engine::RenderSettings::GetAmbientIntensity(); i != 0) _cachedAmbientIntensity = i;
  engine::RenderSettings::SetAmbientIntensity(0);
  if (const engine::Color c = engine::RenderSettings::GetAmbientLight(); c.r != 0 || c.g != 0 || c.b != 0)
    _cachedAmbientColor = c;
  engine::RenderSettings::SetAmbientLight(engine::Color::Black());
}

void AutoIntensity::ApplySkybox(engine::Material* material) {
  if (!material) return;
  if (light2d) {
    // The plan keeps its own look, so the material waits for Set3dLight. Only the latest one is
    // held.
    tempSkyboxMaterial = material;
    return;
  }
  engine::RenderSettings::SetSkybox(material);
  engine::RenderSettings::SetAmbientMode(engine::AmbientMode::Skybox);
  UpdateGI();
  tempSkyboxMaterial.Reset();
}

void AutoIntensity::Set2dCameraBackgroundColor() {
  if (engine::Camera* camera = Camera()) camera->SetBackgroundColor(cameraBackgroundColor2d);
}

void AutoIntensity::Set3dCameraBackgroundColor() {
  if (engine::Camera* camera = Camera()) camera->SetBackgroundColor(cameraBackgroundColor3d);
}

/* SERVER LIGHT */

void AutoIntensity::LoadLightSettingsFromServer() {
  if (lightConfigLoaded) return;
  // Raised before anything is sent, so a failed request is not repeated. RestoreLight raises it
  // too, which means a project light applied earlier keeps the request from being sent at all.
  lightConfigLoaded = true;
  if (!preset) return;
  StartTask(LoadLightSettingsTask(HttpConfigController::LightCongigUrl() + preset->name));
}

// The address is taken by value so that the coroutine owns it; a reference to the caller's
// temporary string would dangle once the task is suspended.
engine::Task AutoIntensity::LoadLightSettingsTask(std::string url) {
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(std::move(url));
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Warning("[LoadLightSettingsFromServer] " + request->Error());
    co_return;
  }
  // A project's light applied while the request ran is not replaced.
  if (projectLightApplied_) co_return;
  SetLightSettingFromJson(request->Text());
}

void AutoIntensity::SetLightSettingFromJson(const std::string& json) {
  if (json.empty()) return;
  nlohmann::json o;
  std::string error;
  if (!engine::TryJsonParse(json, o, &error) || !o.is_object()) {
    engine::Log::Warning("[LoadLightSettingsFromServer] unreadable light settings: " + error);
    return;
  }
  // Stored only after the text has parsed as an object, so unreadable input leaves both the light
  // and the last good text as they were.
  lightJson = json;
  LightSerializationData data;
  data.ambientColor = ColorOf(o, "ambientColor", data.ambientColor);
  data.ambientIntensity = Number(o, "ambientIntensity", data.ambientIntensity);
  data.lightColor = ColorOf(o, "lightColor", data.lightColor);
  data.intensity = Number(o, "intensity", data.intensity);
  data.phase = Number(o, "phase", data.phase);
  if (const auto it = o.find("lightRotation"); it != o.end() && it->is_object())
    data.lightRotation = {Number(*it, "x", 0), Number(*it, "y", 0), Number(*it, "z", 0)};
  if (const auto it = o.find("updatePhase"); it != o.end() && it->is_boolean()) data.updatePhase = it->get<bool>();
  // RestoreLight carries only phase, angles and colours, so both intensities are set here.
  engine::RenderSettings::SetAmbientIntensity(data.ambientIntensity);
  if (engine::Light* sun = mainLight.Get()) sun->SetIntensity(data.intensity);
  RestoreLight(data.phase, data.lightRotation, data.updatePhase, data.lightColor, data.ambientColor);
}

void AutoIntensity::DeserializeFromJson(float value, const engine::Vector3& eulerAngles, bool updatePhase,
                                        const engine::Color& lightColor, const engine::Color& ambientColor) {
  // Only this path marks a project light. The server path calls RestoreLight directly and leaves
  // the flag alone.
  projectLightApplied_ = true;
  RestoreLight(value, eulerAngles, updatePhase, lightColor, ambientColor);
}

void AutoIntensity::RestoreLight(float value, const engine::Vector3& eulerAngles, bool updatePhase,
                                 const engine::Color& lightColor, const engine::Color& ambientColor) {
  lightConfigLoaded = true;
  // A phase of -1 means none was saved, and the current one stays.
  if (value != -1) phase = value;
  SetLightHorizontalRotation(eulerAngles.x);
  SetVerticalRotation(eulerAngles.y);
  // Without updatePhase the phase is only stored: the night lights are not switched and
  // PhaseChangedEvent is not raised.
  if (updatePhase) SetPhase(phase);
  // The cached record gets the colours as well, so that light restored while the plan is shown is
  // there on the return to 3D.
  cachedLightSettings.lightColor = lightColor;
  cachedLightSettings.ambientColor = ambientColor;
  SetAmbientColor(ambientColor);
  SetMainLightColor(lightColor);
  // Has to stay last. The rotation and colour setters above each clear _updatePhase, so setting it
  // earlier would lose the requested value.
  _updatePhase = updatePhase;
  // In plan mode the calls above have turned the sun and changed the ambient light. Set2dLight
  // puts the flat light back; with its record still active it does not cache, so the colours just
  // stored survive.
  if (_currentActiveLightSettings == &lightSettings2d) Set2dLight();
}

/* DAY PHASE */

void AutoIntensity::UpdatePhase(float deltaTime) {
  LightWasUpdated = true;
  // Nothing moves when the phase is the one already applied and the speed is 0, so values set by
  // hand since then are not overwritten.
  if (phase == _currentPhase && rotationSpeed == 0) return;
  engine::Light* sun = mainLight.Get();
  // The sun's height as a cosine: 1 when it shines straight down, 0 at the horizon, negative from
  // below.
  const float h = sun ? engine::Vector3::Dot(sun->GetTransform().GetForward(), engine::Vector3::Down()) : 0.0f;
  // Stretches minPoint..1 to 0..1. With minPoint = -0.2 and h = 0.4 this is 0.6 / 1.2 = 0.5, a sun
  // halfway between minIntensity and maxIntensity. minPoint has to stay below 1, or the division
  // breaks down.
  const float t1 = engine::Mathf::Clamp01((h - minPoint) / (1 - minPoint));
  if (sun) sun->SetIntensity(minIntensity + t1 * (maxIntensity - minIntensity));
  // A second blend with its own threshold. It drives the sun's colour, the ambient light, the fog
  // and the atmosphere, while t1 sets only the sun's intensity.
  const float t = engine::Mathf::Clamp01((h - minAmbientPoint) / (1 - minAmbientPoint));
  if (_updateAmbient) engine::RenderSettings::SetAmbientIntensity(minAmbient + t * (maxAmbient - minAmbient));
  if (sun) sun->SetColor(nightDayColor.Evaluate(t));
  if (_updateAmbient) {
    engine::Color ambient = ambientNightDatColor.Evaluate(t);
    // The offset is added after the gradient, so the channels can go above 1; alpha is left alone.
    ambient.r += hdrKoef;
    ambient.g += hdrKoef;
    ambient.b += hdrKoef;
    engine::RenderSettings::SetAmbientLight(ambient);
  }
  if (enableFog) {
    engine::RenderSettings::SetFogColor(nightDayFogColor.Evaluate(t));
    engine::RenderSettings::SetFogDensity(fogDensityCurve.Evaluate(t) * fogScale);
  }
  if (engine::Material* sky = SkyMaterial())
    sky->SetFloat("_AtmosphereThickness", nightAtmosphereThickness + t * (dayAtmosphereThickness - nightAtmosphereThickness));
  // The phase wraps past 1: 0.99 plus a step of 0.02 becomes 0.01. Exactly 1 stays, which is the
  // same angle as 0.
  phase += deltaTime * rotationSpeed;
  while (phase > 1) phase -= 1;
  // Keeps the stored angle in step with the phase, so Set3dLight can bring back the current
  // direction after a visit to the plan.
  _hRotation = phase * 360;
  if (sun) sun->GetTransform().SetRotation(engine::Quaternion::Euler(phase * 360, _vRotation, 0));
  _currentPhase = phase;
}

void AutoIntensity::SetPhase(float value) {
  phase = value;
  // The phase times 360 is the sun's angle about x: 0.25 is 90 degrees, straight down, and past
  // 0.5, or 180 degrees, it shines from below the horizon. Hence the night lights from 0.5 on.
  SetNightLights(value >= 0.5f);
  if (PhaseChangedEvent) PhaseChangedEvent(phase);
  // Only the flag is raised here; the sun and ambient light follow when OnUpdate next runs
  // UpdatePhase.
  _updatePhase = true;
}

void AutoIntensity::SetNightLights(bool on) {
  for (const auto& light : nightLights)
    if (engine::Light* l = light.Get()) l->SetEnabled(on);
}

/* USER CHANGES */

void AutoIntensity::SetLightHorizontalRotation(float value) {
  _hRotation = value;
  if (engine::Light* sun = mainLight.Get())
    sun->GetTransform().SetRotation(engine::Quaternion::Euler(_hRotation, _vRotation, 0));
  // Left on, the phase update would turn the sun back to the angle of its phase.
  _updatePhase = false;
  LightWasUpdated = true;
}

void AutoIntensity::SetVerticalRotation(float value) {
  // UpdatePhase reuses this angle and changes only the one about x, so a turn set here lasts when
  // the day cycle resumes.
  _vRotation = value;
  if (engine::Light* sun = mainLight.Get())
    sun->GetTransform().SetRotation(engine::Quaternion::Euler(_hRotation, _vRotation, 0));
  _updatePhase = false;
  LightWasUpdated = true;
}

void AutoIntensity::SetGroundColor(const engine::Color& color) {
  engine::Material* sky = SkyMaterial();
  // Without a sky nothing has changed, so the phase update is left running.
  if (!sky) return;
  sky->SetColor("_GroundColor", color);
  _updatePhase = false;
}

void AutoIntensity::SetMainLightColor(const engine::Color& color) {
  if (engine::Light* sun = mainLight.Get()) sun->SetColor(color);
  _updatePhase = false;
  LightWasUpdated = true;
}

void AutoIntensity::SetSkyColor(const engine::Color& color) {
  // The phase update never writes _SkyTint, so unlike the setters around it this one does not have
  // to stop it.
  if (engine::Material* sky = SkyMaterial()) sky->SetColor("_SkyTint", color);
  LightWasUpdated = true;
}

void AutoIntensity::SetMainLightIntensity(float value) {
  if (engine::Light* sun = mainLight.Get()) sun->SetIntensity(value);
  // UpdatePhase computes the intensity from the sun's height and would overwrite the chosen value.
  _updatePhase = false;
  LightWasUpdated = true;
}

void AutoIntensity::SetAmbientColor(const engine::Color& color) {
  engine::RenderSettings::SetAmbientLight(color);
  _updatePhase = false;
  LightWasUpdated = true;
}

void AutoIntensity::SetMinLightIntensity(float value) {
  // The restriction holds the lower limit in x and the upper in y: with limits 0.2 and 1, a value
  // of 1.4 becomes 1. The sun itself changes only when UpdatePhase next computes its intensity.
  minIntensity = engine::Mathf::Clamp(value, minLightIntesityRestriction.x, minLightIntesityRestriction.y);
}

void AutoIntensity::SetMaxLightIntensity(float value) {
  maxIntensity = engine::Mathf::Clamp(value, maxLightIntesityRestriction.x, maxLightIntesityRestriction.y);
}

void AutoIntensity::ResetLightSettings() {
  // In plan mode this reset does nothing; ForceResetLightSettings is the one that works there as
  // well.
  if (light2d) return;
  TakeDefaultsOnce();
  ApplyLightSettings(defaultLigthsSettings);
  // After the defaults, so that the preset's sky wins over the recorded one and its start phase,
  // if any, restarts the day cycle.
  SetLightPresset(preset);
  // Replaces the shadow mode just applied from the defaults with the one cached last.
  if (engine::Light* sun = mainLight.Get()) sun->SetShadows(cachedLightSettings.shadows);
}

void AutoIntensity::ForceResetLightSettings() {
  // A reset before the first frame keeps the scene's light as its default.
  TakeDefaultsOnce();
  ApplyLightSettings(defaultLigthsSettings);
  SetLightPresset(preset);
  // Makes the reset light the one that Set3dLight restores.
  CacheLight();
  if (engine::Light* sun = mainLight.Get()) sun->SetShadows(cachedLightSettings.shadows);
  // The defaults are now the active record, so in plan mode Set2dLight caches the reset light
  // again before it lays the flat light over it.
  if (light2d) Set2dLight();
}

void AutoIntensity::SetActiveMainLight(bool active) {
  if (engine::Light* sun = mainLight.Get()) sun->SetEnabled(active);
}

void AutoIntensity::SetActiveMainLightShadows(bool active) {
  if (engine::Light* sun = mainLight.Get())
    sun->SetShadows(active ? engine::LightShadows::Soft : engine::LightShadows::None);
  // The user asks for the sun's shadows: a quality level that drew none (the automatic step on a
  // slow machine) draws them from now on, kept as the graphics settings' shadows choice.
  if (active && engine::QualitySettings::GetShadows() == engine::ShadowQuality::Disable) {
    if (GraphicQualitySettings* quality = GraphicQualitySettings::Instance()) {
      quality->SetEnableShadows(true);
      // Keeps the menu's toggle in line with the setting changed outside the menu.
      if (GraphicMenu* menu = quality->graphicMenu.Get()) menu->SetShadowsToggle(true);
    } else {
      engine::QualitySettings::SetShadows(engine::ShadowQuality::All);
    }
  }
}

/* RECORDS */

void AutoIntensity::SetDefaultLight() {
  LightSettings& d = defaultLigthsSettings;
  d.lightColor = MainLightColor();
  d.ambientColor = engine::RenderSettings::GetAmbientLight();
  d.intensity = MainLightIntensitty();
  d.ambientIntensity = engine::RenderSettings::GetAmbientIntensity();
  // The recorded default draws no shadows, whatever the sun has now.
  d.shadows = engine::LightShadows::None;
  if (const engine::Material* sky = SkyMaterial()) {
    if (sky->HasProperty("_AtmosphereThickness")) d.atmosphereThikness = sky->GetFloat("_AtmosphereThickness");
    if (sky->HasProperty("_GroundColor")) d.skyBoxColor = sky->GetColor("_GroundColor");
  }
}

void AutoIntensity::CacheDefaultLight() {
  if (!mainLight.Exists()) mainLight = GetSceneObject().GetComponent<engine::Light>();
  CacheLight();
  defaultLigthsSettings = cachedLightSettings;
  defaultsTaken_ = true;
  // The record holds what was just read, but applying it also makes the defaults the active record
  // and, with _updateAmbient off, turns the ambient light black.
  ApplyLightSettings(defaultLigthsSettings);
}

LightSerializationData AutoIntensity::CacheLightSettingsData() {
  LightSerializationData data;
  data.ambientColor = AmbientColor();
  data.lightColor = MainLightColor();
  data.intensity = MainLightIntensitty();
  data.ambientIntensity = engine::RenderSettings::GetAmbientIntensity();
  data.phase = phase;
  // RestoreLight takes x and y of these angles back through the two rotation setters; z is not
  // used there.
  if (const engine::Light* sun = mainLight.Get()) data.lightRotation = sun->GetTransform().GetEulerAngles();
  data.updatePhase = _updatePhase;
  data.ambientMode = static_cast<int>(engine::RenderSettings::GetAmbientMode());
  return data;
}

void AutoIntensity::SetLightFromSettings(const LightSerializationData& data) {
  if (engine::Light* sun = mainLight.Get()) {
    sun->SetColor(data.lightColor);
    sun->SetIntensity(data.intensity);
  }
  engine::RenderSettings::SetAmbientLight(data.ambientColor);
  engine::RenderSettings::SetAmbientSkyColor(data.ambientColor);
  engine::RenderSettings::SetAmbientIntensity(data.ambientIntensity);
  // The check guards the cast: a number such as 2, which is not among the accepted modes, keeps
  // the current mode.
  if (data.ambientMode == 0 || data.ambientMode == 1 || data.ambientMode == 3 || data.ambientMode == 4)
    engine::RenderSettings::SetAmbientMode(static_cast<engine::AmbientMode>(data.ambientMode));
  _updatePhase = data.updatePhase;
  UpdateGI();
}

void AutoIntensity::SaveCurrentSettingsToJson() { lightJson = LightToJson(CacheLightSettingsData(), false); }

/* ISceneAmbient */

// While the plan shows its own flat light, the project's ambient light is the 3D one kept for the
// way back.
engine::Color AutoIntensity::AmbientSkyColor() const {
  if (light2d && hasCachedLight_) return cachedLightSettings.ambientColor;
  return engine::RenderSettings::GetAmbientSkyColor();
}

int AutoIntensity::AmbientMode() const {
  if (light2d && hasCachedLight_) return static_cast<int>(cachedLightSettings.ambientMode);
  return static_cast<int>(engine::RenderSettings::GetAmbientMode());
}

std::string AutoIntensity::SkyMaterialName() const {
  const engine::Material* sky = engine::RenderSettings::GetSkybox();
  return sky ? sky->GetName() : std::string();
}

void AutoIntensity::SetAmbient(const engine::Color& color, int mode) {
  // Modes the engine does not number keep the scene's mode.
  const bool known = mode == 0 || mode == 1 || mode == 3 || mode == 4;
  // Needs a cached 3D light to write into. Without one, the values go straight to the render
  // settings even in plan mode.
  if (light2d && hasCachedLight_) {
    // The plan's flat light stays; the 3D light comes back with this ambient light.
    cachedLightSettings.ambientColor = color;
    if (known) cachedLightSettings.ambientMode = static_cast<engine::AmbientMode>(mode);
    return;
  }
  engine::RenderSettings::SetAmbientSkyColor(color);
  if (known) engine::RenderSettings::SetAmbientMode(static_cast<engine::AmbientMode>(mode));
}

}  // namespace DuduverudIzeriv
