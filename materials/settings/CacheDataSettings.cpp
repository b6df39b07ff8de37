/*
 * Shows the persistent data folder in a text field. A folder selection travels from the view's
 * event to the controller, which writes the same path into the field again.
 */
#include "materials/settings/CacheDataSettings.h"

#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

std::string CacheDataSettingsManager::PersistantDataPath() {
  // The path is read afresh on every call, so the static copy is a record of the last answer, not
  // a cache.
  defaultCacheDataAssetsPath = engine::Paths::PersistentDataPath().string();
  return defaultCacheDataAssetsPath;
}

void CacheDataSettingsView::OnStart() {
  if (engine::SceneObject* edit = folderEditButton.Get()) edit->SetActive(false);
}

void CacheDataSettingsView::OnSelectPath() {
  engine::ui::Toggle* move = moveSourceFiles.Get();
  onSelectPath.Invoke(!move || move->GetIsOn());
}

void CacheDataSettingsView::SetCurrentPath(const std::string& text) {
  if (engine::ui::InputField* field = currentPath.Get()) field->SetText(text);
}

void CacheDataSettingsController::OnStart() {
  if (!cacheDataSettingsManager.Exists()) cacheDataSettingsManager = CacheDataSettingsManager::Instance();
  InitView();
}

void CacheDataSettingsController::InitView() {
  CacheDataSettingsView* view = cacheDataSettingsView.Get();
  if (!view) return;
  // The view can outlive the controller, so the listener holds a handle and does nothing once the
  // controller is gone.
  engine::Handle<CacheDataSettingsController> self(this);
  view->onSelectPath.Add([self](bool move) {
    if (self.Exists()) self->OnSelectFolder(move);
  });
  view->SetCurrentPath(CacheDataSettingsManager::PersistantDataPath());
}

void CacheDataSettingsController::OnSelectFolder(bool moveFiles) {
  (void)moveFiles;
  if (CacheDataSettingsView* view = cacheDataSettingsView.Get())
    view->SetCurrentPath(CacheDataSettingsManager::PersistantDataPath());
}

}  // namespace DuduverudIzeriv
