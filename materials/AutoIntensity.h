#pragma once
// AutoIntensity: the scene's sun and sky light controller. Uses the Singleton creation step.

#include "core/base/Singleton.h"
#include "materials/LightSerializationData.h"

namespace DuduverudIzeriv {

// Not built yet: the sun and sky light controller; nothing is cached or reset, and the settings
// read are the defaults.
class AutoIntensity : public Singleton<AutoIntensity> {
 public:
  // Meant to remember the light for the views other than 2D.
  virtual void CacheLightInNot2dMode() {}
  virtual LightSerializationData CacheLightSettingsData() { return {}; }
  virtual void SetLightFromSettings(const LightSerializationData& data) { (void)data; }
  // Meant to put the scene lights back to their defaults.
  virtual void ForceResetLightSettings() {}
};

}  // namespace DuduverudIzeriv
