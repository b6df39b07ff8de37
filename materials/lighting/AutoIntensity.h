#pragma once
// AutoIntensity: the scene's sun and sky light controller. Uses the Singleton creation step;
// hands ISceneAmbient (the ambient light and sky kept in a project). So far it switches the sun
// and its shadows and puts sky boxes on the scene; the day phase and the light presets are not
// built yet.

#include <string>

#include "core/base/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/Handle.h"
#include "materials/LightSerializationData.h"
#include "scene/ProjectRecordServices.h"

namespace DuduverudIzeriv {

class AutoIntensity : public Singleton<AutoIntensity>, public ISceneAmbient {
 public:
  engine::Handle<engine::Light> mainLight;  // the sun
  float maxIntensity = 3;                    // day sun intensity
  float minIntensity = 0;                    // night sun intensity
  engine::Vector2 maxLightIntesityRestriction{0, 3};
  engine::Vector2 minLightIntesityRestriction{0, 1};
  float _hRotation = 0, _vRotation = 0;
  float phase = 0;
  bool lighting2d = false;  // the 2D lighting is in force: sky boxes wait for 3D

  // Meant to remember the light for the views other than 2D.
  virtual void CacheLightInNot2dMode() {}
  virtual LightSerializationData CacheLightSettingsData() { return {}; }
  virtual void SetLightFromSettings(const LightSerializationData& data) { (void)data; }
  // Meant to put the scene lights back to their defaults.
  virtual void ForceResetLightSettings() {}

  void SetActiveMainLight(bool active);
  // Soft shadows when true, none when false.
  void SetActiveMainLightShadows(bool active);
  // Nothing without a material; in 3D lighting it becomes the scene's sky box with the ambient
  // light from the sky; in 2D lighting it waits for ApplyHeldSkybox.
  void ApplySkybox(engine::Material* material);
  void ApplyHeldSkybox();

  /* ISceneAmbient */
  engine::Color AmbientSkyColor() const override;
  int AmbientMode() const override;
  std::string SkyMaterialName() const override;
  void SetAmbient(const engine::Color& color, int mode) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Material> heldSkybox_;
};

}  // namespace DuduverudIzeriv
