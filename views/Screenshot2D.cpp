/*
 * Takes off-screen PNG pictures of a floor, a wall or a room by building a temporary orthographic
 * camera, framing it and passing it to Shoot. Each of the three request tasks waits until busy_ is
 * clear and then sets it; Shoot clears it as its last step, so requests run one after another.
 * Shoot puts the shot camera and its edge-line effect into the shared materials manager, lets
 * frames pass, calls SaveScreenshot and then puts the old references back. SaveScreenshot layers
 * the scene, the lines and the UI camera in one texture and encodes it. Objects are held by
 * handles across the waits, since they may be destroyed meanwhile.
 */
#include "views/Screenshot2D.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "core/utils/UtilsObjectBounds.h"
#include "engine/core/Log.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/WallPartMono.h"
#include "views/EdgeLinePostEffect.h"
#include "views/GridManager.h"
#include "views/metrics/MarkNotes.h"

namespace DuduverudIzeriv {

using engine::Vector3;

namespace {

constexpr float kGrow = 1.5f;

engine::Camera* NewShotCamera() {
  engine::SceneObject* go = engine::SceneObject::Create("Screenshot2DCamera");
  auto* cam = go->AddComponent<engine::Camera>();
  cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
  cam->SetBackgroundColor(engine::Color::White());
  cam->SetOrthographic(true);
  cam->SetEnabled(false);  // renders only when a shot asks
  return cam;
}

// The walls of the floor picture are filled as the plan view draws them: solid and dark.
const engine::Color kWallFill(0.24f, 0.24f, 0.26f, 1);

engine::Material* WallFillMaterial() {
  // The material is made once and reused by later floor shots. If it has been destroyed since, the
  // handle reports that and a new one is built.
  static engine::Handle<engine::Material> kept;
  if (!kept.Exists()) {
    engine::Shader* unlit = engine::Shader::Find("Unlit/Color");
    if (!unlit) return nullptr;
    engine::Material* m = engine::Material::Create(unlit);
    m->SetName("PlanPictureWall");
    m->SetColor(kWallFill);
    kept = m;
  }
  return kept.Get();
}

// Every active wall side drawn in the fill while it lives, its own materials and switch given
// back after; seen from above, the sides' tops make the walls' solid bands.
class SolidWalls {
 public:
  SolidWalls() {
    engine::Material* fill = WallFillMaterial();
    engine::World* world = engine::World::CurrentOrNull();
    // Without a fill or a world kept_ stays empty, so the destructor has nothing to give back and
    // the walls are drawn as they are.
    if (!fill || !world) return;
    for (WallPartMono* side : world->FindObjectsOfType<WallPartMono>(false)) {
      engine::MeshRenderer* r = side->MR();
      if (!r) continue;
      // The switch and the materials are recorded before either is changed. Handles are used
      // because a renderer or material may be gone by the time they are given back.
      Kept k{engine::Handle<engine::MeshRenderer>(r), {}, r->IsEnabled()};
      const std::vector<engine::Material*> own = r->GetSharedMaterials();
      k.materials.assign(own.begin(), own.end());
      // One fill for each material the renderer had, and at least one: 3 own materials become 3
      // fills, an empty list becomes 1, so a side without materials is still drawn.
      r->SetSharedMaterials(std::vector<engine::Material*>(std::max<std::size_t>(own.size(), 1), fill));
      // Sides that were switched off are drawn too; the recorded switch hides them again
      // afterwards.
      r->SetEnabled(true);
      kept_.push_back(std::move(k));
    }
  }
  ~SolidWalls() {
    for (const Kept& k : kept_) {
      engine::MeshRenderer* r = k.renderer.Get();
      if (!r) continue;
      std::vector<engine::Material*> back;
      back.reserve(k.materials.size());
      for (const auto& m : k.materials) back.push_back(m.Get());
      r->SetSharedMaterials(back);
      r->SetEnabled(k.enabled);
    }
  }
  // Not copyable, because a second copy would give the same materials and switches back twice, the
  // later time perhaps over newer values.
  SolidWalls(const SolidWalls&) = delete;
  SolidWalls& operator=(const SolidWalls&) = delete;

