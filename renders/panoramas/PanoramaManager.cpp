/*
 * Keeps the registry of panoramas, makes them for rooms, positions, addresses and textures, and
 * switches the view between the room camera and the panorama camera. The manager's creating
 * methods share CreateCommonPanorama, then raise onPanoramaCreate and register the result; the
 * panorama UI follows through these events instead of being called. The registry holds handles, so
 * a destroyed panorama reads as null and the list methods pass over it. Room panoramas follow the
 * plan through subscriptions taken in OnStart.
 */
#include "renders/panoramas/PanoramaManager.h"

#include <limits>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "net/UserDataController.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "renders/orders/OctaneComponents.h"
#include "renders/panoramas/Panorama.h"
#include "renders/panoramas/PanoramaCameraController.h"
#include "views/RoomCamera.h"
#include "views/xr/VrViewerModeController.h"

namespace DuduverudIzeriv::PanoramaSystem {

namespace {

constexpr const char* kEventContext = "PanoramaManager";

std::uint32_t Le32(const std::array<std::uint8_t, 16>& b) {
  return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

std::uint32_t Le16(const std::array<std::uint8_t, 16>& b, int at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8;
}

}  // namespace

// Folds the digest by XOR, reading its first eight bytes as little-endian fields; bytes 8, 9 and
// 11 to 14 take no part. For the bytes 0, 1, 2 ... 15 the terms are 0x03020100, 0x05040706 and
// 0x0A00000F, which gives 0x0C060609. Equal digests give equal ids, which is how a room finds its
// panorama again.
std::int32_t PanoramaIdOf(const std::array<std::uint8_t, 16>& digest) {
  const std::uint32_t a = Le32(digest), b = Le16(digest, 4), c = Le16(digest, 6);
  const std::uint32_t f = digest[10], k = digest[15];
  return static_cast<std::int32_t>(a ^ ((b << 16) | c) ^ ((f << 24) | k));
}

std::int32_t PanoramaManager::RoomPanoramaId(const PlanRoom& room) { return PanoramaIdOf(room.CalculateRoomMD5()); }

void PanoramaManager::OnCreate() { MonoSingleton<PanoramaManager>::OnCreate(); }

void PanoramaManager::OnStart() {
  if (!m_panoramaCam.Exists()) m_panoramaCam = CreatePanoramaCamera();
  // The camera object stays off until ActivatePanorama, so it does not compete with the room
  // camera.
  if (PanoramaCameraController* cam = m_panoramaCam.Get()) cam->GetSceneObject().SetActive(false);
  if (!m_planManager.Exists()) m_planManager = PlanManager::Inst;
  if (!m_vrViewerModeController.Exists())
    m_vrViewerModeController = engine::World::Current().FindObjectOfType<VrViewerModeController>();
  if (!m_autoCreateRoomPanorama) return;
  PlanManager* plan = m_planManager.Get();
  if (!plan) return;
  // The callbacks hold a handle instead of a bare this, so a call that comes after the manager is
  // gone does nothing.
  const engine::Handle<PanoramaManager> self(this);
  m_deserializeStart = plan->onDeserializeStart.Subscribe([self](RoomArea*, Serialization::RoomAreaData*) {
    if (self.Exists()) self->OnPlanDeserializeStart();
  });
  // Nothing to do at the end of a restoration: its rooms arrive through onRoomAdded.
  m_deserializeEnd = plan->onDeserializeEnd.Subscribe([](RoomArea*, Serialization::RoomAreaData*) {});
  m_areaChanged = plan->onAreaChanged.Subscribe([self](PlanArea* area) {
    if (self.Exists()) self->OnAreaChanged(area);
  });
  // The subscription reports later changes only; this call takes in the area that the plan already
  // has.
  OnAreaChanged(plan->Area());
}

void PanoramaManager::OnDestroy() {
  m_areaChanged = {};
  m_deserializeStart = {};
  m_deserializeEnd = {};
  m_roomAdded = {};
}

void PanoramaManager::OnAreaChanged(PlanArea* area) {
  // Dropping the old subscription first, even when the new area is null, stops rooms of the
  // previous area from still getting panoramas.
  m_roomAdded = {};
  if (!area) return;
  const engine::Handle<PanoramaManager> self(this);
  m_roomAdded = area->onRoomAdded.Subscribe([self](PlanArea::PlanFloor*, PlanRoom* room) {
    if (self.Exists()) self->OnRoomAdded(room);
  });
  CreatePanoramaForAllRooms(area);
}

void PanoramaManager::OnRoomAdded(PlanRoom* room) { CreatePanorama(room); }

void PanoramaManager::OnPlanDeserializeStart() {
  // Clears every position panorama, not only those made for rooms, before the restored rooms
  // arrive. The loop runs over a copied list, so entries leaving m_panoramsMap during the
  // destruction do not disturb it.
  for (Panorama* pan : PositionPanorams()) engine::Object::DestroyImmediate(&pan->GetSceneObject());
}

void PanoramaManager::SetCurrentActivePanorama(Panorama* pan) { m_current = pan; }

std::vector<Panorama*> PanoramaManager::AllPanorams() const {
  std::vector<Panorama*> all;
  for (const auto& [id, pan] : m_panoramsMap)
    if (Panorama* p = pan.Get()) all.push_back(p);
  return all;
}

std::vector<Panorama*> PanoramaManager::PositionPanorams() const {
  std::vector<Panorama*> list;
  for (Panorama* p : AllPanorams())
    if (p->PanType() == Panorama::PanoramaTypes::Position) list.push_back(p);
  return list;
}

bool PanoramaManager::IsRegistered(std::int32_t id) const {
  for (const auto& entry : m_panoramsMap)
    if (entry.first == id) return true;
  return false;
}

void PanoramaManager::Register(Panorama* pan) {
  // ActivatePanorama calls this again for panoramas already listed; the id check keeps them at one
  // entry.
  if (!IsRegistered(pan->ID())) m_panoramsMap.emplace_back(pan->ID(), pan);
}

// Shared first half of the creating methods: a new object at the position, with its id and manager
// set, hidden until it is activated. Raising the event and registering are left to the caller,
// which may first give the panorama its picture.
Panorama* PanoramaManager::CreateCommonPanorama(const engine::Vector3& position, std::int32_t id) {
  engine::SceneObject* o = engine::SceneObject::Create("Panorama_" + std::to_string(id));
  o->GetTransform().SetPosition(position);
  Panorama* pan = o->AddComponent<Panorama>();
  pan->Init(id, this);
  pan->Hide();
  return pan;
}

Panorama* PanoramaManager::CreatePanorama(PlanRoom* room) {
  if (!room) return nullptr;
  const std::int32_t id = RoomPanoramaId(*room);
  // The same room found again while its panorama lives keeps that one panorama.
  if (Panorama* existing = GetPanorama(id)) {
    engine::Log::Info("Panorama " + std::to_string(id) + " of the room already exists");
    return existing;
  }
  Panorama* pan = CreateCommonPanorama(engine::Vector3::Zero(), id);
  // Listeners hear of the panorama before it is registered, so looking up its id from a handler
  // finds nothing yet.
  onPanoramaCreate.InvokeGuarded(kEventContext, pan);
  Register(pan);
  pan->Hide();
  return pan;
}

Panorama* PanoramaManager::CreatePanorama(const engine::Vector3& position) {
  // The id comes from a random GUID and not from the position, so two panoramas made at the same
  // spot are separate entries.
  Panorama* pan = CreateCommonPanorama(position, PanoramaIdOf(engine::Guid::NewGuid().bytes));
  onPanoramaCreate.InvokeGuarded(kEventContext, pan);
  Register(pan);
  return pan;
}

Panorama* PanoramaManager::CreateURLPanorama(const std::string& sUrl) {
  if (sUrl.empty()) return nullptr;
  Panorama* pan = CreateCommonPanorama(engine::Vector3::Zero(), PanoramaIdOf(engine::Guid::NewGuid().bytes));
  // The address is set before the event, because the panorama UI reads the panorama's type as soon
  // as it is told of it.
  pan->SetURL(sUrl);
  onPanoramaCreate.InvokeGuarded(kEventContext, pan);
  Register(pan);
  return pan;
}

Panorama* PanoramaManager::CreateTexturePanorama(engine::Texture* tex) {
  if (!tex) return nullptr;
  Panorama* pan = CreateCommonPanorama(engine::Vector3::Zero(), PanoramaIdOf(engine::Guid::NewGuid().bytes));
  // Set before the event, since the list entry picks its icon from the panorama's textures while
  // handling it.
  pan->SetTexture(tex);
  onPanoramaCreate.InvokeGuarded(kEventContext, pan);
  Register(pan);
  return pan;
}

void PanoramaManager::CreatePanoramaForAllRooms() {
  if (PlanManager* plan = m_planManager.Get())
    if (PlanArea* area = plan->Area()) CreatePanoramaForAllRooms(area);
}

void PanoramaManager::CreatePanoramaForAllRooms(PlanArea* area) {
  if (!area) return;
  PlanArea::PlanFloor* floor = area->FirstFloor();
  if (!floor) return;
  // Only the first floor is walked here, whereas the onRoomAdded handler takes a room whatever
  // floor it is reported with.
  for (const auto& room : floor->Rooms()) CreatePanorama(room.get());
}

Panorama* PanoramaManager::GetPanorama(std::int32_t id) const {
  for (const auto& [key, pan] : m_panoramsMap)
    if (key == id) return pan.Get();
  return nullptr;
}

// Scans for the nearest position panorama without any distance limit, so null means that there is
// none at all. The strict comparison lets the earlier registered one win a tie: distances of 3,
// 1.5 and 1.5 give the second.
Panorama* PanoramaManager::GetPanorama(const engine::Vector3& position) const {
  Panorama* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (Panorama* pan : PositionPanorams()) {
    const float d = engine::Vector3::Distance(pan->GetTransform().GetPosition(), position);
    if (!best || d < bestDistance) {
      best = pan;
      bestDistance = d;
    }
  }
  return best;
}

void PanoramaManager::SwitchRoomCamera(bool on) {
  if (RoomCamera* room = RoomCamera::inst()) room->GetSceneObject().SetActive(on);
}

// Shows the panorama, hides the others and hands the view over from the room camera. Without a
// panorama camera the room camera stays on and m_current is left alone, but onPanoramaActivate is
// raised either way.
void PanoramaManager::ActivatePanorama(Panorama* pan) {
  if (!pan) return;
  Register(pan);
  pan->Show();
  for (Panorama* other : AllPanorams())
    if (other != pan) other->Hide();
  if (PanoramaCameraController* cam = m_panoramaCam.Get()) {
    cam->GetSceneObject().SetActive(true);
    // The picture is on a sphere around the panorama's centre, so the camera has to stand exactly
    // there to see it undistorted.
    cam->GetTransform().SetPosition(pan->GetTransform().GetPosition());
    SwitchRoomCamera(false);
    m_current = pan;
  }
  onPanoramaActivate.InvokeGuarded(kEventContext, pan);
}

void PanoramaManager::DeactivateCurrentPanorama() {
  for (Panorama* pan : AllPanorams()) pan->GetSceneObject().SetActive(false);
  if (PanoramaCameraController* cam = m_panoramaCam.Get()) {
    cam->GetSceneObject().SetActive(false);
    SwitchRoomCamera(true);
  }
  // Null tells listeners that nothing is shown; the panorama UI answers by bringing back the icon
  // of the last selected panorama.
  onPanoramaActivate.InvokeGuarded(kEventContext, nullptr);
}

void PanoramaManager::DestroyCurrentPanorama() {
  // Goes through all living panoramas, not just the shown one.
  for (Panorama* pan : AllPanorams()) engine::Object::Destroy(&pan->GetSceneObject());
  if (PanoramaCameraController* cam = m_panoramaCam.Get()) {
    cam->GetSceneObject().SetActive(false);
    SwitchRoomCamera(true);
  }
  onPanoramaActivate.InvokeGuarded(kEventContext, nullptr);
}

// Takes the panorama out of the registry without destroying it. Listeners are told even when it
// was not registered, and the return value tells the two cases apart.
bool PanoramaManager::RemovePanorama(Panorama* pan) {
  if (!pan) return false;
  bool registered = false;
  for (auto it = m_panoramsMap.begin(); it != m_panoramsMap.end(); ++it)
    if (it->first == pan->ID() && it->second.Get() == pan) {
      m_panoramsMap.erase(it);
      registered = true;
      break;
    }
  onPanoramaRemove.InvokeGuarded(kEventContext, pan);
  return registered;
}

PanoramaCameraController* PanoramaManager::CreatePanoramaCamera() {
  engine::SceneObject* o = engine::SceneObject::Create("PanoramaCam");
  o->GetTransform().SetParent(&GetTransform(), false);
  // The camera goes on before the controller, whose OnCreate then takes it instead of adding one.
  o->AddComponent<engine::Camera>();
  auto* controller = o->AddComponent<PanoramaCameraController>();
  // The near plane must stay well inside the sphere's radius of 1, or the picture would be clipped
  // away.
  if (engine::Camera* camera = controller->Cam()) camera->SetNearClipPlane(0.2f);
  return controller;
}

void PanoramaManager::ShowPanoramaVR() {
  VrViewerModeController* vr = m_vrViewerModeController.Get();
  PanoramaCameraController* cam = m_panoramaCam.Get();
  if (vr && cam) vr->EnableVrViewerMode(cam->Cam(), false);
}

void PanoramaManager::OnPanoramaTextureLoaded(Panorama* pan) { onPanoramaTextureLoaded.InvokeGuarded(kEventContext, pan); }

void PanoramaManager::SendRenderRequest(Panorama* /*pan*/) {
  if (!m_octaneClient.Exists() || !m_planManager.Exists()) return;
  if (!UserDataController::IsInited()) engine::Log::Error("No user for render");
}

void PanoramaManager::OnPanoramicRenderResponce(std::int32_t panoramaId, const std::string& /*url*/) {
  (void)GetPanorama(panoramaId);
}

void PanoramaManager::OnPanoramaListLoaded(const std::vector<PanoramaResultEntry>& parsedEntries) {
  for (const PanoramaResultEntry& entry : parsedEntries) {
    const auto parameters = entry.GetCustomParameters();
    // Entries already bound are skipped, so loading the list again does not set them a second
    // time.
    if (!parameters || entry.id.empty() || m_entriesCache.count(entry.id)) continue;
    if (Panorama* pan = GetPanorama(parameters->camPos)) {
      pan->SetReadyURL(entry);
      // Remembered only once bound: an entry that finds no position panorama is tried again with
      // the next list.
      m_entriesCache.emplace(entry.id, entry);
    }
  }
}

Panorama* PanoramaCreator::Create() {
  engine::SceneObject* o = engine::SceneObject::Create("Panorama");
  // Without a living mainCamera the object keeps the position it was created with.
  if (engine::Camera* camera = mainCamera.Get()) o->GetTransform().SetPosition(camera->GetTransform().GetPosition());
  Panorama* pan = o->AddComponent<Panorama>();
  pan->Hide();
  return pan;
}

}  // namespace DuduverudIzeriv::PanoramaSystem
