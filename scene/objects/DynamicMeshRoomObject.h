#pragma once
// DynamicMeshRoomObject: the free-form primitive: a flat polygon whose outline the user edits
// point by point (the point handle; a right click adds a point on the nearest edge), turned
// into a mesh of thickness 1 that the box then fits.
// Lifecycle: OnCreate starts with a hexagon; OnUpdate adds points while point editing is on.
// Main thread only.

#include <memory>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "scene/room/RoomObject.h"

namespace engine {
class MeshFilter;
}

namespace DuduverudIzeriv {

class DynamicMeshRoomObject : public RoomObject {
 public:
  // The outline in the mesh holder's local x-y plane, in order; never replaced.
  std::vector<engine::Vector2> m_list2DPoints;
  engine::Handle<engine::MeshFilter> m_meshFilter;
  bool m_isSelected = false;  // the point handle is shown for this object

  // A model with an empty mesh holder when there is none, the regular hexagon of radius 1
  // starting at (1, 0), and its mesh.
  void InitStartMesh();
  // With more than two points: a new mesh of the outline replaces the old one and the box takes
  // the model's size. Fewer points leave the previous mesh in place.
  void UpdateDynamicMesh();
  // The outline points (x, y, 0) through the mesh holder's transform; none without one.
  std::vector<engine::Vector3> GetWorldPoints() const;
  // The ray against the plane through the holder facing its forward axis; zero when it misses.
  bool MeshPlaneRaycast(const engine::Ray& worldRay, engine::Vector3& point) const;
  bool AddPointOnClosestSegment(const engine::Ray& worldRay);
  // Inserts the point into the outline edge nearest to it (the earlier edge on a tie; the
  // closing edge appends). False without a holder, with fewer than three points, or for a point
  // outside the object's bounds.
  bool AddPointOnClosestSegment(const engine::Vector3& worldPoint);
  // The scale handle shows the point handle instead; any other handle ends point editing.
  void ShowHandle(HandlesManager::HandleType ht, bool smallSize) override;
  // The points handle follows the outline; moving a point rebuilds the mesh.
  void SetupCustomPointsHandle();
  void OnChangeSelection(bool isSelected) override;

  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;
  void Deserialize(const Serialization::BoxObjectData& data) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace DuduverudIzeriv
