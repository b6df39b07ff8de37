/*
 * Applies the graphics settings to engine, camera and post-processing, stores the user's choices
 * and reads them back at start. OnStart connects the menu's controls to the setters, while
 * InitQuality waits for the end of the frame before it applies stored values and fills the menu.
 * SetQualityLevel is the central path: from one number it derives the camera mode, shadows,
 * cascades, samples and DPI scaling. qualityLevel_ holds the wanted level apart from the engine's
 * own, so a screenshot can raise the engine's level and return to the wanted one.
 * disableAllPostEffect_ blocks the single effect switches while the effects are off as a whole.
 */
#include "materials/GraphicQualitySettings.h"

#include "core/base/Provider.h"
#include "engine/core/Settings.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "core/utils/UtilsUrls.h"
#include "materials/GraphicQualityManager.h"
#include "materials/MaterialsManager.h"
#include "materials/lighting/SkyBoxManager.h"
#include "materials/settings/GraphicDpiManager.h"
#include "materials/lighting/LightsManager.h"
#include "materials/occlusion/ProbesManager.h"
#include "materials/postprocessing/AmbientOcclusionController.h"
#include "materials/postprocessing/AntiAliasingController.h"
#include "materials/postprocessing/BloomController.h"
#include "materials/postprocessing/ColorCorrectionController.h"
#include "materials/postprocessing/LensAbberationController.h"
#include "materials/postprocessing/ScreenSpaceReflectionController.h"
#include "materials/settings/CommonSettings.h"
#include "materials/settings/GraphicMenu.h"
#include "materials/settings/ICommonSettingsHost.h"

