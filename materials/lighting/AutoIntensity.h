#pragma once
// AutoIntensity: the scene's sun and sky light controller, on the main directional light. It gives
// the scene its daylight (the sun's rotation, colour and intensity, the ambient light, fog and
// the sky's atmosphere), either driven by the day phase or set by the user; keeps separate light
// settings for the 3D views and the 2D plan and switches between them with the camera's
// background; chooses a light preset by platform and colour space; fetches the preset's tuned
// light once from the server; and gives the project its light record. Uses the Singleton
// creation step; hands ISceneAmbient and IDayPhaseController while it lives. Main thread only.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "materials/LightSerializationData.h"
#include "scene/ProjectRecordServices.h"

namespace DuduverudIzeriv {

class ProbesManager;

// A colour over 0 … 1: linear between its keys (sorted by time), the end keys' colours outside;
// white without keys.
struct ColorGradient {
  std::vector<std::pair<float, engine::Color>> keys;
  engine::Color Evaluate(float t) const;
};

// A number over 0 … 1, read like ColorGradient; 0 without keys.
struct FloatCurve {
  std::vector<std::pair<float, float>> keys;
  float Evaluate(float t) const;
};

enum class ColorSpace { Gamma = 0, Linear = 1 };

// One look of the sun and the ambient light.
struct LightSettings {
  engine::Color ambientColor = engine::Color::Black();
  engine::Color lightColor = engine::Color::White();
  float intensity = 1;
  float atmosphereThikness = 1;
  float ambientIntensity = 1;
  engine::LightShadows shadows = engine::LightShadows::None;
  engine::Color skyBoxColor = engine::Color::White();
  engine::Handle<engine::Material> skybox;
  bool enabelReflectionProbe = false;
  engine::AmbientMode ambientMode = engine::AmbientMode::Skybox;
};

// The sun's tuning for one platform and colour space; `name` is also the server's name of its
// light configuration.
struct LightSettingsPreset {
  std::string name;
  std::string platform;
  ColorGradient nightDayColor, ambientNightDatColor;
  engine::Vector2 minLightIntesityRestriction{0, 0}, maxLightIntesityRestriction{0, 0};
  float maxIntensity = 3, minIntensity = 0, maxAmbient = 1, minAmbient = 0;
  engine::Handle<engine::Material> skybox;
  bool useInEditor = false;
  ColorSpace colorSpace = ColorSpace::Linear;
  float reflectionProbesIntencity = 1;
  float startPhase = 0;
  float hdrKoef = 0;
};

class AutoIntensity : public Singleton<AutoIntensity>, public ISceneAmbient, public IDayPhaseController {
 public:
  // The platform the presets are matched against.
  static constexpr const char* kRunningPlatform = "Standalone";

  ColorGradient nightDayColor;
  ColorGradient ambientNightDatColor;
  float maxIntensity = 3;
  float minIntensity = 0;
  float minPoint = -0.2f;
  float maxAmbient = 1;
  float minAmbient = 0;
  float minAmbientPoint = -0.2f;
  bool enableFog = false;
  ColorGradient nightDayFogColor;
  FloatCurve fogDensityCurve;
  float fogScale = 1;
  float dayAtmosphereThickness = 0.4f;
  float nightAtmosphereThickness = 0.87f;
  float rotationSpeed = 0.1f;
  engine::Vector3 rotationAxis{1, 1, 0};
  float phase = 0;
  float hdrKoef = 0;
  std::vector<engine::Handle<engine::Light>> nightLights;
  engine::Vector2 minLightIntesityRestriction{0, 0};
  engine::Vector2 maxLightIntesityRestriction{0, 0};
  std::vector<LightSettingsPreset> lightPressets;
  ColorSpace currentColorSpace = ColorSpace::Linear;  // the engine's, taken at creation
  engine::Handle<engine::Camera> mainCamera;  // the engine's main camera when not set
  engine::Color cameraBackgroundColor2d{0.5f, 0.4457547f, 0.4457547f, 1};
  engine::Color cameraBackgroundColor3d{0.5647059f, 0.6862745f, 0.8352942f, 1};
  engine::Handle<engine::Light> mainLight;  // the sun
  engine::Handle<ProbesManager> probesManager;
  // The 2D plan's look and the default 3D look.
  LightSettings lightSettings2d, defaultLigthsSettings, lightSettings2dWeb, lightSettingsWebGamma, cachedLightSettings;
  float _hRotation = 0, _vRotation = 0;
  // Raised by SetPhase with the new phase.
  std::function<void(float)> PhaseChangedEvent;

