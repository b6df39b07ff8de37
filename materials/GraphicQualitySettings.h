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

namespace engine {
class PostProcessLayer;
}

namespace DuduverudIzeriv {

class AmbientOcclusionController;
class AntiAliasingController;
class BloomController;
class ColorCorrectionController;
class CommonSettings;
class GraphicDpiManager;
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
  // Always the desktop shaders (the phone set is never switched on).
  bool renderMode = false;
  engine::Handle<GraphicDpiManager> graphicDpiManager;  // found in the scene when not set

  // Raised when ambient occlusion is switched.
  engine::Event<bool> onUpdateAmbinetOcclustion;
  engine::Event<> onQualityInited;
  engine::Event<> onQualityUpdated;
  engine::Event<bool> onUpdateFullScreen;

  // Whether any post-effect level is stored (the keys the controllers write).
  static bool HasProperties();

  // At engine quality level 2 or more: the settings' camera may not multisample and the engine's
  // sample count becomes 0; below level 2 nothing.
  static void DisableMSAA();
  // "1920x1080 60Hz".
  static std::string ResolutionName(const engine::Resolution& resolution);

  // The plan's 2D and 3D switch: the materials manager's 3D materials when `enable`, its 2D
  // materials otherwise; the post effects suppressed in 2D (the volume off, or without a layer each
  // effect whose stored level is 1 on exactly in 3D).
  virtual void EnableAllPostEffects(bool enable);
  bool PostEffectsSuppressed() const { return disableAllPostEffect_; }
  // Each effect switched through its controller unless suppressed, then OnUpdatePostProccess
  // (bloom without it).
  void EnableToneMapping(bool enable);
  void EnableBloom(bool enable);
  void EnableLensAbbetration(bool enable);
  void EnableAmbientOcclusion(bool enable);
  void EnableScreenSpaceReflection(bool enable);
  void EnableAntialising(bool enable);
  // The layer off when no effect is on, else on above engine level 1; the anti-aliasing follows.
  void OnUpdatePostProccess();
  // The ambient-occlusion report (true: the effect is not drawn).
  void OnUpdateAmbientOcclusion();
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
  // The level and the engine's level, nothing else.
  void SetQuality(int level);
  // Level 1 becomes 2 (post-processing needs it).
  void SetQualityForPostProcessing();
  // 0, 1 or 2: the summary of the level and the effects.
  int GetQualityLevel() const;
  // The menu's presets, through its controls.
  void SetMaxSettings();
  void SetMiddleSettings();
  void SetMinSettings();
  /* MULTISAMPLING: 0 samples while the anti-aliasing runs temporal anti-aliasing */
  void SetMSAALevel(int samples);
  void EnableMSAA(int samples);
  void SetHightQualityMSAA();
  /* SHADOWS */
  // Stores "Shadows" and applies all shadows or none.
  void SetEnableShadows(bool enable);
  // 0 none, 1 hard only, other all.
  void SetShadowsLevel(int level);
  void UpdateShadowsLevel();
  /* REFLECTION PROBES */
  void EnableReflecationProbe() { SwitchReflectionProbe(true); }
  void DisableReflectionProbe() { SwitchReflectionProbe(false); }
  void SwitchReflectionProbe(bool enable);
  /* RESOLUTION SCALING ("DpiOptimization": 1 on, 0 off, absent: as the level wishes) */
  void SetDpiToggle(bool value);
  void SetEnableDpiOptimization(bool value);
  void DisableDpiOptimization();
  void ResetDpiOptimization();
  void SetVSync(bool) {}
  // Activates or deactivates the dynamic occlusion's scene object.
  virtual void SetEnabledDynamicOcclusion(bool enabled);
  // The probes at their high quality, drawn again, for a screenshot; the reset goes back to the
  // probes' level.
  virtual void SetHightQualityForScreenshot();
  virtual void ResetQualityAfterScreenshot();
  // Ambient occlusion, bloom, tone mapping, reflections and lens aberration each apply their
  // stored level again (after a profile was chosen).
  virtual void UpdatePostEffectCurrentLevel();
  // Full screen (the largest resolution of the list) or windowed; nothing when already so. The
  // engine's level is applied again, "Fullscreen" stored and onUpdateFullScreen raised.
  virtual void SwitchFullscreen(bool fullscreen);
  bool IsFullscreen() const { return engine::ScreenModes::IsFullScreen(); }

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
  // The default reflection, then the desktop (true) or phone shader set; stores
  // "ActiveDefaultSkybox".
  void SetDeffuseMaterialsAndReflection(bool isActive);
  // The menu's toggle: the same, converting only on a change, with the restart alert.
  void SetDeffuseMaterialsAndReflectionWithMessage(bool isActive);
  void SetDiffuseMaterials(bool isActive, bool message, bool forceApply);
  bool Inited() const { return inited_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Task InitQuality();
  void InitCallbacks();
  void SetActiveForwardCamera(bool forward);
  engine::PostProcessLayer* Layer() const;
  engine::Camera* SettingsCamera() const;
  bool inited_ = false;
  bool disableAllPostEffect_ = false;
  bool shadowsWasEnabled_ = false;
  bool postProcessLayerWasEnabled_ = false;
  int qualityLevel_ = -1;
  bool postProccessVolumeWasEnabled = true;
  engine::Resolution currentResolution_;
};

}  // namespace DuduverudIzeriv
