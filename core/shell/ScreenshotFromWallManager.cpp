#include "core/shell/ScreenshotFromWallManager.h"

#include "core/utils/detail/TextCase.h"
#include "engine/core/Log.h"
#include "materials/MaterialsManager.h"
#include "core/shell/ScreenshotFromWall.h"
#include "views/ScreenshotManager.h"

namespace DuduverudIzeriv {

void ScreenshotFromWallManager::StartScreenshotFromWall() { StartTask(TakeScreenshots()); }

engine::Task ScreenshotFromWallManager::TakeScreenshots() {
  if (MaterialsManager* materials = MaterialsManager::inst()) materials->ShowColorMetrics();
  co_await GetScreenshotsFromWalls();

  if (MaterialsManager* materials = MaterialsManager::inst()) materials->HideColorMetrics();
  ScreenshotManager* shots = ScreenshotManager::inst();
  if (shots) co_await shots->GetScreenshot2D();

  HousePlanView* view = housePlanView.Get();
  if (!view) {
    engine::Log::Error("ScreenshotFromWallManager: no house plan view");
    co_return;
  }
  view->GetSceneObject().SetActive(true);
  shots = ScreenshotManager::inst();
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
    const std::string prefix = storedKey.substr(0, storedKey.find('_'));
    engine::Log::Info(prefix + "/" + key);
    if (detail::ToLowerText(prefix) == wanted) found.push_back(bytes);
  }
  return found;
}

}  // namespace DuduverudIzeriv
