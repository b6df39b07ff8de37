#pragma once
// ScreenshotFromWallManager: photographs every wall of the plan's rooms, keeps the pictures by
// "<room name>_<wall index>" and fills the house plan view with the floor plan and one tile per
// wall. The store is never emptied; a new run replaces the pictures of keys that come again.
// Uses the Singleton creation step and hands IRoomWallPictures while it lives; its sequence runs
// as a task on this component.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "prices/model/IRoomWallPictures.h"
#include "ui/panels/HousePlanView.h"

namespace DuduverudIzeriv {

class ScreenshotFromWall;

class ScreenshotFromWallManager : public Singleton<ScreenshotFromWallManager>, public IRoomWallPictures {
 public:
  using Bytes = std::vector<std::uint8_t>;

  engine::Handle<HousePlanView> housePlanView;
  engine::Handle<ScreenshotFromWall> screenshotFromWall;
  // The store, in insertion order; a replaced picture keeps its place.
  std::vector<std::pair<std::string, Bytes>> screenshotDictionary;

  // Starts TakeScreenshots on this component (with the plan's rooms as they stand) and returns;
  // nothing more while a run goes on.
  void StartScreenshotFromWall();
  // Wall pictures with colour marks, then the plan pictures, then the house plan view.
  engine::Task TakeScreenshots();
  // Runs the wall photographer's task and ends with it.
  engine::Task GetScreenshotsFromWalls();
  void AddScreenshot(const std::string& key, Bytes value);
  // The pictures of every entry whose key up to its first "_" equals `key`, case ignored.
  std::vector<Bytes> GetScreenshots(const std::string& key) const;

  /* IRoomWallPictures */
  std::vector<Bytes> GetWallPictures(const std::string& roomName) const override { return GetScreenshots(roomName); }
  void TakeWallPictures(std::function<void()> done) override;
  bool TakingWallPictures() const override { return run_.IsRunning(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Task TakeScreenshotsAndReport();
  engine::TaskHandle run_;
  std::vector<std::function<void()>> waiting_;  // told when the run ends
};

}  // namespace DuduverudIzeriv
