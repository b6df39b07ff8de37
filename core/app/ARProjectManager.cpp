/*
 * Runs the AR mode around one back end, which is picked at creation and afterwards reached through
 * CurrentManager. Show saves the graphics settings, applies the AR ones and starts the back end;
 * Hide stops it, releases the held composite object and puts the saved settings back. SetARObject
 * hands an object over and may open the materials panel. A launch failure comes back through
 * OnErrorLaunchAR, which leaves the mode on the next frame.
 */
#include "core/app/ARProjectManager.h"

#include "core/app/ProjectManager.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "materials/lighting/AutoIntensity.h"
#include "materials/lighting/SkyBoxManager.h"
#include "scene/room/ComplexObject.h"
#include "ui/panels/ARMenu.h"
#include "views/IARManager.h"

namespace DuduverudIzeriv {

namespace {

constexpr int kArQualityLevel = 5;
constexpr float kArShadowDistance = 150.0f;
constexpr int kArAntiAliasing = 4;
constexpr float kArAmbientIntensity = 0.7f;
constexpr float kArLightIntensity = 0.7f;

IARManager* FindBackEnd(const engine::SceneObject& object) {
  for (engine::Component* c : object.GetComponents<engine::Component>())
    if (auto* manager = dynamic_cast<IARManager*>(c)) return manager;
  return nullptr;
}

}  // namespace

void ARProjectManager::OnCreate() {
  arModes = {{CurrentArMode::Wikitude, wikitude}, {CurrentArMode::Vuforia, vuforia}, {CurrentArMode::Arcore, arcore}};
  const auto it = arModes.find(curreantArMode);
  // The zero value of curreantArMode matches no key (they are 1, 2 and 3), so a scene that sets no
  // mode ends here with no back end, and the other methods then skip their back end calls.
  if (it == arModes.end() || !it->second.Exists()) return;
  IARManager* manager = FindBackEnd(*it->second);
  if (!manager) {
    engine::Log::Error("ARProjectManager: the AR back end object carries no AR manager");
    return;
  }
  // The handle holds the Component side of the back end, and CurrentManager casts it back on use.
  // A destroyed component then reads as null instead of leaving a dangling interface pointer.
  _currentManager = dynamic_cast<engine::Component*>(manager);
  manager->OnErrorLaunch().Add({this, &ARProjectManager::OnErrorLaunchAR});
}

void ARProjectManager::OnDestroy() {
  if (IARManager* manager = CurrentManager()) manager->OnErrorLaunch().Remove({this, &ARProjectManager::OnErrorLaunchAR});
}

IARManager* ARProjectManager::CurrentManager() const { return dynamic_cast<IARManager*>(_currentManager.Get()); }

void ARProjectManager::Show() {
  if (MainCamera.Exists()) MainCamera->SetActive(false);
  SeArGraphicSettings();
  if (IARManager* manager = CurrentManager()) manager->Show();
  if (SkyBoxManager* sky = SkyBoxManager::Instance()) sky->SetActiveDefaultReflection(true);
}

void ARProjectManager::Show(const Furniture*) { throw NotImplementedException(); }

void ARProjectManager::Hide() {
  if (MainCamera.Exists()) MainCamera->SetActive(true);
  if (arMenu.Exists()) arMenu->HideMenu();
  if (IARManager* manager = CurrentManager()) manager->Hide();
  if (_currentComplex.Exists()) _currentComplex->UnParentChilds(true);
  _currentComplex.Reset();
  // The stored choice of reflection replaces the one Show forced; with nothing stored the default
  // 0 gives false.
  if (SkyBoxManager* sky = SkyBoxManager::Instance())
    sky->SetActiveDefaultReflection(engine::Settings::GetInt("ActiveDefaultSkybox", 0) != 0);
  ResetArGraphicSettings();
}

void ARProjectManager::SeArGraphicSettings() {
  // The current values have to be read before the setters below overwrite them. A second call with
  // no ResetArGraphicSettings in between would store the AR values as the ones to return to.
  antialising = engine::QualitySettings::GetAntiAliasing();
  graphicQulaity = engine::QualitySettings::GetQualityLevel();
  if (AutoIntensity* light = AutoIntensity::inst()) {
    // The light is cached while the component is still enabled; ResetArGraphicSettings feeds the
    // data back before it enables the component again.
    light->CacheLightInNot2dMode();
    lightSerializationData = light->CacheLightSettingsData();
    light->SetEnabled(false);
  }
  engine::QualitySettings::SetQualityLevel(kArQualityLevel);
  engine::QualitySettings::SetShadowDistance(kArShadowDistance);
  engine::QualitySettings::SetShadows(engine::ShadowQuality::All);
  engine::QualitySettings::SetAntiAliasing(kArAntiAliasing);
  engine::RenderSettings::SetAmbientSkyColor(ambientColor);
  engine::RenderSettings::SetAmbientLight(ambientColor);
  engine::RenderSettings::SetAmbientIntensity(kArAmbientIntensity);
  if (auto* sun = engine::World::Current().FindObjectOfType<engine::Light>()) {
    sun->SetIntensity(kArLightIntensity);
    sun->SetShadowStrength(1.0f);
  }
  graphicsChanged_ = true;
}

// Puts back what SeArGraphicSettings changed; with no AR settings in force (the mode is hidden at
// start-up before it was ever shown) there is nothing to put back.
void ARProjectManager::ResetArGraphicSettings() {
  if (!graphicsChanged_) return;
  graphicsChanged_ = false;
  if (AutoIntensity* light = AutoIntensity::inst()) {
    light->SetLightFromSettings(lightSerializationData);
    light->SetEnabled(true);
  }
  engine::QualitySettings::SetQualityLevel(graphicQulaity);
  engine::QualitySettings::SetAntiAliasing(antialising);
}

void ARProjectManager::SetARObject(RoomObject* ro, const engine::Vector3& positionOffset) {
  if (!ro) return;
  if (auto* complex = dynamic_cast<ComplexObject*>(ro)) {
    _currentComplex = complex;
    complex->ParentChilds(true);
  }
  if (IARManager* manager = CurrentManager()) manager->SetARObject(&ro->GetSceneObject(), positionOffset);
  FurnitureController* piece = ro->furnitureController.Get();
  if (piece && arMenu.Exists() && arMenu->materialsPanel.Exists()) {
    // The panel's callback can run after the piece is gone, so it captures a handle and tests it
    // instead of keeping the raw pointer.
    engine::Handle<FurnitureController> target(piece);
    arMenu->ShowMaterialsPanel(
        piece->UpholsteryPresetsArray(),
        [target](const Presets::UpholsteryPreset& preset) {
          if (target.Exists()) target->ChangeTexture(preset);
        },
        piece);
  }
}

void ARProjectManager::OnErrorLaunchAR() {
  IARManager* manager = CurrentManager();
  if (manager && manager->IsActive()) StartTask(HideArModeNextFrame());
}

engine::Task ARProjectManager::HideArModeNextFrame() {
  // The wait lets the back end's error event finish before the mode is left. The project manager
  // is looked up after it, so the call uses the instance of that moment.
  co_await engine::NextFrame();
  if (ProjectManager* modes = ProjectManager::inst()) modes->HideArMode();
}

}  // namespace DuduverudIzeriv
