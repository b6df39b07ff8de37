/*
 * Lets a container carry members by matrices instead of parenting: LocalMatrices records their
 * poses before the container moves, and ApplyLocalMatrices restores them from its new pose. Both
 * pair matrices and members by index, so the member list must keep its order between the calls.
 * Member pointers are used unchecked and must not be null.
 */
#include "scene/room/ContainerPoses.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv::ContainerPoses {

std::vector<engine::Matrix4x4> LocalMatrices(const engine::Transform& root, const std::vector<RoomObject*>& objs) {
  std::vector<engine::Matrix4x4> result;
  const engine::Matrix4x4 toLocal = root.GetWorldToLocalMatrix();
  result.reserve(objs.size());
  for (const RoomObject* ro : objs) result.push_back(toLocal * ro->GetTransform().GetLocalToWorldMatrix());
  return result;
}

void ApplyLocalMatrices(const engine::Transform& root, const std::vector<engine::Matrix4x4>& matrices,
                        const std::vector<RoomObject*>& objs) {
  const engine::Matrix4x4& toWorld = root.GetLocalToWorldMatrix();
  const std::size_t n = std::min(matrices.size(), objs.size());
  for (std::size_t i = 0; i < n; ++i) {
    const engine::Matrix4x4 w = toWorld * matrices[i];
    // The pose is read back from the matrix: the image of the zero point is the position.
    objs[i]->GetTransform().SetPositionAndRotation(w.MultiplyPoint3x4(engine::Vector3::Zero()), w.Rotation());
  }
}

bool FitBoxToMembers(RoomObject& container, const std::vector<RoomObject*>& objs) {
  if (objs.empty()) return false;
  engine::Transform& t = container.GetTransform();
  // Growth starts from the first member's box, not from an empty box at the origin, which would
  // pull the origin into the result.
  engine::Bounds grown = objs.front()->GetBoundsLocalToTransform(&t);
  for (std::size_t i = 1; i < objs.size(); ++i) grown.Encapsulate(objs[i]->GetBoundsLocalToTransform(&t));
  // A box that fits its members already stays as it is: their bounds read back through the
  // transforms differ from it in the last digits only, and a container opened and saved again
  // keeps its record.
  constexpr float kFits = 1e-5f;
  const engine::Vector3 size = grown.size(), was = container.GetBoxCollider()->GetSize();
  // The centre is compared with zero because the box is taken as centred on the container's
  // origin.
  const bool fits = std::fabs(size.x - was.x) < kFits && std::fabs(size.y - was.y) < kFits &&
                    std::fabs(size.z - was.z) < kFits && std::fabs(grown.center.x) < kFits &&
                    std::fabs(grown.center.y) < kFits && std::fabs(grown.center.z) < kFits;
  if (!fits) {
    container.GetBoxCollider()->SetSize(size);
    // The centre is in the container's frame: (1, 0, 0) moves it one local unit along its own x
    // axis.
    t.SetPosition(t.TransformPoint(grown.center));
  }
  // Runs even when the box already fitted, so the metrics follow the current pose too.
  if (container.mainMetrics) container.mainMetrics->RecalculateMetrics(container.LocalBounds(), t.GetLocalToWorldMatrix());
  return true;
}

}  // namespace DuduverudIzeriv::ContainerPoses
