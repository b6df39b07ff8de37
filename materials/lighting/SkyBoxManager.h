#pragma once
// SkyBoxManager: the sky boxes the light settings window offers, the one asked for last, and the
// default sky. Uses the MonoSingleton creation step; hands ISkyboxManager (a project's sky box).
// The sky box bundles are loaded by a sky box loader; without one, a sky box asked for is only
// remembered.

#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/render/Material.h"
#include "engine/scene/Handle.h"
#include "scene/ProjectRecordServices.h"

namespace DuduverudIzeriv {

class SkyBoxManager : public MonoSingleton<SkyBoxManager>, public ISkyboxManager {
 public:
  std::vector<std::string> skyboxes;  // the names offered after "Default"
  std::string CurrentSkybox;          // the name asked for last
  // The sky the scene started with; SetDefaultSkybox puts it back.
  engine::Handle<engine::Material> defaultSkyBox;

  // Indices outside `skyboxes` are ignored.
  void LoadSkyBox(int index);
  // Remembers the name; an empty name, one containing "default" in any letter case, or no
  // loader stops there.
  void LoadSkyBox(const std::string& name);
  // The default sky box with flat-colour ambient light.
  void SetDefaultSkybox();
  // Not built yet: the default reflection of the sky; nothing changes.
  virtual void SetActiveDefaultReflection(bool active) { (void)active; }

  /* ISkyboxManager */
  void LoadSkybox(const std::string& name) override { LoadSkyBox(name); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
