#pragma once
// WindowObject: a window, door or opening set into a wall. In a plan it belongs to one plan wall
// (IWallObjectHost), keeps its place in the wall's local frame and follows the wall; it cuts its
// opening with its cutting box, reaching through the wall and its plinths. In a single room it is
// placed on the walls like any wall-placed object. Walking-mesh builds leave it out.
// Lifecycle: OnCreate makes the cutter and the walking-mesh modifier; OnStart finds the closest
// wall when it has none; OnDestroy leaves the wall and tells the area. Main thread only.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "scene/room/IWallObject.h"
#include "scene/room/RoomObject.h"

namespace engine {
class NavMeshModifier;
}

namespace DuduverudIzeriv {

class WindowObject : public RoomObject, public IWallObject {
 public:
  // The margin the cut reaches past the wall and its plinths, metres.
  static constexpr float kCutMargin = 5 * BoxObject::_1MM;
  // The additional layer mask the cutter searches (layer 18: surfaces only windows cut).
  static constexpr int kWindowCutLayers = 0x40000;

  float m_fMaxPlinthDepth = 0;  // deepest plinth of the wall's two sides
  engine::Vector3 localWallPosition;  // in the parent wall's local frame
  // Relative to the wall's tangent rotation.
  engine::Quaternion localWallRotation = engine::Quaternion::Euler(0, 90, 0);
  engine::Handle<engine::NavMeshModifier> m_nmModifier;

  // Thickness of the wall the window stands in, metres; setting it refreshes the cut size.
  float WallWidth() const { return wallWidth_; }
  void SetWallWidth(float value);
  // The wall it belongs to; null when none (or the wall is gone).
  IWallObjectHost* ParentWall() const;

  /* IWallObject */
  float GetWidth() const override;
  float GetSquare() const override;
  void BooleanUpdate() override;
  // Re-seats the window on `wall` at the closest point to its stored wall position.
  void UpdatePlanWallPosition(IWallObjectHost& wall) override;

  // The cut cube: (x, y + 5 mm, depth), depth reaching through the wall and both plinths.
  void UpdateBooleanSize() override;
  // Moves the window into `wall`'s set: nothing for the current wall; the window joins the new
  // set before it leaves the old one, and a window already in the new set counts as joined, so
  // it never ends in no set. Never throws.
  bool ReplaceParentWall(IWallObjectHost* wall);
  // To the floor's wall closest to the world point; nothing without a floor or walls.
  void PlaceToClosestWall(const engine::Vector3& worldPos);

  void PlaceToFloor(const engine::Vector3& localPos, const engine::Vector3& localNormal) override;
  void PlaceToWall(const engine::Vector3& localPos, const engine::Vector3& localNormal, engine::Collider* col) override;
  // A window keeps the wall's rotation.
  void SetRotation(bool bAlign) override { (void)bAlign; }
  BoxArea::WallSegments GetAndValidateSegmentsMetrics() override;
  void TryDeserializeSkinFurnitureController() override;

  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnInstantiateObjectFromBundle(engine::SceneObject* model) override;

 private:
  void PlaceToPlanWall(IWallObjectHost& wall, const engine::Vector3& localPos, const engine::Vector3& localNormal);

  float wallWidth_ = 0;
  engine::Handle<engine::Component> parentWall_;
};

}  // namespace DuduverudIzeriv