  /* READ-ONLY STATE */
  engine::Color SkyBoxColor() const;
  engine::Color MainLightColor() const;
  engine::Color AmbientColor() const { return engine::RenderSettings::GetAmbientLight(); }
  float MainLightIntensitty() const;
  engine::Material* SkyBox() const { return engine::RenderSettings::GetSkybox(); }
  bool IsUpdatePhase() const { return _updatePhase; }
  bool Is2dLight() const { return light2d; }
  bool LightConfigLoaded() const { return lightConfigLoaded; }
  const LightSettingsPreset* Preset() const { return preset; }
  const std::string& LightJson() const { return lightJson; }
  bool LightWasUpdated = false;

  /* MODES */
  void SetLightPresset(const LightSettingsPreset* chosen);
  // The plan's 2D look: the current 3D light cached, the sun straight down and off, the 2D
  // settings and background.
  void Set2dLight();
  // The 3D look back: the sun's angles and the cached settings, a sky box that arrived meanwhile,
  // the 3D background; then the server's light, once per run.
  void Set3dLight();
  void UpdateCurrentLightMode();
  void CacheLight();
  virtual void CacheLightInNot2dMode();
  void ApplyLightSettings(const LightSettings& settings);
  // Nothing without a material; in 3D it becomes the scene's sky box with the ambient light from
  // the sky; in 2D it waits for the return to 3D.
  void ApplySkybox(engine::Material* material);
  void Set2dCameraBackgroundColor();
  void Set3dCameraBackgroundColor();
  // The preset's tuned light from the server, once per run and never after a project's light.
  void LoadLightSettingsFromServer();

  /* DAY PHASE */
  // One step of the phase-driven light (normally each frame while the phase drives it).
  void UpdatePhase(float deltaTime);
  // The phase; the night lights on from 0.5; the phase drives the light from now on.
  void SetPhase(float value);
  void SetNightLights(bool on);

  /* USER CHANGES (each stops the phase) */
  void SetLightHorizontalRotation(float value);
  void SetVerticalRotation(float value);
  void SetGroundColor(const engine::Color& color);
  void SetMainLightColor(const engine::Color& color);
  void SetSkyColor(const engine::Color& color);
  void SetMainLightIntensity(float value);
  void SetAmbientColor(const engine::Color& color);
  void SetMinLightIntensity(float value);
  void SetMaxLightIntensity(float value);
  void SetEnableAmbientIntensity(bool enable);
  void ResetLightSettings();
  void SetActiveMainLight(bool active);
  // Soft shadows when true, none when false.
  void SetActiveMainLightShadows(bool active);

  /* RECORDS */
  void SetDefaultLight();
  void CacheDefaultLight();
  virtual LightSerializationData CacheLightSettingsData();
  virtual void SetLightFromSettings(const LightSerializationData& data);
  void SaveCurrentSettingsToJson();
  // Nothing for an empty text; an unreadable one is logged and changes nothing.
  void SetLightSettingFromJson(const std::string& json);
  static std::string LightToJson(const LightSerializationData& data, bool withPhaseFlags = true);

  /* IDayPhaseController (the project's light; the server's light is never applied after it) */
  float Phase() const override { return phase; }
  bool UpdatePhase() const override { return _updatePhase; }
  void ForceResetLightSettings() override;
  void DeserializeFromJson(float value, const engine::Vector3& eulerAngles, bool updatePhase,
                           const engine::Color& lightColor, const engine::Color& ambientColor) override;

  /* ISceneAmbient */
  engine::Color AmbientSkyColor() const override;
  int AmbientMode() const override;
  std::string SkyMaterialName() const override;
  void SetAmbient(const engine::Color& color, int mode) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void TakeLight();
  engine::Camera* Camera() const;
  engine::Task LoadLightSettingsTask(std::string url);
  void UpdateGI() const;
  // The default light is the scene's own until a default was taken.
  void TakeDefaultsOnce();
  // The light of a record: the phase (-1 keeps it), the sun's angles and colours; the server's
  // light is not asked for after it.
  void RestoreLight(float value, const engine::Vector3& eulerAngles, bool updatePhase, const engine::Color& lightColor,
                    const engine::Color& ambientColor);

  bool _updatePhase = false;
  const LightSettings* _currentActiveLightSettings = nullptr;
  engine::Color _cachedAmbientColor = engine::Color::Black();
  float _cachedAmbientIntensity = 1;
  bool _updateAmbient = true;
  float _currentPhase = -100;
  bool light2d = false;
  engine::Handle<engine::Material> tempSkyboxMaterial;
  const LightSettingsPreset* preset = nullptr;
  std::string lightJson;
  engine::Handle<engine::Material> skyMat;
  bool lightConfigLoaded = false;
  bool started_ = false;
  bool hasCachedLight_ = false;
  bool defaultsTaken_ = false;
  bool projectLightApplied_ = false;
};

}  // namespace DuduverudIzeriv
