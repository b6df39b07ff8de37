/*
 * Serves the screenshot code's post-processing requests by forwarding them to the
 * PostProcessProfilesManager singleton. The component registers itself with the Provider when
 * created and withdraws when destroyed. The manager is looked up again on each call and kept
 * nowhere, so a call made while it is absent simply does nothing.
 */
#include "core/app/ScreenshotPostEffects.h"

#include "core/base/Provider.h"
#include "engine/render/Camera.h"
#include "materials/postprocessing/PostProcessProfilesManager.h"

namespace DuduverudIzeriv {

void ScreenshotPostEffects::OnCreate() {
  // The getter holds a handle and resolves it on each request, so the Provider does not keep a raw
  // pointer to the component.
  const engine::Handle<ScreenshotPostEffects> self(this);
  Provider<IScreenshotPostEffects>::Set([self]() -> IScreenshotPostEffects* { return self.Get(); });
}

void ScreenshotPostEffects::OnDestroy() {
  // Clears the slot only while it still yields this object; an implementation registered later
  // stays in place.
  if (Provider<IScreenshotPostEffects>::Get() == this) Provider<IScreenshotPostEffects>::Set({});
}

void ScreenshotPostEffects::CopyPostEffects(engine::Camera& to, const engine::Camera& from, bool highQuality) {
  // The copy only reads the source camera's layer.
  if (PostProcessProfilesManager* profiles = PostProcessProfilesManager::Instance())
    profiles->CopySettingsFromCameraToCamera(const_cast<engine::Camera*>(&from), &to, highQuality);
}

void ScreenshotPostEffects::OnScreenshotBegin() {
  if (PostProcessProfilesManager* profiles = PostProcessProfilesManager::Instance()) profiles->OnBeforeScreenshot();
}

void ScreenshotPostEffects::OnScreenshotEnd() {
  if (PostProcessProfilesManager* profiles = PostProcessProfilesManager::Instance()) profiles->OnAfterScreenshot();
}

void ScreenshotPostEffects::ApplyHighQualityProfile(engine::Camera& cam) {
  if (PostProcessProfilesManager* profiles = PostProcessProfilesManager::Instance())
    profiles->ApplyHightQualityProfileToCamera(&cam);
}

// The working profile is applied without naming a camera, so the argument only satisfies the
// interface.
void ScreenshotPostEffects::ApplyWorkingProfile(engine::Camera& cam) {
  (void)cam;
  if (PostProcessProfilesManager* profiles = PostProcessProfilesManager::Instance()) profiles->ApplyWorkingProfile();
}

}  // namespace DuduverudIzeriv