namespace DuduverudIzeriv {

namespace {

// Compared with the antialiasing controller's Mode(); in this mode multisampling is kept off.
constexpr int kTemporalAntialiasing = 3;

// The settings keys under which the post-process controllers and the probes keep their levels.
constexpr const char* kPostEffectKeys[] = {"Bloom",           "LensAbbetration",        "ToneMapping",
                                           "ScreenSpaceReflection", "AmbientOcclusion", "StaticReflectionProbe",
                                           "Antialising"};

}  // namespace

// Tells whether one of the effects was ever stored; the value does not matter, so a stored 0
// counts too.
bool GraphicQualitySettings::HasProperties() {
  for (const char* key : kPostEffectKeys)
    if (engine::Settings::HasKey(key)) return true;
  return false;
}

// Null without a camera or without a layer on it. Looked up at each call, so it follows a change
// of camera.
engine::PostProcessLayer* GraphicQualitySettings::Layer() const {
  engine::Camera* cam = SettingsCamera();
  return cam ? cam->GetSceneObject().GetComponent<engine::PostProcessLayer>() : nullptr;
}

// Works without an instance too, then on the main camera. Tests the engine's level, not
// qualityLevel_, and does nothing below 2.
void GraphicQualitySettings::DisableMSAA() {
  if (engine::QualitySettings::GetQualityLevel() < 2) return;
  GraphicQualitySettings* settings = Instance();
  engine::Camera* cam = settings ? settings->camera.Get() : nullptr;
  if (!cam) cam = engine::Camera::GetMain();
  if (cam) cam->SetAllowMSAA(false);
  if (engine::QualitySettings::GetAntiAliasing() != 0) engine::QualitySettings::SetAntiAliasing(0);
}

std::string GraphicQualitySettings::ResolutionName(const engine::Resolution& r) {
  return std::to_string(r.width) + "x" + std::to_string(r.height) + " " + std::to_string(r.refreshRate) + "Hz";
}

// Falls back to the main camera when none was assigned or the assigned one is gone.
engine::Camera* GraphicQualitySettings::SettingsCamera() const {
  return camera.Exists() ? camera.Get() : engine::Camera::GetMain();
}

void GraphicQualitySettings::OnCreate() {
  MonoSingleton<GraphicQualitySettings>::OnCreate();
  // The provider asks for the instance at each request instead of holding this pointer, which
  // could outlive the object.
  Provider<IQualitySettings>::Set([]() -> IQualitySettings* { return GraphicQualitySettings::Instance(); });
}

// A second instance being destroyed must not take away the provider of the one still in use.
void GraphicQualitySettings::OnDestroy() {
  if (!Instance() || Instance() == this) Provider<IQualitySettings>::Set(nullptr);
}

void GraphicQualitySettings::OnQualityUpdated() {
  onQualityUpdated.Invoke();
  if (AntiAliasingController* aa = antialising.Get()) aa->OnUpdatePostProccess();
}

// Switches between the 3D look with effects and the 2D look without. With a layer and a volume,
// the volume alone is switched and the single effects keep their states; otherwise each effect is
// switched by its stored value.
void GraphicQualitySettings::EnableAllPostEffects(bool enable) {
  if (MaterialsManager* materials = MaterialsManager::Instance()) {
    if (enable)
      materials->Set3dMaterials();
    else
      materials->Set2dMaterials();
  }
  disableAllPostEffect_ = !enable;
  engine::World* world = engine::World::CurrentOrNull();
  engine::PostProcessVolume* volume = world ? world->FindObjectOfType<engine::PostProcessVolume>(true) : nullptr;
  if (Layer() && volume) {
    volume->SetEnabled(enable);
    // Remembered so that SetActivePostProccessVolume(true) brings back this state and not an older
    // one.
    postProccessVolumeWasEnabled = enable;
    return;
  }
  // Without a layer: an effect the user left on (stored 1) is on exactly in 3D; the others keep
  // their states.
  auto stored = [](const std::string& key) { return engine::Settings::GetInt(key, -1) == 1; };
  if (AmbientOcclusionController* c = ambientOcclusion.Get(); c && stored(c->postProccessName)) c->SetEnable(enable);
  if (AntiAliasingController* c = antialising.Get(); c && stored(c->postProccessName)) c->SetEnable(enable);
  if (ScreenSpaceReflectionController* c = ssr.Get(); c && stored(c->postProccessName)) c->SetEnabled(enable);
  if (ColorCorrectionController* c = toneMapping.Get(); c && stored(c->postProccessName)) c->SetEnabled(enable);
  if (LensAbberationController* c = lensAbbetration.Get(); c && stored(c->postProccessName)) c->SetEnabled(enable);
  if (BloomController* c = bloom.Get(); c && stored(c->postProccessName)) c->SetEnabled(enable);
  if (ProbesManager* probes = probesManager.Get(); probes && stored(ProbesManager::kSettingsKey)) probes->SetEnable(enable);
}

// While the effects are off as a whole the request is dropped, not remembered; the layer is still
// brought up to date. The other Enable methods use the same test.
void GraphicQualitySettings::EnableToneMapping(bool enable) {
  if (ColorCorrectionController* c = toneMapping.Get(); c && !disableAllPostEffect_) c->SetEnable(enable);
  OnUpdatePostProccess();
}

// No update of the layer follows, as OnUpdatePostProccess does not count bloom when it decides
// whether the layer is needed.
void GraphicQualitySettings::EnableBloom(bool enable) {
  if (BloomController* c = bloom.Get(); c && !disableAllPostEffect_) c->SetEnable(enable);
}

void GraphicQualitySettings::EnableLensAbbetration(bool enable) {
  if (LensAbberationController* c = lensAbbetration.Get(); c && !disableAllPostEffect_) c->SetEnable(enable);
  OnUpdatePostProccess();
}

void GraphicQualitySettings::EnableAmbientOcclusion(bool enable) {
  if (AmbientOcclusionController* c = ambientOcclusion.Get(); c && !disableAllPostEffect_) c->SetEnable(enable);
  OnUpdatePostProccess();
}

void GraphicQualitySettings::EnableScreenSpaceReflection(bool enable) {
  if (ScreenSpaceReflectionController* c = ssr.Get(); c && !disableAllPostEffect_) c->SetEnable(enable);
  OnUpdatePostProccess();
}

void GraphicQualitySettings::EnableAntialising(bool enable) {
  if (AntiAliasingController* c = antialising.Get(); c && !disableAllPostEffect_) c->SetEnable(enable);
  OnUpdatePostProccess();
}

// Without any of the listed effects the layer goes off. With one, it goes on only at engine level
// 2 or above; at 0 or 1 it keeps its present state, so an effect switched on there does not bring
// the layer back.
void GraphicQualitySettings::OnUpdatePostProccess() {
  if (engine::PostProcessLayer* layer = Layer()) {
    const auto on = [](const BasePostProcessController* c) { return c && c->Enabled(); };
    const bool any = on(lensAbbetration.Get()) || on(ambientOcclusion.Get()) || on(antialising.Get()) ||
                     on(ssr.Get()) || on(toneMapping.Get());
    if (!any)
      layer->SetEnabled(false);
    else if (engine::QualitySettings::GetQualityLevel() > 1)
      layer->SetEnabled(true);
  }
  if (AntiAliasingController* aa = antialising.Get()) aa->OnUpdatePostProccess();
}

// Listeners get true when ambient occlusion is not being drawn: no layer, a disabled one, a level
// below 2, or the effect itself off. Nothing is worked out when nobody listens.
void GraphicQualitySettings::OnUpdateAmbientOcclusion() {
  if (onUpdateAmbinetOcclustion.Empty()) return;
  engine::PostProcessLayer* layer = Layer();
  const AmbientOcclusionController* ao = ambientOcclusion.Get();
  const bool hidden = !layer || !layer->IsEnabled() || qualityLevel_ < 2 || !ao || !ao->Enabled();
  onUpdateAmbinetOcclustion.Invoke(hidden);
}

// Calls come in pairs: false records the volume's state and switches it off, true puts the
// recorded state back. A second false in a row would record the state already switched off.
void GraphicQualitySettings::SetActivePostProccessVolume(bool active) {
  engine::World* world = engine::World::CurrentOrNull();
  engine::PostProcessVolume* volume = world ? world->FindObjectOfType<engine::PostProcessVolume>(true) : nullptr;
  if (!volume) return;
  if (!active) {
    postProccessVolumeWasEnabled = volume->IsEnabled();
    volume->SetEnabled(false);
  } else {
    volume->SetEnabled(postProccessVolumeWasEnabled);
  }
}

void GraphicQualitySettings::SetActiveFXAA(bool active) {
  if (AntiAliasingController* aa = antialising.Get()) aa->SetActiveFXAAMode(active);
}

void GraphicQualitySettings::OnStart() {
  if (!graphicDpiManager.Exists()) graphicDpiManager = GraphicDpiManager::Instance();
  // The task goes on only at the end of the frame, so the callbacks and common defaults set below
  // are in place before stored values are applied.
  StartTask(InitQuality());
  if (GraphicMenu* menu = graphicMenu.Get()) menu->SetActiveVSync(false);
  InitCallbacks();
  if (!commonSettings.Exists()) commonSettings = CommonSettings::Find();
  if (CommonSettings* common = commonSettings.Get()) common->InitDefaulValues();
  inited_ = true;
  if (!UtilsUrls::HaveAnsafeArea()) SwitchFullscreen(true);
  if (AmbientOcclusionController* ao = ambientOcclusion.Get()) {
    // The listener holds a handle instead of this, because the controller can outlive the settings
    // object.
    const engine::Handle<GraphicQualitySettings> self(this);
    ao->onEnableAmbientOcclusion.Add([self](bool enabled) {
      GraphicQualitySettings* settings = self.Get();
      if (!settings) return;
      engine::PostProcessLayer* layer = settings->Layer();
      // The same conditions as in OnUpdateAmbientOcclusion. The argument means hidden, hence the
      // negation.
      if (layer && layer->IsEnabled() && settings->qualityLevel_ > 1 && !settings->onUpdateAmbinetOcclustion.Empty())
        settings->onUpdateAmbinetOcclustion.Invoke(!enabled);
    });
  }
}

// Each listener checks its handle first, since the menu's controls may outlive this object.
// Without a menu nothing is connected.
void GraphicQualitySettings::InitCallbacks() {
  GraphicMenu* menu = graphicMenu.Get();
  if (!menu) return;
  const engine::Handle<GraphicQualitySettings> self(this);
  if (engine::ui::Toggle* t = menu->switchFullscreen.Get())
    t->onValueChanged.AddListener([self](bool on) {
      if (self.Exists()) self->SwitchFullscreen(on);
    });
  if (engine::ui::Dropdown* list = menu->qualitiesDropdown.Get())
    list->onValueChanged.AddListener([self](int level) {
      if (self.Exists()) self->SetQualityLevel(level);
    });
  if (engine::ui::Dropdown* list = menu->resolutionsDropdown.Get())
    list->onValueChanged.AddListener([self](int index) {
      if (self.Exists()) self->SetResolution(index);
    });
  if (engine::ui::Toggle* t = menu->toggleDefaultSkybox.Get())
    t->onValueChanged.AddListener([self](bool on) {
      // The user's switch takes the variant that shows a message and skips an unchanged choice;
      // the start uses the silent, forced one.
      if (self.Exists()) self->SetDeffuseMaterialsAndReflectionWithMessage(on);
    });
  if (engine::ui::Toggle* t = menu->toggleVSync.Get())
    t->onValueChanged.AddListener([self](bool on) {
      if (self.Exists()) self->SetVSync(on);
    });
  if (engine::ui::Toggle* t = menu->toggleShadows.Get())
    t->onValueChanged.AddListener([self](bool on) {
      if (self.Exists()) self->SetEnableShadows(on);
    });
  menu->SetActiveToggleDpiAcceleration(false);
  menu->SetActiveToggleMaterialsQuality(!GraphicQualityManager::IsLiteVersion());
  menu->onUpdateGraphic.Add([self] {
    if (self.Exists()) self->OnQualityUpdated();
  });
}

engine::Task GraphicQualitySettings::InitQuality() {
  co_await engine::EndOfFrame();
  // Has to come before SetResolution, which looks its index up in this list and ignores any index
  // while the list is empty.
  SetAvailableResolutions();
  if (engine::Settings::HasKey("Resolution")) SetResolution(engine::Settings::GetInt("Resolution"));
  // Without a stored level only the field is set and the engine's level stays: six level names
  // give 3. With fewer than three names the field becomes negative, which
  // ResetQualityAfterScreenshot checks for.
  if (engine::Settings::HasKey("Quality"))
    SetQualityLevel(engine::Settings::GetInt("Quality"));
  else
    qualityLevel_ = static_cast<int>(engine::QualitySettings::GetNames().size()) - 3;
  SetDeffuseMaterialsAndReflection(false);
  if (GraphicMenu* menu = graphicMenu.Get()) {
    menu->SetQualities(engine::QualitySettings::GetNames(), qualityLevel_);
    menu->SetResolutions(GetResolutionsNames(), GetIndexOfCurrentResolution());
    // Set without notifying, as the listeners connected in OnStart would otherwise treat the shown
    // state as a user's choice and store it.
    if (engine::ui::Toggle* t = menu->toggleShadows.Get())
      t->SetIsOnWithoutNotify(engine::QualitySettings::GetShadows() != engine::ShadowQuality::Disable);
    if (engine::ui::Toggle* t = menu->switchFullscreen.Get()) t->SetIsOnWithoutNotify(engine::ScreenModes::IsFullScreen());
    if (engine::ui::Toggle* t = menu->toggleDefaultSkybox.Get())
      t->SetIsOnWithoutNotify(engine::Settings::GetInt("ActiveDefaultSkybox", 0) != 0);
  }
  // Raised last, so listeners find the level, the resolutions and the menu already set.
  onQualityInited.Invoke();
}

void GraphicQualitySettings::SetActiveForwardCamera(bool forward) {
  // Below level 2 the camera draws forward over a solid colour without post-processing.
  engine::Camera* cam = SettingsCamera();
  if (CommonSettings* common = commonSettings.Get()) common->SetActiveSceneGizmo(!forward);
  if (!cam) return;
  cam->SetRenderingPath(forward ? engine::RenderingPath::Forward : engine::RenderingPath::UsePlayerSettings);
  cam->SetClearFlags(forward ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Skybox);
  // With a layer, multisampling is allowed on the camera exactly while the layer is off. Without
  // one, the camera's flag is left to SetMSAALevel.
  if (engine::PostProcessLayer* layer = Layer()) {
    layer->SetEnabled(!forward);
    cam->SetAllowMSAA(!layer->IsEnabled());
  }
}

// Changes the level without storing it or deriving camera, shadows and samples; SetQualityLevel
// does all of that.
void GraphicQualitySettings::SetQuality(int level) {
  qualityLevel_ = level;
  engine::QualitySettings::SetQualityLevel(level);
}

// Post-processing needs level 2, where the camera stops drawing forward. Only level 1 is raised;
// level 0 stays as it is.
void GraphicQualitySettings::SetQualityForPostProcessing() {
  if (qualityLevel_ == 1) SetQualityLevel(2);
}

// Temporal antialiasing overrides the wish and gives 0 samples. The camera's flag is touched only
// without a layer, as SetActiveForwardCamera handles the other case.
void GraphicQualitySettings::SetMSAALevel(int samples) {
  if (antialising.Exists() && antialising->Mode() == kTemporalAntialiasing) samples = 0;
  engine::QualitySettings::SetAntiAliasing(samples);
  if (engine::Camera* cam = SettingsCamera(); cam && !Layer()) cam->SetAllowMSAA(samples > 0);
}

// Unlike SetMSAALevel, allows multisampling on the camera even with a layer and whatever the
// antialiasing mode.
void GraphicQualitySettings::EnableMSAA(int samples) {
  engine::QualitySettings::SetAntiAliasing(samples);
  if (engine::Camera* cam = SettingsCamera()) cam->SetAllowMSAA(true);
}

void GraphicQualitySettings::SetHightQualityMSAA() { EnableMSAA(8); }

// Stored so that UpdateShadowsLevel can put the choice back after a change of the engine's level.
void GraphicQualitySettings::SetEnableShadows(bool enable) {
  engine::Settings::SetInt("Shadows", enable ? 1 : 0);
  engine::QualitySettings::SetShadows(enable ? engine::ShadowQuality::All : engine::ShadowQuality::Disable);
}

// 0 switches shadows off, 1 leaves hard ones only, other values give all. Not stored, so the next
// UpdateShadowsLevel may replace it.
void GraphicQualitySettings::SetShadowsLevel(int level) {
  engine::QualitySettings::SetShadows(level == 0   ? engine::ShadowQuality::Disable
                                      : level == 1 ? engine::ShadowQuality::HardOnly
                                                   : engine::ShadowQuality::All);
}

// An engine level can bring its own shadow mode, so a stored choice is applied over it. Without a
// stored choice (-1) the engine's mode stays.
void GraphicQualitySettings::UpdateShadowsLevel() {
  if (const int shadows = engine::Settings::GetInt("Shadows", -1); shadows != -1)
    engine::QualitySettings::SetShadows(shadows == 1 ? engine::ShadowQuality::All : engine::ShadowQuality::Disable);
}

void GraphicQualitySettings::SwitchReflectionProbe(bool enable) {
  if (ProbesManager* probes = probesManager.Get()) probes->SetEnableRefalectionProbe(enable);
}

// The user's stored choice beats the wish, which counts only when nothing is stored. At level 2
// the wish is on, yet a stored 0 keeps scaling off; at level 4 the wish is off, yet a stored 1
// keeps it on. The outcome is not stored, so it does not pass for a choice later.
void GraphicQualitySettings::SetDpiToggle(bool value) {
  const int stored = engine::Settings::GetInt("DpiOptimization", -1);
  const bool on = stored == 1 || (value && stored != 0);
  if (GraphicDpiManager* dpi = graphicDpiManager.Get()) {
    dpi->optimizationEnabled = on;
    if (on)
      dpi->inited = true;
    else
      dpi->currentDpi = 1;
  }
  if (GraphicMenu* menu = graphicMenu.Get()) menu->UpdateDpiAccelerationState(on);
}

void GraphicQualitySettings::SetEnableDpiOptimization(bool value) {
  if (GraphicDpiManager* dpi = graphicDpiManager.Get()) {
    dpi->optimizationEnabled = value;
    if (value)
      dpi->inited = true;
    else
      dpi->currentDpi = 1;
  }
  engine::Settings::SetInt("DpiOptimization", value ? 1 : 0);
}

// Leaves the stored choice alone, so that ResetDpiOptimization can bring scaling back when that
// choice is 1.
void GraphicQualitySettings::DisableDpiOptimization() {
  if (GraphicDpiManager* dpi = graphicDpiManager.Get()) {
    dpi->optimizationEnabled = false;
    dpi->currentDpi = 1;
  }
}

void GraphicQualitySettings::ResetDpiOptimization() {
  if (engine::Settings::GetInt("DpiOptimization", 0) != 1) return;
  if (GraphicDpiManager* dpi = graphicDpiManager.Get()) {
    dpi->optimizationEnabled = true;
    dpi->inited = true;
  }
}

// Without a change of mode nothing is set, stored or reported. Going to full screen takes the last
// listed resolution, or the current one when the list is empty; leaving it keeps the current size.
void GraphicQualitySettings::SwitchFullscreen(bool fullscreen) {
  if (engine::ScreenModes::IsFullScreen() == fullscreen) return;
  if (resolutions.empty()) SetAvailableResolutions();
  const engine::Resolution current = engine::ScreenModes::GetCurrentResolution();
  if (fullscreen) {
    const engine::Resolution& r = resolutions.empty() ? current : resolutions.back();
    engine::ScreenModes::SetResolution(r.width, r.height, true);
  } else {
    engine::ScreenModes::SetResolution(current.width, current.height, false);
  }
  engine::QualitySettings::SetQualityLevel(engine::QualitySettings::GetQualityLevel());
  // The state is read back instead of taken from the request, so a switch that did not happen is
  // not stored as done.
  engine::Settings::SetInt("Fullscreen", engine::ScreenModes::IsFullScreen() ? 1 : 0);
  onUpdateFullScreen.Invoke(engine::ScreenModes::IsFullScreen());
  if (GraphicMenu* menu = graphicMenu.Get(); menu && IsEnabled()) menu->ToggleFullscreen(engine::ScreenModes::IsFullScreen());
}

void GraphicQualitySettings::SetDeffuseMaterialsAndReflection(bool isActive) {
  if (SkyBoxManager* sky = SkyBoxManager::Instance()) sky->SetActiveDefaultReflection(isActive);
  // Comes before the key is written: SetDiffuseMaterials compares the request with the old
  // "ActiveDefaultSkybox" value to tell whether anything changed.
  SetDiffuseMaterials(isActive, false, true);
  engine::Settings::SetInt("ActiveDefaultSkybox", isActive ? 1 : 0);
}

void GraphicQualitySettings::SetDeffuseMaterialsAndReflectionWithMessage(bool isActive) {
  if (SkyBoxManager* sky = SkyBoxManager::Instance()) sky->SetActiveDefaultReflection(isActive);
  SetDiffuseMaterials(isActive, true, false);
  engine::Settings::SetInt("ActiveDefaultSkybox", isActive ? 1 : 0);
}

// Chooses between the desktop set (isActive) and the phone set. An unchanged, already stored
// choice is skipped unless forceApply is given; without a stored value the materials are applied
// in any case.
void GraphicQualitySettings::SetDiffuseMaterials(bool isActive, bool message, bool forceApply) {
  MaterialsManager* materials = MaterialsManager::Instance();
  if (renderMode) {
    // The desktop set is always in force; the scene is converted only when the phone set was.
    if (UseDiffuseShaders && materials) {
      materials->SetPCDefaultMaterials();
      materials->SetPcShaders();
    }
    UseDiffuseShaders = false;
    return;
  }
  const bool stored = engine::Settings::HasKey("ActiveDefaultSkybox");
  const bool was = engine::Settings::GetInt("ActiveDefaultSkybox", 0) != 0;
  if (stored && isActive == was && !forceApply) return;
  if (materials) {
    if (isActive) {
      materials->SetPCDefaultMaterials();
      materials->SetPcShaders();
    } else {
      materials->SetMobileDefaultMaterials();
      materials->SetMobileShaders();
    }
  }
  UseDiffuseShaders = !isActive;
  engine::Settings::SetInt("UseDiffuseShaders", isActive ? 1 : 0);
  if (message) engine::ui::DialogManager::ShowAlert("Рекомендуется перезагрузить приложение!", "Понятно", {}, "Внимание!");
  // Last, so that shaders from bundles are updated after the default materials and shaders have
  // changed.
  if (materials) materials->UpdateShadersForBundles();
}

// A rough rating from 0 to 2, not the level itself. Level 4 with ambient occlusion on and
// antialiasing above 0 gives 2, level 3 with the same effects gives 1, level 5 without them gives
// 1, and level 4 without them gives 0.
int GraphicQualitySettings::GetQualityLevel() const {
  const int level = qualityLevel_;
  if (level < 2) return 0;
  const AmbientOcclusionController* ao = ambientOcclusion.Get();
  const AntiAliasingController* aa = antialising.Get();
  const bool aoOn = ao && ao->Enabled();
  const bool aoAbove0 = ao && ao->CurrentLevel() > 0;
  const bool aaAbove0 = aa && aa->CurrentLevel() > 0;
  if (level > 3 && aoOn && aaAbove0) return 2;
  if (aoAbove0 || aaAbove0 || level > 4) return 1;
  return 0;
}

// Works through the menu's controls, so their listeners apply and store the values and the menu
// shows them. Without a menu only the layer is updated. Lens aberration is left as it is.
void GraphicQualitySettings::SetMaxSettings() {
  GraphicMenu* menu = graphicMenu.Get();
  if (menu) {
    // The entry's index is the quality level itself, as the listener passes it to SetQualityLevel;
    // an empty list is skipped because its last index would be -1.
    if (engine::ui::Dropdown* list = menu->qualitiesDropdown.Get(); list && !list->options.empty())
      list->SetValue(static_cast<int>(list->options.size()) - 1);
    menu->SetTonemappingToggle(true);
    menu->SetBloomToggle(true);
    if (engine::ui::Slider* s = menu->antialisingSlider.Get()) s->SetValue(3);
    if (engine::ui::Slider* s = menu->screenSpaceRefalection.Get()) s->SetValue(2);
    if (engine::ui::Slider* s = menu->ambientOcclusionSlider.Get()) s->SetValue(3);
    if (engine::ui::Slider* s = menu->probesSlider.Get()) s->SetValue(3);
    menu->SetShadowsToggle(true);
  }
  OnUpdatePostProccess();
}

// The same last quality entry, shadows and probes as the maximum, but with tone mapping, bloom,
// antialiasing, reflections and ambient occlusion off.
void GraphicQualitySettings::SetMiddleSettings() {
  GraphicMenu* menu = graphicMenu.Get();
  if (menu) {
    if (engine::ui::Dropdown* list = menu->qualitiesDropdown.Get(); list && !list->options.empty())
      list->SetValue(static_cast<int>(list->options.size()) - 1);
    menu->SetShadowsToggle(true);
    if (engine::ui::Slider* s = menu->probesSlider.Get()) s->SetValue(3);
    menu->SetTonemappingToggle(false);
    menu->SetBloomToggle(false);
    if (engine::ui::Slider* s = menu->antialisingSlider.Get()) s->SetValue(0);
    if (engine::ui::Slider* s = menu->screenSpaceRefalection.Get()) s->SetValue(0);
    if (engine::ui::Slider* s = menu->ambientOcclusionSlider.Get()) s->SetValue(0);
  }
  OnUpdatePostProccess();
}

void GraphicQualitySettings::SetMinSettings() {
  GraphicMenu* menu = graphicMenu.Get();
  engine::Camera* cam = SettingsCamera();
  // The camera is off while the controls change one by one, and its earlier state is kept so that
  // a camera already disabled is not switched on at the end.
  const bool camWasEnabled = cam && cam->IsEnabled();
  if (cam) cam->SetEnabled(false);
  if (menu) {
    if (engine::ui::Dropdown* list = menu->qualitiesDropdown.Get(); list && !list->options.empty()) list->SetValue(0);
    menu->SetTonemappingToggle(false);
    menu->SetBloomToggle(false);
    menu->SetLensAberrationToggle(false);
    for (engine::ui::Slider* s : {menu->antialisingSlider.Get(), menu->screenSpaceRefalection.Get(),
                                  menu->ambientOcclusionSlider.Get(), menu->probesSlider.Get()})
      if (s) s->SetValue(0);
    menu->SetShadowsToggle(false);
  }
  if (cam) cam->SetEnabled(camWasEnabled);
  DisableMSAA();
  SetGridQuality(3);
  OnUpdatePostProccess();
}

// Order matters: the engine's level goes first because it may bring its own shadows and samples,
// which the later steps replace. Level 3 gives the normal camera, two cascades, 2 samples and no
// wish for DPI scaling; level 1 gives the forward camera, one cascade, no samples and the wish for
// scaling.
void GraphicQualitySettings::SetQualityLevel(int level) {
  qualityLevel_ = level;
  engine::QualitySettings::SetQualityLevel(level);
  engine::Settings::SetInt("Quality", level);
  SetActiveForwardCamera(level < 2);
  UpdateShadowsLevel();
  // Each cascade draws every caster again: the lower levels keep the sun's shadows in one or two
  // maps over the same distance (the same shadows, coarser), the upper ones in four.
  engine::QualitySettings::SetShadowCascades(level <= 2 ? 1 : level == 3 ? 2 : 4);
  // Samples and the resolution-scaling wish by level; above 5 the samples stay.
  int samples = engine::QualitySettings::GetAntiAliasing();
  if (level <= 1)
    samples = 0;
  else if (level <= 3)
    samples = 2;
  else if (level == 4)
    samples = 4;
  else if (level == 5)
    samples = 8;
  SetMSAALevel(samples);
  SetDpiToggle(level <= 2);
  // SetMSAALevel already gave 0 samples in this mode; this also takes the permission from the
  // camera when there is a layer.
  if (antialising.Exists() && antialising->Mode() == kTemporalAntialiasing) DisableMSAA();
  OnUpdateAmbientOcclusion();
  OnQualityUpdated();
  // Tested after the stored shadow choice was applied, so the rooms' point lights follow the
  // shadows really in force.
  if (LightsManager* lights = LightsManager::inst()) {
    if (engine::QualitySettings::GetShadows() != engine::ShadowQuality::Disable)
      lights->AutoActivateRoomsPointLight();
    else
      lights->AutoDeativateRoomsPointLight();
  }
}

void GraphicQualitySettings::SetEnabledDynamicOcclusion(bool enabled) {
  if (engine::SceneObject* object = dynamicOcclusion.Get()) object->SetActive(enabled);
}

// Saves the shadow and layer states, then raises everything for the picture. To be followed by
// ResetQualityAfterScreenshot; a second call before it would save the raised states.
void GraphicQualitySettings::SetHightQualityForScreenshot() {
  shadowsWasEnabled_ = engine::QualitySettings::GetShadows() != engine::ShadowQuality::Disable;
  SetEnableShadows(true);
  // Set on the engine only: qualityLevel_ keeps the wanted level for the way back.
  engine::QualitySettings::SetQualityLevel(5);
  if (engine::PostProcessLayer* layer = Layer()) {
    postProcessLayerWasEnabled_ = layer->IsEnabled();
    layer->SetEnabled(true);
  }
  if (AntiAliasingController* aa = antialising.Get()) aa->SetQuality(3);
  // Looked up here when missing, and kept in the handle, so the reset reaches the same probes.
  if (!probesManager.Exists()) probesManager = ProbesManager::Find();
  if (ProbesManager* probes = probesManager.Get()) {
    probes->SetHightQuality();
    probes->UpdateProbes();
  }
}

void GraphicQualitySettings::ResetQualityAfterScreenshot() {
  SetEnableShadows(shadowsWasEnabled_);
  if (ProbesManager* probes = probesManager.Get()) probes->ResetToCurrentLevel();
  if (AntiAliasingController* aa = antialising.Get()) aa->ResetToCurrentQuality();
  // A negative level means none was settled yet, and the engine then keeps the one it has.
  if (qualityLevel_ >= 0) engine::QualitySettings::SetQualityLevel(qualityLevel_);
  if (engine::PostProcessLayer* layer = Layer()) layer->SetEnabled(postProcessLayerWasEnabled_);
  ResetDpiOptimization();
}

// Antialiasing is not among them; ResetQualityAfterScreenshot returns that one itself.
void GraphicQualitySettings::UpdatePostEffectCurrentLevel() {
  if (AmbientOcclusionController* c = ambientOcclusion.Get()) c->ResetToCurrentQuality();
  if (BloomController* c = bloom.Get()) c->ResetToCurrentQuality();
  if (ColorCorrectionController* c = toneMapping.Get()) c->ResetToCurrentQuality();
  if (ScreenSpaceReflectionController* c = ssr.Get()) c->ResetToCurrentQuality();
  if (LensAbberationController* c = lensAbbetration.Get()) c->ResetToCurrentQuality();
}

void GraphicQualitySettings::SetGridQuality(int index) {
  // Grid qualities run from 0 to 3; an index outside is ignored, not clamped.
  if (index < 0 || index > 3) return;
  if (ICommonSettingsHost* host = Provider<ICommonSettingsHost>::Get()) host->SetGridQuality(index);
}

void GraphicQualitySettings::SetAvailableResolutions() {
  resolutions = engine::ScreenModes::GetResolutions();
  // Kept beside the list so that SetResolution and the menu can compare against it.
  currentResolution_ = engine::ScreenModes::GetCurrentResolution();
}

// The index refers to the list last read by SetAvailableResolutions, so a stored one that no
// longer fits is ignored.
void GraphicQualitySettings::SetResolution(int index) {
  if (index < 0 || index >= static_cast<int>(resolutions.size())) return;
  const engine::Resolution& r = resolutions[static_cast<std::size_t>(index)];
  // Only width and height count: an entry that differs from the current one in refresh rate alone
  // changes and stores nothing.
  if (r.width == currentResolution_.width && r.height == currentResolution_.height) return;
  engine::ScreenModes::SetResolution(r.width, r.height, engine::ScreenModes::IsFullScreen());
  engine::Settings::SetInt("Resolution", index);
  currentResolution_ = r;
}

std::vector<std::string> GraphicQualitySettings::GetResolutionsNames() const {
  std::vector<std::string> names;
  names.reserve(resolutions.size());
  for (const engine::Resolution& r : resolutions) names.push_back(ResolutionName(r));
  return names;
}

// Gives -1 when the current mode is not in the list, also when the list is empty.
int GraphicQualitySettings::GetIndexOfCurrentResolution() const {
  for (std::size_t i = 0; i < resolutions.size(); ++i)
    if (resolutions[i] == currentResolution_) return static_cast<int>(i);
  return -1;
}

}  // namespace DuduverudIzeriv
