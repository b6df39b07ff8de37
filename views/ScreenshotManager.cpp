/*
 * Keeps the estimate's pictures in memory and runs the tasks that take them. Fixed slots and saved
 * views are tables of keyed entries whose picture may be missing; room pictures are a separate
 * list found by name. GetScreenshot2D takes the current view, the edge-line picture and the floor
 * plan in turn, hiding the roof and the line drawing where needed, and its callbacks store the
 * results through SaveTexture. The getters copy bytes out and leave out entries without a picture.
 */
#include "views/ScreenshotManager.h"

#include <algorithm>

#include "core/utils/UtilsObjectBounds.h"
#include "core/utils/detail/TextCase.h"
#include "engine/render/Camera.h"
#include "materials/MaterialsManager.h"
#include "plan/PlanManager.h"
#include "views/Screenshot.h"
#include "views/Screenshot2D.h"

namespace DuduverudIzeriv {

namespace {

// An entry can exist with no picture, or with one whose bytes are empty because the shot failed;
// both count as having none.
bool HasPicture(const ScreenshotManager::Entry& e) { return e.picture && !e.picture->bytes.empty(); }

}  // namespace

ScreenshotManager::Entry* ScreenshotManager::Find(std::vector<Entry>& table, int key) {
  for (Entry& e : table)
    if (e.key == key) return &e;
  return nullptr;
}

const ScreenshotManager::Entry* ScreenshotManager::Find(const std::vector<Entry>& table, int key) {
  for (const Entry& e : table)
    if (e.key == key) return &e;
  return nullptr;
}

// Replacing a picture changes just its bytes, so an export choice made with SetTextureActive
// survives a retake. A new key starts with export on.
void ScreenshotManager::Store(std::vector<Entry>& table, int key, Bytes bytes) {
  Entry* e = Find(table, key);
  if (!e) {
    table.push_back({key, ScreenshotExport{std::move(bytes), true}});
    return;
  }
  if (!e->picture) e->picture = ScreenshotExport{};
  e->picture->bytes = std::move(bytes);
}

/* TAKING THE PICTURES */

engine::Task ScreenshotManager::GetScreenshot2D() {
  // The members are used directly up to the first wait; after that the object may be gone, so the
  // later steps and the callbacks go through this handle.
  const engine::Handle<ScreenshotManager> self(this);
  auto hideLines = [] {
    MaterialsManager* materials = MaterialsManager::inst();
    if (materials && (materials->_isActive || materials->IsOutlineEnabled())) materials->HideWireframeMode();
  };
  hideLines();
  // The current view is taken when there are no camera pictures or positions, or when the amount
  // is exactly one; otherwise the listeners are told to update theirs.
  if (IsNoCameraScreenshot() || GetScreenshotsAmount() == 1) {
    if (engine::Camera* main = engine::Camera::GetMain()) SaveTexture(*main, kCurrentViewSlot);
  } else {
    OnUpdateScreenshotsPositions();
  }
  if (edgeLineShot) {
    if (MaterialsManager* materials = MaterialsManager::inst()) materials->ShowWireframeWithTransparent();
    // A local copy keeps the function alive during the wait even if the member is changed or this
    // object is destroyed.
    std::function<engine::Task(std::function<void(const Bytes&)>)> shot = edgeLineShot;
    std::function<void(const Bytes&)> keepEdges = [self](const Bytes& png) {
      if (ScreenshotManager* m = self.Get()) m->SaveTexture(kEdgeLineSlot, png);
    };
    co_await shot(std::move(keepEdges));
    co_await engine::NextFrame();
    hideLines();
  }
  const engine::Handle<PlanManager> plan = PlanManager::Inst;
  if (PlanManager* p = plan.Get()) {
    // Set before the floor shot and undone after it in the reverse order. The co_await also covers
    // the time spent waiting for another shot, so the roof stays hidden until the picture is
    // taken.
    p->ResetCullCameraHeight();
    p->ForceHideRoof(true);
  }
  // Callbacks are named before the waits: temporaries in a co_await's arguments do not survive it.
  Screenshot2D::OnShot keepPlan = [self](const Bytes& png) {
    if (ScreenshotManager* m = self.Get()) m->SetScreenshot2D(png);
  };
  if (Screenshot2D* shots = Screenshot2D::inst()) co_await shots->GetCurrentFloorScreenshot(std::move(keepPlan));
  if (PlanManager* p = plan.Get()) {
    p->ForceHideRoof(false);
    p->RevertCullCameraHeight();
  }
  if (self.Exists() && self->oneRoomWallRoad) {
    std::function<engine::Task()> road = self->oneRoomWallRoad;
    co_await road();
  }
  // Run once more at the end, since the optional step above may have left the line drawing on.
  hideLines();
}

engine::Task ScreenshotManager::GetScreenshot2DWithCallback(std::function<void()> action) {
  // The action runs after the whole sequence, including the optional room step.
  co_await GetScreenshot2D();
  if (action) action();
}

void ScreenshotManager::GetScreenshot2DStartCoroutine(std::function<void()> action) {
  StartTask(GetScreenshot2DWithCallback(std::move(action)));
}

engine::Task ScreenshotManager::MakeWareframeScreenshotFromCamera() {
  const engine::Handle<Screenshot> maker(Screenshot::inst());
  if (!maker.Exists()) co_return;
  MaterialsManager* materials = MaterialsManager::inst();
  // Remembered before the wait: an outline that was already on is left on, and just the one
  // switched on here is hidden again.
  const bool outline = materials && materials->IsOutlineEnabled();
  if (materials && !outline) materials->ShowWireframeWithTransparent();
  co_await maker->ScreeAndSave("");
  if (!outline)
    if (MaterialsManager* m = MaterialsManager::inst()) m->HideWireframeMode();
}

void ScreenshotManager::MakeWareframeScreenshot() { StartTask(MakeWareframeScreenshotFromCamera()); }

engine::Task ScreenshotManager::GetScreenshotOfOneRoom2D(engine::Handle<engine::SceneObject> room) {
  Screenshot2D* shots = Screenshot2D::inst();
  if (!shots || !room.Exists()) co_return;
  const engine::Handle<ScreenshotManager> self(this);
  const engine::Handle<PlanManager> plan = PlanManager::Inst;
  if (PlanManager* p = plan.Get()) p->ForceHideRoof(true);
  std::function<void(const Bytes&, const std::string&)> keep = [self](const Bytes& png, const std::string& name) {
    if (ScreenshotManager* m = self.Get()) m->SaveRoomScreenshot(png, name);
  };
  // Bounds and name are read before the wait, while the room is known to exist. The name becomes
  // the key that SaveRoomScreenshot stores the picture under.
  const engine::Bounds bounds = UtilsObjectBounds::GetGlobalBoundsOfObject(room.Get());
  std::string name = room->GetName();
  co_await shots->GetScreenshotOfOneRoom2D(std::move(keep), bounds, std::move(name));
  if (PlanManager* p = plan.Get()) p->ForceHideRoof(false);
}

/* FIXED SLOTS */

void ScreenshotManager::SaveTexture(engine::Camera& cam, int index) {
  SaveTexture(index, Screenshot::GetScreenshot(cam, engine::Camera::GetScreenWidth(), engine::Camera::GetScreenHeight()));
}

void ScreenshotManager::SaveTexture(int index, Bytes bytes) { Store(slots_, index, std::move(bytes)); }

void ScreenshotManager::SetTextureActive(int index, bool active) {
  if (Entry* e = Find(slots_, index); e && e->picture) e->picture->export_ = active;
}

void ScreenshotManager::SetScreenshot2D(Bytes png) {
  SaveTexture(kPlanSlot, std::move(png));
  // New slots are appended in the order they are taken, so they are put in key order here;
  // GetAllScreenshots depends on positions.
  std::stable_sort(slots_.begin(), slots_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

void ScreenshotManager::ClearPlanScreenshot() {
  // The slot's entry stays, or is added, without a picture, so the key exists while
  // GetScreenshotAtIndex returns nothing for it.
  if (Entry* e = Find(slots_, kPlanSlot))
    e->picture.reset();
  else
    slots_.push_back({kPlanSlot, std::nullopt});
}

std::optional<ScreenshotManager::Bytes> ScreenshotManager::GetScreenshotAtIndex(int index) const {
  const Entry* e = Find(slots_, index);
  if (!e || !HasPicture(*e)) return std::nullopt;
  return e->picture->bytes;
}

/* SAVED VIEWS */

void ScreenshotManager::SaveViewTexture(engine::Camera& cam, int viewId) {
  SaveViewTexture(viewId,
                  Screenshot::GetScreenshot(cam, engine::Camera::GetScreenWidth(), engine::Camera::GetScreenHeight()));
}

void ScreenshotManager::SaveViewTexture(int viewId, Bytes bytes) { Store(views_, viewId, std::move(bytes)); }

std::optional<ScreenshotManager::Bytes> ScreenshotManager::GetViewScreenshot(int viewId) const {
  const Entry* e = Find(views_, viewId);
  if (!e || !HasPicture(*e)) return std::nullopt;
  return e->picture->bytes;
}

void ScreenshotManager::DeleteTexture(int viewId) {
  // Removes the whole entry with its key, unlike ClearAllscreenshots, which just empties the
  // pictures.
  std::erase_if(views_, [viewId](const Entry& e) { return e.key == viewId; });
}

void ScreenshotManager::OnUpdateScreenshotsPositions() {
  if (!onUpdateScreenshots.Empty()) onUpdateScreenshots.Invoke();
}

/* ROOMS */

void ScreenshotManager::SaveRoomScreenshot(Bytes png, const std::string& key) {
  // Names are compared exactly here but without regard to case in GetRoomScreenshotByName.
  // "Kitchen" and "kitchen" are kept as two pictures, and a lookup returns the one stored first.
  for (auto& [name, bytes] : roomsScreenshots_)
    if (name == key) {
      bytes = std::move(png);
      return;
    }
  roomsScreenshots_.emplace_back(key, std::move(png));
}

std::optional<ScreenshotManager::Bytes> ScreenshotManager::GetRoomScreenshotByName(const std::string& roomName) const {
  const std::string wanted = detail::ToLowerText(roomName);
  for (const auto& [name, bytes] : roomsScreenshots_)
    if (detail::ToLowerText(name) == wanted) return bytes;
  return std::nullopt;
}

/* EXPORT */

void ScreenshotManager::ClearAllscreenshots() {
  // Keys stay in both tables, and the room pictures are not touched.
  for (Entry& e : slots_) e.picture.reset();
  for (Entry& e : views_) e.picture.reset();
}

std::vector<ScreenshotManager::Bytes> ScreenshotManager::GetAllScreenshots() const { return GetAllScreenshots(true, true, true); }

std::vector<ScreenshotManager::Bytes> ScreenshotManager::GetAllScreenshots(bool plan, bool cameras, bool walls) const {
  std::vector<Bytes> out;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Entry& e = slots_[i];
    // The choice goes by position: the entry at 0 answers to plan, the later ones to cameras.
    if ((i == 0 ? plan : cameras) && HasPicture(e) && e.picture->export_) out.push_back(e.picture->bytes);
  }
  if (cameras)
    for (const Entry& e : views_)
      if (HasPicture(e) && e.picture->export_) out.push_back(e.picture->bytes);
  if (walls && wallPictures)
    for (Bytes& bytes : wallPictures())
      if (!bytes.empty()) out.push_back(std::move(bytes));
  return out;
}

// Ignores the export choice, unlike GetAllScreenshots, and leaves the plan out by its key.
std::vector<ScreenshotManager::Bytes> ScreenshotManager::GetScreenshotsFromCamera() const {
  std::vector<Bytes> out;
  if (Count() < 2) return out;
  for (const Entry& e : slots_)
    if (e.key != kPlanSlot && HasPicture(e)) out.push_back(e.picture->bytes);
  for (const Entry& e : views_)
    if (HasPicture(e)) out.push_back(e.picture->bytes);
  return out;
}

int ScreenshotManager::CameraPicturesCount() const {
  int n = 0;
  for (const Entry& e : slots_) n += e.key != kPlanSlot && HasPicture(e);
  for (const Entry& e : views_) n += HasPicture(e);
  return n;
}

bool ScreenshotManager::IsNoCameraScreenshot() const {
  // One camera position is enough to make this false. With no positions it is true while Count()
  // is below 2 or no camera picture has bytes.
  return (Count() < 2 || CameraPicturesCount() == 0) && GetPositionsForCameraAmount() < 1;
}

// The larger number counts, so positions without pictures yet are included: 2 pictures and 5
// positions give 5.
int ScreenshotManager::GetScreenshotsAmount() const { return std::max(CameraPicturesCount(), GetPositionsForCameraAmount()); }

}  // namespace DuduverudIzeriv