 private:
  struct Kept {
    engine::Handle<engine::MeshRenderer> renderer;
    std::vector<engine::Handle<engine::Material>> materials;
    bool enabled = true;
  };
  std::vector<Kept> kept_;
};

float ScreenAspect() {
  const int w = engine::Camera::GetScreenWidth(), h = engine::Camera::GetScreenHeight();
  // The fallback ratio keeps the callers, which divide by this value, from dividing by zero while
  // the screen has no size.
  return w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 16.0f / 9.0f;
}

}  // namespace

engine::Bounds Screenshot2D::SelectedFloorRoomsBounds() {
  const PlanManager* plan = PlanManager::Inst.Get();
  const PlanArea* area = plan ? plan->Area() : nullptr;
  const PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
  if (!floor) return engine::Bounds(Vector3::Zero(), Vector3::Zero());
  const Vector3 origin = floor->trs.Exists() ? floor->trs->GetPosition() : Vector3::Zero();
  engine::Bounds box(origin, Vector3::Zero());
  bool first = true;
  for (const auto& room : floor->Rooms()) {
    const PlanRoomMono* mono = room ? room->RoomMono() : nullptr;
    if (!mono) continue;
    const engine::Bounds b = UtilsObjectBounds::GetGlobalBoundsOfObject(&mono->GetSceneObject());
    // The first room replaces the starting box, which is just a point at the floor's origin. With
    // the origin at x = 0 and a single room from 10 to 14, keeping that point would stretch the
    // box to 0..14 and push the room off centre.
    if (first) box = b;
    box.Encapsulate(b);
    first = false;
  }
  return box;
}

// Builds the camera in the box's own terms: pick a rotation, measure the box along the camera's
// axes, then derive size, distance and far plane from those measures. The caller gets a
// switched-off camera; Shoot destroys it after the picture.
engine::Camera* Screenshot2D::CreateFramedCamera(const engine::Bounds& bounds, const Vector3& direction, float back,
                                                 bool withUiLayer) {
  engine::Camera* cam = NewShotCamera();
  const engine::Camera* main = mainCamera.Exists() ? mainCamera.Get() : engine::Camera::GetMain();
  const Vector3 d = direction.SqrMagnitude() > 0 ? direction.Normalized() : Vector3::Down();
  // A look rotation needs an up vector that is not parallel to the view. Looking straight down
  // gives a dot product of -1, so the forward axis becomes the top of the picture instead.
  const Vector3 up = std::fabs(Vector3::Dot(d, Vector3::Up())) > 0.99f ? Vector3::Forward() : Vector3::Up();
  const engine::Quaternion rot = engine::Quaternion::LookRotation(d, up);
  engine::Bounds grown = bounds;
  // Extents are half sizes, so adding half of kGrow on each axis makes the full size larger by
  // kGrow.
  grown.extents = bounds.extents + Vector3::One() * (kGrow / 2);
  // The box's half extents across and along the view.
  const engine::Quaternion inv = engine::Quaternion::Inverse(rot);
  float halfX = 0, halfY = 0, halfZ = 0;
  // The three bits of i choose max or min on x, y and z: i = 5 takes max x, min y, max z. Turning
  // the corners into the camera's axes makes the fit hold for slanted directions as well.
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner(i & 1 ? grown.max().x : grown.min().x, i & 2 ? grown.max().y : grown.min().y,
                         i & 4 ? grown.max().z : grown.min().z);
    const Vector3 local = inv * (corner - grown.center);
    halfX = std::max(halfX, std::fabs(local.x));
    halfY = std::max(halfY, std::fabs(local.y));
    halfZ = std::max(halfZ, std::fabs(local.z));
  }
  // The orthographic size is half the picture's height, so the half width is converted through the
  // aspect ratio. With halfX 8, halfY 3 and 16:9, the width asks for 8 / 1.78 = 4.5, which wins
  // over 3.
  cam->SetOrthographicSize(std::max(halfY, halfX / ScreenAspect()));
  // The near plane ends up `back` units in front of the box's nearest side, so the box is not cut
  // by it.
  cam->GetTransform().SetPositionAndRotation(grown.center - d * (halfZ + cam->GetNearClipPlane() + back), rot);
  // Large boxes push the far plane out past 500: halfZ 300 with back 5 gives 620, beyond the box's
  // far side at 605 plus the near distance.
  cam->SetFarClipPlane(std::max(500.0f, 2 * (halfZ + back) + 10));
  int mask = main ? main->GetCullingMask() : -1;
  // A negative index means there is no such layer, and shifting by it would be undefined. Passing
  // false for withUiLayer adds nothing, but keeps the UI layer if the main camera already shows
  // it.
  if (const int ui = engine::LayerMask::NameToLayer("UI"); withUiLayer && ui >= 0) mask |= 1 << ui;
  cam->SetCullingMask(mask);
  return cam;
}

