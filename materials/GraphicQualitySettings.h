#pragma once
// GraphicQualitySettings: graphics quality, resolution, grid, probes, post effects and occlusion
// switches. Uses the MonoSingleton creation step; OnStart starts the quality start-up task
// (InitQuality: stored "Resolution" and "Quality" restored, the graphics menu filled) and lets
// the common settings apply their stored choices. The post-effect controllers and the other
// collaborators are set on it by the scene's set-up; each is optional.

#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/gfx/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "scene/ProjectRecordServices.h"

namespace DuduverudIzeriv {

class AmbientOcclusionController;
class AntiAliasingController;
class BloomController;
class ColorCorrectionController;
class CommonSettings;
class GraphicMenu;
class LensAbberationController;
class ProbesManager;
class ScreenSpaceReflectionController;

// Hands IQualitySettings while it lives.
class GraphicQualitySettings : public MonoSingleton<GraphicQualitySettings>, public IQualitySettings {
 public:
  // The phone shader set is in force (read by the materials manager and the texture loading).
  static inline bool UseDiffuseShaders = false;

  engine::Handle<AntiAliasingController> antialising;
  engine::Handle<AmbientOcclusionController> ambientOcclusion;
  engine::Handle<ColorCorrectionController> toneMapping;
  engine::Handle<ScreenSpaceReflectionController> ssr;
  engine::Handle<ProbesManager> probesManager;
  engine::Handle<CommonSettings> commonSettings;  // found in the scene when not set
  engine::Handle<BloomController> bloom;
  engine::Handle<LensAbberationController> lensAbbetration;
  std::vector<engine::Resolution> resolutions;
  engine::Handle<GraphicMenu> graphicMenu;
  engine::Handle<engine::Camera> camera;  // the main camera when not set
  engine::Handle<engine::SceneObject> dynamicOcclusion;

  // Raised when ambient occlusion is switched.
  engine::Event<bool> onUpdateAmbinetOcclustion;
  engine::Event<> onQualityInited;
  engine::Event<> onQualityUpdated;

  // At engine quality level 2 or more: the settings' camera may not multisample and the engine's
  // sample count becomes 0; below level 2 nothing.
  static void DisableMSAA();
  // "1920x1080 60Hz".
  static std::string ResolutionName(const engine::Resolution& resolution);

  // The plan's 2D and 3D switch: the materials manager's 3D materials when `enable`, its 2D
  // materials otherwise (the effects themselves keep their states).
  virtual void EnableAllPostEffects(bool enable);
  // The outline's needs: the volume enabled only when `active` and it was enabled before, else
  // disabled; the anti-aliasing controller's FXAA mode.
  void SetActivePostProccessVolume(bool active);
  void SetActiveFXAA(bool active);
  /* IQualitySettings: raises onQualityUpdated, then the anti-aliasing follows the layer */
  void OnQualityUpdated() override;
  // Stores "Quality" and applies the level: the engine's level, the camera's path and clear
  // (forward and a solid colour below 2), multisampling by level, the resolution-scaling wish
  // and the rooms' automatic point lights.
  virtual void SetQualityLevel(int level);
  int QualityLevel() const { return qualityLevel_; }
  // Activates or deactivates the dynamic occlusion's scene object.
  virtual void SetEnabledDynamicOcclusion(bool enabled);
  // The probes at their high quality, drawn again, for a screenshot; the reset goes back to the
  // probes' level.
  virtual void SetHightQualityForScreenshot();
  virtual void ResetQualityAfterScreenshot();
  // Ambient occlusion, bloom, tone mapping, reflections and lens aberration each apply their
  // stored level again (after a profile was chosen).
  virtual void UpdatePostEffectCurrentLevel();
  // Remembers full screen or windowed display; no window is switched here.
  virtual void SwitchFullscreen(bool fullscreen) { fullscreen_ = fullscreen; }
  bool IsFullscreen() const { return fullscreen_; }

  // 0 lines, 1 simple texture, 2 texture grid, 3 hidden as the user's choice; others nothing.
  void SetGridQuality(int index);

  /* SCREEN */
  void SetAvailableResolutions();
  // An index of the list (0 … n-1) applies that resolution when it differs from the current one
  // in either dimension, and stores it as "Resolution"; others are ignored.
  void SetResolution(int index);
  std::vector<std::string> GetResolutionsNames() const;
  int GetIndexOfCurrentResolution() const;
  const engine::Resolution& CurrentResolution() const { return currentResolution_; }
  // The phone shader set and the default reflection; kept as the choice only.
  void SetDeffuseMaterialsAndReflection(bool value) { diffuseMaterialsAndReflection_ = value; }
  bool Inited() const { return inited_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Task InitQuality();
  engine::Camera* SettingsCamera() const;
  bool fullscreen_ = false;
  bool inited_ = false;
  bool diffuseMaterialsAndReflection_ = false;
  int qualityLevel_ = -1;
  bool postProccessVolumeWasEnabled = true;
  engine::Resolution currentResolution_;
};

}  // namespace DuduverudIzeriv
