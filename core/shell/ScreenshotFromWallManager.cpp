/*
 * Runs the whole wall picture sequence as one task and keeps its results for the house plan view
 * and for lookups by room name. A request joins the waiting list and starts a run only if none is
 * going on. The run refreshes the photographer's rooms, takes the wall pictures, then the plan
 * pictures, fills the view and finally tells everyone who waited. The photographer delivers its
 * pictures through AddScreenshot while the run awaits it.
 */
#include "core/shell/ScreenshotFromWallManager.h"

#include "core/base/Provider.h"
#include "core/utils/detail/TextCase.h"
#include "engine/core/Log.h"
#include "materials/MaterialsManager.h"
#include "core/shell/ScreenshotFromWall.h"
#include "views/ScreenshotManager.h"

namespace DuduverudIzeriv {

// The same run as the estimate's: the rooms as the plan stands now, one run at a time.
void ScreenshotFromWallManager::StartScreenshotFromWall() { TakeWallPictures({}); }

void ScreenshotFromWallManager::OnCreate() {
  Singleton<ScreenshotFromWallManager>::OnCreate();
  const engine::Handle<ScreenshotFromWallManager> self(this);
  Provider<IRoomWallPictures>::Set([self]() -> IRoomWallPictures* { return self.Get(); });
}

void ScreenshotFromWallManager::OnDestroy() {
  // Withdraws only its own registration; if another provider has been set since, that one stays.
  if (Provider<IRoomWallPictures>::Get() == this) Provider<IRoomWallPictures>::Set({});
}

void ScreenshotFromWallManager::TakeWallPictures(std::function<void()> done) {
  // Queued before the running check, so a request made during a run is answered when that run
  // ends. An empty function may still start a run but leaves nothing to call.
  if (done) waiting_.push_back(std::move(done));
  if (!run_.IsRunning()) run_ = StartTask(TakeScreenshotsAndReport());
}

engine::Task ScreenshotFromWallManager::TakeScreenshotsAndReport() {
  const engine::Handle<ScreenshotFromWallManager> self(this);
  // The rooms as the plan stands now.
  if (ScreenshotFromWall* photographer = screenshotFromWall.Get()) photographer->CollectPlanFloors();
  co_await TakeScreenshots();
  // Looked up again because the manager may have been destroyed during the wait.
  ScreenshotFromWallManager* manager = self.Get();
  if (!manager) co_return;
  // The list is moved out before the calls, so a callback that asks for pictures again adds to
  // waiting_ without disturbing this loop.
  std::vector<std::function<void()>> told = std::move(manager->waiting_);
  manager->waiting_.clear();
  for (const auto& tell : told) tell();
}

engine::Task ScreenshotFromWallManager::TakeScreenshots() {
  if (MaterialsManager* materials = MaterialsManager::inst()) materials->ShowColorMetrics();
  co_await GetScreenshotsFromWalls();

  // The colour marks belong to the wall pictures only and must be gone before the plan pictures
  // are taken.
  if (MaterialsManager* materials = MaterialsManager::inst()) materials->HideColorMetrics();
  ScreenshotManager* shots = ScreenshotManager::inst();
  if (shots) co_await shots->GetScreenshot2D();

  HousePlanView* view = housePlanView.Get();
  if (!view) {
    engine::Log::Error("ScreenshotFromWallManager: no house plan view");
    co_return;
  }
  view->GetSceneObject().SetActive(true);
  // Each run shows every picture once, whichever control started it: the tiles of a run before go.
  view->Clear();
  shots = ScreenshotManager::inst();
  // Without a first plan picture this step is skipped, and the wall tiles are still filled in.
  if (auto floorImage = shots ? shots->GetScreenshotAtIndex(0) : std::nullopt) view->Set2DScreenshot(*floorImage);
  view->FillPlanView(screenshotDictionary);
}

engine::Task ScreenshotFromWallManager::GetScreenshotsFromWalls() {
  ScreenshotFromWall* photographer = screenshotFromWall.Get();
  if (!photographer) {
    engine::Log::Error("ScreenshotFromWallManager: no wall photographer");
    co_return;
  }
  co_await photographer->GetScreenshotFramWall();
}

void ScreenshotFromWallManager::AddScreenshot(const std::string& key, Bytes value) {
  for (auto& [storedKey, bytes] : screenshotDictionary) {
    if (storedKey == key) {
      bytes = std::move(value);
      return;
    }
  }
  screenshotDictionary.emplace_back(key, std::move(value));
}

std::vector<ScreenshotFromWallManager::Bytes> ScreenshotFromWallManager::GetScreenshots(const std::string& key) const {
  std::vector<Bytes> found;
  const std::string wanted = detail::ToLowerText(key);
  for (const auto& [storedKey, bytes] : screenshotDictionary) {
    // For "Hall_0" and "Hall_1" the prefix is "Hall", so asking for "hall" returns both in stored
    // order. A key without "_" is compared whole, since substr then takes the full string.
    const std::string prefix = storedKey.substr(0, storedKey.find('_'));
    engine::Log::Info(prefix + "/" + key);
    if (detail::ToLowerText(prefix) == wanted) found.push_back(bytes);
  }
  return found;
}

}  // namespace DuduverudIzeriv