// Runs one shot from set-up to restore. It expects busy_ to be set already and takes over the
// camera, whose scene object it destroys at the end.
engine::Task Screenshot2D::Shoot(engine::Camera* camera, ShotKind kind, OnShot onShot) {
  const engine::Handle<Screenshot2D> self(this);
  const engine::Handle<engine::Camera> cam(camera);
  const bool floorShot = kind == ShotKind::Floor;
  GridManager* grid = kind != ShotKind::Room ? GridManager::inst() : nullptr;
  // For a room shot this handle is empty, which also makes the restore leave the grid alone.
  const engine::Handle<GridManager> gridHandle(grid);
  if (grid) grid->SetForceInactiveIn3d();

  // The shot camera draws with an edge-line effect set like the main camera's, and stands in for
  // the main camera in the materials manager until the restore.
  const engine::Handle<MaterialsManager> materials(materialsManager.Exists() ? materialsManager.Get()
                                                                            : MaterialsManager::inst());
  engine::Camera* main = mainCamera.Exists() ? mainCamera.Get() : engine::Camera::GetMain();
  const EdgeLinePostEffect* mainEffect = main ? main->GetComponent<EdgeLinePostEffect>() : nullptr;
  // The old references are read before the swap below, since they are what the restore writes
  // back.
  const engine::Handle<engine::Camera> oldMain = materials.Exists() ? materials->mainCamera : engine::Handle<engine::Camera>();
  const engine::Handle<engine::Component> oldEffect =
      materials.Exists() ? materials->edgeLinePostEffect : engine::Handle<engine::Component>();
  auto* effect = camera->GetSceneObject().AddComponent<EdgeLinePostEffect>();
  // The copied settings come first so that the printed-plan colours and thickness below override
  // them.
  if (mainEffect) effect->CopySettings(*mainEffect);
  effect->SetCamera(camera);
  // A plan read as a printed one: dark lines of the walls, rooms and pieces on white paper, the
  // scene's own colours kept under them.
  effect->BGColor = engine::Color::White();
  effect->AugmentSceneColor = true;
  effect->SILineColor = effect->CRLineColor = engine::Color(0.12f, 0.12f, 0.14f, 1);
  effect->SILineThickness = effect->CRLineThickness = 4;
  if (MaterialsManager* m = materials.Get()) {
    m->edgeLinePostEffect = effect;
    m->mainCamera = camera;
  }
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (MaterialsManager* m = materials.Get()) {
    try {
      m->ShowWireframeModeFor2dMetricks(true, false);
      if (floorShot) m->ShowRooms2dMetricks(false, true);
    } catch (...) {
      engine::Log::Exception(std::current_exception(), "Screenshot2D: line drawing");
      // With the old effect back in the manager the shot still goes on to the picture; the failure
      // is just logged.
      m->edgeLinePostEffect = oldEffect;
    }
  }
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  // The component or the camera may have gone during the waits; the picture is then skipped, but
  // the restore below still runs.
  if (self.Exists() && cam.Exists()) {
    try {
      if (MaterialsManager* m = materials.Get(); m && floorShot) m->UpdateRooms2dMetricks(cam.Get());
      // Notes face the shot camera; they turn back with their next per-frame update.
      if (MarkNotesManager* notes = MarkNotesManager::inst()) notes->UpdateRotationAllNotes(*cam.Get());
      std::optional<SolidWalls> solid;
      // The walls stay filled just around SaveScreenshot. If it throws, leaving the block destroys
      // the optional and gives the materials back.
      if (floorShot) solid.emplace();
      Bytes bytes = SaveScreenshot(*cam.Get());
      solid.reset();
      // Stored before the callback runs, so the callback can already read it. An empty result is
      // stored and handed on as well.
      self->screenshotBytes = bytes;
      if (onShot) onShot(bytes);
      if (MaterialsManager* m = materials.Get()) m->ShowWireframeModeFor2dMetricks(false, false);
    } catch (...) {
      engine::Log::Exception(std::current_exception(), "Screenshot2D");
    }
  }
  // Restore: the line drawing off (also after a failed step), the references, the camera, the grid.
  if (MaterialsManager* m = materials.Get()) {
    try {
      if (m->IsWireframeFor2dMetricks()) m->ShowWireframeModeFor2dMetricks(false, false);
    } catch (...) {
      engine::Log::Exception(std::current_exception(), "Screenshot2D: leaving the line drawing");
    }
    // The manager gets its old references back before the shot camera's object, which also carries
    // the effect, is destroyed.
    m->edgeLinePostEffect = oldEffect;
    m->mainCamera = oldMain;
  }
  if (engine::Camera* c = cam.Get()) engine::Object::Destroy(&c->GetSceneObject());
  if (GridManager* g = gridHandle.Get()) g->SetActiveIn2d();
  // Cleared last, so a waiting request does not start while the manager and the grid still belong
  // to this shot.
  if (Screenshot2D* s = self.Get()) s->busy_ = false;
}

