#pragma once
// SensorsViewManager: the scene's device badges. It makes them from templates by look id, each
// with its own copy of the catalog model, keeps the list, shows or hides them all with the mode
// (through Container) and places them once per frame after the frame's updates: in front of the
// camera on the line of sight to their anchors, anchors behind the camera left on the anchor,
// overlapping badges pushed apart and shrunk (1, 1/2, 1/3 … by their number of overlaps).
// Uses OnCreate (first activation: caches the main camera) and OnLateUpdate (the placement pass).
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "smarthome/ui/SensorView.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class FurnitureController;
class SensorController;
class SensorParamController;
class SensorView;
namespace SensorModel {
class BaseSensor;
class SensorParam;
}  // namespace SensorModel

// One badge in one placement pass. The records live in the manager's buffer for the pass; the
// overlap list holds records of the same pass.
struct CollisionData {
  SensorView* m_sv = nullptr;
  std::vector<const CollisionData*> m_collisionsSet;  // each overlapped record once
  engine::Vector2 m_minMax[2];  // near-plane frame: lower-left, upper-right
  engine::Vector3 m_center;     // near-plane frame (z 0), then world space
  float m_radius = 0;

  // Measures the badge's rest rectangle with the near-plane frame's inverse; keeps the list's room.
  void Make(SensorView* view, const engine::Matrix4x4& camMatrix, const engine::Camera& camera);
  int CollisionsCount() const { return static_cast<int>(m_collisionsSet.size()); }
  // Counts one record once however often it is added.
  void AddCollision(const CollisionData* other);
  // Adds a record not in the list yet (the pass meets each pair once), without looking.
  void AddNewCollision(const CollisionData* other) { m_collisionsSet.push_back(other); }
  // True when the centres are at most the sum of the radii apart.
  bool IntersectCircle(const CollisionData& other) const;
};

// Adds each overlapping pair of the first `n` records (IntersectCircle) to both records' lists,
// each list in record order, as testing every pair in order would; the lists start empty.
// `byLeft` keeps the records' order by the left edge of their reach across x from call to call.
void FindOverlappingPairs(std::vector<CollisionData>& records, std::size_t n, std::vector<std::size_t>& byLeft);

class SensorsViewManager : public Singleton<SensorsViewManager> {
 public:
  SensorsViewManager();
  ~SensorsViewManager() override;

  std::vector<engine::Handle<engine::SceneObject>> sensorsPrefabs;  // object name = look id served
  engine::Handle<engine::SceneObject> ParamViewPrefab;
  engine::Handle<engine::Transform> Container;
  engine::Handle<engine::Camera> m_cam;
  // The clock panel of the room and plan modes (shown with the badges while the company has the
  // smart home) and the sensors panel the toolbar opens (none yet).
  engine::Handle<engine::SceneObject> sensorsUI;
  engine::Handle<engine::SceneObject> sensorsPanel;

  // A copy of the catalog model of that name with its badge; null for a name the catalog lacks
  // (without a message) and for the failures the log names.
  SensorController* CreateSensorView(const std::string& name, engine::Transform* attach, FurnitureController* fc);
  // The model read from saved JSON through the catalog model of that name; a name the catalog
  // lacks logs "No model for sensor: " + name and gives null; broken JSON is logged and gives null.
  SensorController* CreateSensorViewFromJson(const std::string& json, const std::string& name, engine::Transform* attach,
                                             FurnitureController* fc);
  SensorParamController* CreateParamView(SensorModel::SensorParam* param, FurnitureController* fc,
                                         const std::string& lookId, const engine::Color& color,
                                         SensorController* rootController);
  // Forgets the badge; its object is the caller's to destroy.
  void DestroySensorView(SensorView* view);

  // Shows or hides every badge (Container; badges made before it was set join it) and the clock
  // panel; the mode switcher calls it.
  static void SetActiveSensorsUI(bool active);
  // The company's smart-home flag: without it the clock panel stays hidden.
  static void SetSmartHome(bool on);
  // The flag last handed (false without a manager).
  static bool SmartHome();
  void SetSensorsInteractable(bool interactable);
  // One placement pass for that camera.
  void UpdateSensorsPositions(engine::Camera* camera);
  // The plan pictures' hook (Screenshot2D::placeWorldUI): the scene's badges placed for the
  // picture's UI camera; nothing without a manager.
  static void PlaceForCamera(engine::Camera& camera);
  std::vector<SensorView*> Sensors() const;
  bool CheckIfRenderVisible() const { return checkIfRenderVisible_; }
  void CheckIfRenderVisible(bool value) { checkIfRenderVisible_ = value; }

  // Badges listed by hand (restored projects, tests); placed like the ones made here.
  void AddSensorView(SensorView* view);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  SensorController* MakeSensorView(std::unique_ptr<SensorModel::BaseSensor> model, const SensorModel::BaseSensor& source,
                                   engine::Transform* attach, FurnitureController* fc);
  engine::Transform* BadgeParent();
  void Apply();
  // Every badge lets the pointer through while a catalog card is dragged (it would take the drop).
  void LetPointerThroughWhileCardDragged();

  std::vector<engine::Handle<SensorView>> _sensors;
  bool _sensorsInteractable = true;
  bool checkIfRenderVisible_ = false;
  bool wanted_ = false, smartHome_ = false;
  // The pass's records, kept between passes so that a pass allocates nothing once warmed up.
  std::vector<CollisionData> records_;
  std::vector<std::size_t> placed_;  // indices of the records made, in list order
  // The records by the left edge of their reach across x, kept from the last pass (a still or
  // slowly turning view finds them nearly in order).
  std::vector<std::size_t> byLeft_;
  std::uint64_t passStamp_ = 0;
};

}  // namespace DuduverudIzeriv
