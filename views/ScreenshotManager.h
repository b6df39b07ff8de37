#pragma once
// ScreenshotManager: the pictures that go into an estimate. The numbered slots hold the plan of
// the current floor (0), the current view (1) and the edge-line picture (2); the saved views'
// pictures sit in a table of their own by view id, so a view never takes the place of a fixed
// slot; room pictures are kept by room name. Entries keep their keys when emptied. Pictures are
// handed out as copies: emptying or replacing one never changes bytes a caller already holds.
// Taking the pictures belongs to the views' picture makers.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class ScreenshotManager : public Singleton<ScreenshotManager> {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static constexpr int kPlanSlot = 0;
  static constexpr int kCurrentViewSlot = 1;
  static constexpr int kEdgeLineSlot = 2;

  struct ScreenshotExport {
    Bytes bytes;
    bool export_ = true;  // the picture goes into the estimate
  };
  // One key of a table; an emptied entry has no picture.
  struct Entry {
    int key = 0;
    std::optional<ScreenshotExport> picture;
  };

  // Asks the saved views to take their pictures again.
  engine::Event<> onUpdateScreenshots;
  // The number of saved views marked for the estimate; none without saved views.
  std::function<int()> savedViewsInEstimate;
  // The wall pictures of the one-room road, in their order, and the road itself (the wall
  // photographer hands both).
  std::function<std::vector<Bytes>()> wallPictures;
  std::function<engine::Task()> oneRoomWallRoad;
  // The edge-line shot of the main camera, handing its picture to the callback (the screenshot
  // component hands it); without one the edge-line slot keeps what it holds.
  std::function<engine::Task(std::function<void(const Bytes&)>)> edgeLineShot;

  /* FIXED SLOTS */
  // Frame-driven, the estimate's pictures: the current view (or the saved views asked again),
  // the edge-line picture in the line drawing with transparent fronts, then the plan of the
  // selected floor with the wall cut lifted and the ceilings hidden, then the one-room walls;
  // the line drawing is left at the end.
  virtual engine::Task GetScreenshot2D();
  // The sequence, then `action` when given; the Start form runs it on this component.
  engine::Task GetScreenshot2DWithCallback(std::function<void()> action);
  void GetScreenshot2DStartCoroutine(std::function<void()> action);
  // Frame-driven: the user's screenshot (to the gallery) in the line drawing with transparent
  // fronts, which is left afterwards unless the outline was on before; the Start form runs it on
  // this component. Nothing without the scene's screenshot component.
  engine::Task MakeWareframeScreenshotFromCamera();
  void MakeWareframeScreenshot();
  // Frame-driven: the 2D picture of one room from above, kept under the room object's name.
  virtual engine::Task GetScreenshotOfOneRoom2D(engine::Handle<engine::SceneObject> room);
  // The current-view picture of `cam` at the screen size into a slot.
  void SaveTexture(engine::Camera& cam, int index);
  // New bytes keep the slot's estimate flag; a new slot goes into the estimate.
  void SaveTexture(int index, Bytes bytes);
  void SetScreenshotAtIndex(int index, Bytes png) { SaveTexture(index, std::move(png)); }
  void SetTextureActive(int index, bool active);
  // The plan picture under 0; the slots are then ordered by key.
  void SetScreenshot2D(Bytes png);
  void ClearPlanScreenshot();
  // A copy of the bytes under `index`, or none when missing or emptied.
  std::optional<Bytes> GetScreenshotAtIndex(int index) const;

  /* SAVED VIEWS, by view id */
  void SaveViewTexture(engine::Camera& cam, int viewId);
  void SaveViewTexture(int viewId, Bytes bytes);
  std::optional<Bytes> GetViewScreenshot(int viewId) const;
  // The saved view's picture and key go (a deleted view).
  void DeleteTexture(int viewId);
  void OnUpdateScreenshotsPositions();

  /* ROOMS */
  // Replaces a picture of the same name.
  void SaveRoomScreenshot(Bytes png, const std::string& key);
  // The first picture whose name equals `roomName` ignoring letter case (Cyrillic too).
  std::optional<Bytes> GetRoomScreenshotByName(const std::string& roomName) const;

  /* EXPORT */
  // Every picture is dropped; the keys stay.
  void ClearAllscreenshots();
  // The slots' pictures marked for the estimate, then the saved views', then the wall pictures.
  std::vector<Bytes> GetAllScreenshots() const;
  // The same walk: the first slot counts as the plan, the later slots and the views as cameras.
  std::vector<Bytes> GetAllScreenshots(bool plan, bool cameras, bool walls) const;
  // Camera pictures (every slot but the plan, then the views), whatever their flag; none while
  // fewer than two entries exist.
  std::vector<Bytes> GetScreenshotsFromCamera() const;
  bool IsNoCameraScreenshot() const;
  int GetPositionsForCameraAmount() const { return savedViewsInEstimate ? savedViewsInEstimate() : 0; }
  int GetScreenshotsAmount() const;
  std::size_t Count() const { return slots_.size() + views_.size(); }
  const std::vector<Entry>& Slots() const { return slots_; }
  const std::vector<Entry>& Views() const { return views_; }

 private:
  static Entry* Find(std::vector<Entry>& table, int key);
  static const Entry* Find(const std::vector<Entry>& table, int key);
  static void Store(std::vector<Entry>& table, int key, Bytes bytes);
  int CameraPicturesCount() const;

  std::vector<Entry> slots_;
  std::vector<Entry> views_;
  std::vector<std::pair<std::string, Bytes>> roomsScreenshots_;
};

}  // namespace DuduverudIzeriv