engine::Task Screenshot2D::GetCurrentFloorScreenshot(OnShot onGetScreenshot) {
  const engine::Handle<Screenshot2D> self(this);
  while (self.Exists() && self->busy_) co_await engine::NextFrame();
  if (!self.Exists()) co_return;
  // There is no wait between the check and this line: when several requests resume in one frame,
  // the first takes the turn and the others find busy_ set and go on waiting.
  busy_ = true;
  engine::Camera* cam = CreateFramedCamera(SelectedFloorRoomsBounds(), Vector3::Down(), 5, true);
  co_await Shoot(cam, ShotKind::Floor, std::move(onGetScreenshot));
}

engine::Task Screenshot2D::GetWllScreenshot(OnShot onGetScreenshot, engine::Handle<engine::SceneObject> wall,
                                            Vector3 direction) {
  const engine::Handle<Screenshot2D> self(this);
  while (self.Exists() && self->busy_) co_await engine::NextFrame();
  if (!self.Exists() || !wall.Exists()) co_return;
  busy_ = true;
  // Measured after the wait for the turn, so the box matches the wall as it stands when its shot
  // begins.
  const engine::Bounds b = UtilsObjectBounds::GetGlobalBoundsOfObject(wall.Get());
  engine::Camera* cam = CreateFramedCamera(b, direction, 2.5f, false);
  co_await Shoot(cam, ShotKind::Wall, std::move(onGetScreenshot));
}

engine::Task Screenshot2D::GetScreenshotOfOneRoom2D(std::function<void(const Bytes&, const std::string&)> onGetScreenshot,
                                                    engine::Bounds roomBounds, std::string name) {
  const engine::Handle<Screenshot2D> self(this);
  while (self.Exists() && self->busy_) co_await engine::NextFrame();
  if (!self.Exists()) co_return;
  busy_ = true;
  // Fitted to the room and a fixed height above its top, whatever its size.
  engine::Camera* cam = NewShotCamera();
  // Seen from straight above, z runs up the picture and x across it. A 4 by 3 room has extents 2
  // and 1.5, with the margin 2.5 and 2; at 16:9 the width needs 1.41, so the size is 2.
  const Vector3 half = roomBounds.extents + Vector3::One() * kRoomShotMargin;
  cam->SetOrthographicSize(std::max(half.z, half.x / ScreenAspect()));
  cam->GetTransform().SetPositionAndRotation(
      Vector3(roomBounds.center.x, roomBounds.max().y + kRoomShotHeight, roomBounds.center.z),
      engine::Quaternion::Euler(90, 0, 0));
  // A room 3 high gives 10 + 3 + 10 = 23, while its bottom lies 13 below the camera, so 10 units
  // are left to spare.
  cam->SetFarClipPlane(kRoomShotHeight + roomBounds.size().y + 10);
  const engine::Camera* main = mainCamera.Exists() ? mainCamera.Get() : engine::Camera::GetMain();
  if (main) cam->SetCullingMask(main->GetCullingMask());
  // Named before the wait: temporaries in a co_await's arguments do not survive it here.
  OnShot done = [onGetScreenshot, key = name](const Bytes& bytes) {
    if (onGetScreenshot) onGetScreenshot(bytes, key);
  };
  co_await Shoot(cam, ShotKind::Room, std::move(done));
}

