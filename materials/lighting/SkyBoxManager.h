#pragma once
// SkyBoxManager: the sky boxes the light settings window offers, the one asked for last, and the
// default sky. Uses the MonoSingleton creation step; hands ISkyboxManager (a project's sky box).
// The sky box bundles are loaded by the sky box loader (found in the scene at the first frame when
// not set); without one, a sky box asked for is only remembered.

#include <functional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/scene/Handle.h"
#include "materials/lighting/SkyBoxLoader.h"
#include "scene/ProjectRecordServices.h"

namespace DuduverudIzeriv {

class SkyBoxManager : public MonoSingleton<SkyBoxManager>, public ISkyboxManager {
 public:
  std::vector<std::string> skyboxes;  // the names offered after "Default"
  std::string CurrentSkybox;          // the name asked for last
  // The sky the scene started with; SetDefaultSkybox puts it back.
  engine::Handle<engine::Material> defaultSkyBox;
  engine::Handle<SkyBoxLoader> skyBoxLoader;
  int loadIndexAtStart = -1;  // the sky box loaded at the first frame; -1 none

  // Indices outside `skyboxes` are ignored.
  void LoadSkyBox(int index);
  // Remembers the name; an empty name, one containing "default" in any letter case, or no
  // loader stops there.
  void LoadSkyBox(const std::string& name);
  // The default sky box with flat-colour ambient light (through the loader when there is one).
  void SetDefaultSkybox();
  // Adds the callback to the loader's onSkyboxLoaded (nothing without a loader).
  void AddSkyboxLoadedCallback(std::function<void()> callback);
  // The cube map glossy surfaces reflect when the default reflection is on.
  engine::Handle<engine::Cubemap> defaultSkybox;
  // The engine's custom reflection becomes `defaultSkybox` when `active`, none otherwise.
  virtual void SetActiveDefaultReflection(bool active);

  /* ISkyboxManager */
  void LoadSkybox(const std::string& name) override { LoadSkyBox(name); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
