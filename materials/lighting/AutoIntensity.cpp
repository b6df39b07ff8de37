#include "materials/lighting/AutoIntensity.h"

#include "core/base/Provider.h"
#include "engine/gfx/RenderSettings.h"

namespace DuduverudIzeriv {

void AutoIntensity::OnCreate() {
  Singleton<AutoIntensity>::OnCreate();
  Provider<ISceneAmbient>::Set([]() -> ISceneAmbient* { return AutoIntensity::Instance(); });
}

void AutoIntensity::OnDestroy() {
  if (Instance() == this) Provider<ISceneAmbient>::Set(nullptr);
}

void AutoIntensity::SetActiveMainLight(bool active) {
  if (engine::Light* sun = mainLight.Get()) sun->SetEnabled(active);
}

void AutoIntensity::SetActiveMainLightShadows(bool active) {
  if (engine::Light* sun = mainLight.Get())
    sun->SetShadows(active ? engine::LightShadows::Soft : engine::LightShadows::None);
}

void AutoIntensity::ApplySkybox(engine::Material* material) {
  if (!material) return;
  if (lighting2d) {
    heldSkybox_ = material;
    return;
  }
  engine::RenderSettings::SetSkybox(material);
  engine::RenderSettings::SetAmbientMode(engine::AmbientMode::Skybox);
}

void AutoIntensity::ApplyHeldSkybox() {
  engine::Material* held = heldSkybox_.Get();
  heldSkybox_.Reset();
  ApplySkybox(held);
}

engine::Color AutoIntensity::AmbientSkyColor() const { return engine::RenderSettings::GetAmbientSkyColor(); }

int AutoIntensity::AmbientMode() const { return static_cast<int>(engine::RenderSettings::GetAmbientMode()); }

std::string AutoIntensity::SkyMaterialName() const {
  const engine::Material* sky = engine::RenderSettings::GetSkybox();
  return sky ? sky->GetName() : std::string();
}

void AutoIntensity::SetAmbient(const engine::Color& color, int mode) {
  engine::RenderSettings::SetAmbientSkyColor(color);
  // Modes the engine does not number keep the scene's mode.
  if (mode == 0 || mode == 1 || mode == 3 || mode == 4)
    engine::RenderSettings::SetAmbientMode(static_cast<engine::AmbientMode>(mode));
}

}  // namespace DuduverudIzeriv
