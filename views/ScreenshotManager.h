#pragma once
// ScreenshotManager: the project's pictures kept by index (index 0 the current floor's plan, 2 the
// wireframe picture). Taking the pictures belongs to the views; GetScreenshot2D keeps what is stored.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class ScreenshotManager : public Singleton<ScreenshotManager> {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // Frame-driven: takes the project's pictures; nothing is taken in this build yet.
  virtual engine::Task GetScreenshot2D() { co_return; }
  // Frame-driven: takes the 2D picture of one room; nothing is taken in this build yet.
  virtual engine::Task GetScreenshotOfOneRoom2D(engine::Handle<engine::SceneObject> room) {
    (void)room;
    co_return;
  }
  // The PNG bytes under `index`, or none.
  std::optional<Bytes> GetScreenshotAtIndex(int index) const {
    const auto found = screenshots.find(index);
    if (found == screenshots.end()) return std::nullopt;
    return found->second;
  }
  void SetScreenshotAtIndex(int index, Bytes png) { screenshots[index] = std::move(png); }
  // Every entry's bytes are dropped and the store emptied.
  void ClearAllscreenshots() {
    for (auto& [index, bytes] : screenshots) Bytes().swap(bytes);
    screenshots.clear();
  }
  std::size_t Count() const { return screenshots.size(); }

 private:
  std::map<int, Bytes> screenshots;
};

}  // namespace DuduverudIzeriv
