#pragma once
// PanoramaManager: the scene's panoramas by id (in the order they were registered), which of them
// is shown, and the panorama camera that stands at the centre of the shown one while the 3D room
// camera is off. With room panoramas on it keeps one position panorama per room of the plan,
// whose id follows from the room's walls, so that a finished panorama of the render service binds
// to the room it was ordered in (OnPanoramaListLoaded, by the order's camera position).
// PanoramaCreator: the marker panorama at the main camera whose position a panorama order takes.
// Lifecycle: OnCreate registers the single instance; OnStart makes the camera and subscribes to
// the plan; OnDestroy unsubscribes.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "renders/panoramas/PanoramaResultEntry.h"

namespace engine {
class Texture;
}

namespace DuduverudIzeriv {
class PlanManager;
class PlanRoom;
class PlanArea;
class VrViewerModeController;
namespace OctaneNetwork {
class OctaneClient;
}
}  // namespace DuduverudIzeriv

namespace DuduverudIzeriv::PanoramaSystem {

class Panorama;
class PanoramaCameraController;

// The 32-bit id of a 16-byte digest read as a GUID (the room panoramas' ids, and with a random
// GUID every other panorama's).
std::int32_t PanoramaIdOf(const std::array<std::uint8_t, 16>& digest);

class PanoramaManager : public MonoSingleton<PanoramaManager> {
 public:
  using PanoramaEvent = engine::Event<Panorama*>;

  engine::Handle<PanoramaCameraController> m_panoramaCam;
  engine::Handle<PlanManager> m_planManager;
  engine::Handle<OctaneNetwork::OctaneClient> m_octaneClient;
  engine::Handle<VrViewerModeController> m_vrViewerModeController;
  bool m_autoCreateRoomPanorama = false;

  PanoramaEvent onPanoramaCreate;
  PanoramaEvent onPanoramaRemove;
  PanoramaEvent onPanoramaActivate;  // null on deactivation
  PanoramaEvent onPanoramaTextureLoaded;

  Panorama* CurrentActivePanorama() const { return m_current.Get(); }
  void SetCurrentActivePanorama(Panorama* pan);
  std::vector<Panorama*> AllPanorams() const;
  std::vector<Panorama*> PositionPanorams() const;

  Panorama* CreatePanorama(PlanRoom* room);
  Panorama* CreatePanorama(const engine::Vector3& position);
  Panorama* CreateURLPanorama(const std::string& sUrl);
  Panorama* CreateTexturePanorama(engine::Texture* tex);
  void CreatePanoramaForAllRooms();
  void CreatePanoramaForAllRooms(PlanArea* area);
  Panorama* GetPanorama(std::int32_t id) const;
  Panorama* GetPanorama(const engine::Vector3& position) const;
  void ActivatePanorama(Panorama* pan);
  void DeactivateCurrentPanorama();
  void DestroyCurrentPanorama();
  bool RemovePanorama(Panorama* pan);
  PanoramaCameraController* CreatePanoramaCamera();
  void ShowPanoramaVR();
  void OnPanoramaTextureLoaded(Panorama* pan);
  void SendRenderRequest(Panorama* pan);
  void OnPanoramicRenderResponce(std::int32_t panoramaId, const std::string& url);
  // Binds finished server panoramas to the position panoramas nearest to their camera positions.
  void OnPanoramaListLoaded(const std::vector<PanoramaResultEntry>& parsedEntries);

  // The room id of the room's walls (PanoramaIdOf its MD5).
  static std::int32_t RoomPanoramaId(const PlanRoom& room);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnAreaChanged(PlanArea* area);
  void OnRoomAdded(PlanRoom* room);
  void OnPlanDeserializeStart();
  Panorama* CreateCommonPanorama(const engine::Vector3& position, std::int32_t id);
  void Register(Panorama* pan);
  bool IsRegistered(std::int32_t id) const;
  void SwitchRoomCamera(bool on);

  std::vector<std::pair<std::int32_t, engine::Handle<Panorama>>> m_panoramsMap;  // registration order
  std::map<std::string, PanoramaResultEntry> m_entriesCache;
  engine::Handle<Panorama> m_current;
  engine::Subscription m_areaChanged, m_deserializeStart, m_deserializeEnd, m_roomAdded;
};

class PanoramaCreator : public engine::Component {
 public:
  engine::Handle<engine::Camera> mainCamera;
  // A hidden panorama at the main camera, with no manager and no id, not registered.
  Panorama* Create();
};

}  // namespace DuduverudIzeriv::PanoramaSystem