Screenshot2D::Bytes Screenshot2D::SaveScreenshot(engine::Camera& cam) {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  const int w = engine::Camera::GetScreenWidth(), h = engine::Camera::GetScreenHeight();
  if (!render || w <= 0 || h <= 0) return {};
  // The screen's own controls stay out of the plan: only the scene and the UI camera are drawn.
  engine::RenderTexture* target = engine::RenderTexture::GetTemporary(w, h, 24);
  // The active texture is shared render state, so it is put back on the normal path and on the
  // failing one.
  engine::RenderTexture* previous = engine::RenderTexture::GetActive();
  Bytes png;
  try {
    render->RenderCamera(cam, target);
    // The shot camera renders off screen: its line drawing is laid over the picture here.
    if (EdgeLinePostEffect* edges = cam.GetSceneObject().GetComponent<EdgeLinePostEffect>()) {
      // The effect reads the picture while it writes, so it needs a second texture. The result is
      // copied back just when something was drawn; otherwise the unfilled texture would replace
      // the picture.
      engine::RenderTexture* lines = engine::RenderTexture::GetTemporary(w, h, 0);
      if (edges->OnRenderImage(target, lines) != EdgeLinePostEffect::Drawn::Nothing) render->Blit(lines, target);
      engine::RenderTexture::ReleaseTemporary(lines);
    }
    // Drawn after the lines, so the edge lines do not run over the notes and badges.
    RenderUICamera(cam, target);
    engine::RenderTexture::SetActive(target);
    const std::vector<engine::Color32> pixels = render->ReadPixels(target, 0, 0, w, h);
    engine::Texture2D image(w, h, engine::TextureFormat::RGB24, false);
    if (image.SetPixels32(pixels)) png = image.EncodeToPNG();
  } catch (...) {
    engine::RenderTexture::SetActive(previous);
    engine::RenderTexture::ReleaseTemporary(target);
    // Passed on once the target is released; in a shot, Shoot logs it and goes on to its restore.
    throw;
  }
  engine::RenderTexture::SetActive(previous);
  engine::RenderTexture::ReleaseTemporary(target);
  return png;
}

// Borrows the live UI camera: its place and projection are remembered, overwritten with the shot's
// and written back after drawing. The notes and badges are placed after the move because they are
// laid out for the camera's current pose.
void Screenshot2D::RenderUICamera(const engine::Camera& shot, engine::RenderTexture* rt) {
  engine::Camera* ui = uiCamera.Get();
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!ui || !render) return;
  engine::Transform& t = ui->GetTransform();
  const Vector3 position = t.GetPosition();
  const engine::Quaternion rotation = t.GetRotation();
  const bool ortho = ui->GetOrthographic();
  const float size = ui->GetOrthographicSize();
  t.SetPositionAndRotation(shot.GetTransform().GetPosition(), shot.GetTransform().GetRotation());
  ui->SetOrthographic(shot.GetOrthographic());
  ui->SetOrthographicSize(shot.GetOrthographicSize());
  // Notes face it; they turn back with their next per-frame update.
  if (MarkNotesManager* notes = MarkNotesManager::inst()) notes->UpdateRotationAllNotes(*ui);
  render->RenderCamera(*ui, rt);
  if (placeWorldUI) {
    placeWorldUI(*ui);
    render->RenderWorldCanvases(*ui, rt);
  }
  t.SetPositionAndRotation(position, rotation);
  ui->SetOrthographic(ortho);
  ui->SetOrthographicSize(size);
}

// The null callback is skipped in Shoot; the picture can be read from screenshotBytes.
void Screenshot2D::TestFloorScreenshot() { StartTask(GetCurrentFloorScreenshot(nullptr)); }

void Screenshot2D::SetDefaultPosition(engine::Camera& cam) {
  cam.GetTransform().SetPositionAndRotation(Vector3(0, 10, 0), engine::Quaternion::Euler(90, 0, 0));
  cam.SetOrthographic(true);
  cam.SetOrthographicSize(4);
  cam.SetFarClipPlane(500);
}

// Parenting comes first, because the zero local position means the same place as mainCam just once
// cam is its child.
void Screenshot2D::CopyCamerasComponents(engine::Camera& cam, engine::Camera& mainCam) {
  cam.GetSceneObject().SetActive(true);
  engine::Transform& t = cam.GetTransform();
  t.SetParent(&mainCam.GetTransform(), false);
  t.SetLocalPosition(Vector3::Zero());
  t.SetRotation(mainCam.GetTransform().GetRotation());
  cam.SetOrthographic(true);
  cam.SetOrthographicSize(5);
  cam.SetFarClipPlane(500);
}

void Screenshot2D::ReturnCameraComponents(engine::Camera& _cam, engine::Camera& cam) {
  engine::Transform& t = _cam.GetTransform();
  t.SetParent(&cam.GetTransform(), false);
  t.SetLocalPosition(Vector3::Zero());
  t.SetRotation(cam.GetTransform().GetRotation());
  _cam.SetOrthographic(cam.GetOrthographic());
  _cam.SetOrthographicSize(cam.GetOrthographicSize());
  _cam.SetFarClipPlane(cam.GetFarClipPlane());
  _cam.GetSceneObject().SetActive(false);
}

}  // namespace DuduverudIzeriv
