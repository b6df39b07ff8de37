/*
 * Gives straight and curved walls their axis points, their shape objects for the sides, and the
 * place and rotation of an object on the axis. GetAllShapePoints frames the inner points of the
 * concrete behaviour with the two node positions. Shape points are in the floor's frame like the
 * nodes, while closest points are in the wall's own frame, with the y of a 2D point standing for
 * local z.
 */
#include "plan/PlanWallShapeBehaviour.h"

#include "core/geometry/BezierUtils.h"
#include "core/geometry/Segment2D.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "plan/BezierWallShape.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"
#include "plan/RectangleWallShape.h"

namespace DuduverudIzeriv {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

std::vector<Vector2> PlanWallMono::InnerShapeBehaviour::GetAllShapePoints() const {
  const auto wall = Wall();
  if (!wall) return {};
  std::vector<Vector2> out{wall->N1()->position};
  const auto inner = GetShapeInnerPoints(*wall->N1(), *wall->N2());
  out.insert(out.end(), inner.begin(), inner.end());
  out.push_back(wall->N2()->position);
  return out;
}

/* STRAIGHT */

std::vector<Vector2> PlanWallMono::RactangleShapeBehaviour::GetShapeInnerPoints(const PlanArea::Node&,
                                                                               const PlanArea::Node&) const {
  return {};
}

std::unique_ptr<WallShapeBase> PlanWallMono::RactangleShapeBehaviour::GetPartShapeInstance() const {
  return RectangleWallShape::Construct();
}

// Projects onto the axis by zeroing x and keeping the height. On a 4 m wall an object with half
// width 0.5 is held between z -1.5 and 1.5.
Vector3 PlanWallMono::RactangleShapeBehaviour::GetLocalClosestPointTo(const Vector3& localPoint, Quaternion& tangentRotation,
                                                                      const Vector3& bExtents) const {
  const auto wall = Wall();
  const float l = wall ? wall->Length() : 0.0f;
  tangentRotation = parentMono ? parentMono->GetTransform().GetRotation() : Quaternion::Identity();
  // The object stays within the wall's length, its own half width included.
  const float z = engine::Mathf::Clamp(localPoint.z, bExtents.x - l * 0.5f, l * 0.5f - bExtents.x);
  return {0.0f, localPoint.y, z};
}

/* CURVED */

std::vector<Vector2> PlanWallMono::BezierShapeBehaviour::GetShapeInnerPoints(const PlanArea::Node& n1,
                                                                            const PlanArea::Node& n2) const {
  const auto wall = Wall();
  const auto floor = wall ? wall->ParentFloor() : nullptr;
  const engine::Transform* t = floor ? floor->trs.Get() : nullptr;
  if (!parentMono) return {};
  const Vector3 world = parentMono->BezierControlWorld();
  // The control point is stored in the wall's frame, but the nodes lie in the floor's, so it goes
  // through world space to meet them. Without a floor transform, world coordinates are used as
  // they are.
  const Vector3 local = t ? t->InverseTransformPoint(world) : world;
  return BezierUtils::GetInsidePositions(n1.position, Vector2(local.x, local.z), n2.position,
                                         BezierWallShape::MESH_DIVIDE_COUNT);
}

std::unique_ptr<WallShapeBase> PlanWallMono::BezierShapeBehaviour::GetPartShapeInstance() const {
  return BezierWallShape::Construct();
}

Vector3 PlanWallMono::BezierShapeBehaviour::GetLocalClosestPointTo(const Vector3& localPoint, Quaternion& tangentRotation,
                                                                   const Vector3& bExtents) const {
  (void)bExtents;  // curved walls do not clamp their objects
  const auto wall = Wall();
  const float l = wall ? wall->Length() : 0.0f;
  const Vector2 c = parentMono ? parentMono->BezierControl() : Vector2::Zero();
  Segment2D segment;
  // In the wall's frame the curve runs from (0, -l/2) to (0, l/2), so a 4 m wall gives ends at -2
  // and 2. The same division count as for the inner points is used, and segment receives the piece
  // that supplies the tangent.
  const Vector2 closest = BezierUtils::ClosestPointToBezierFromSegmentation(
      Vector2(0, -l * 0.5f), c, Vector2(0, l * 0.5f), BezierWallShape::MESH_DIVIDE_COUNT,
      Vector2(localPoint.x, localPoint.z), segment);
  const Quaternion base = parentMono ? parentMono->GetTransform().GetRotation() : Quaternion::Identity();
  const Vector2 d = segment.p2 - segment.p1;
  // A zero-length segment has no direction to look along, so the wall's own rotation is kept.
  tangentRotation = d.SqrMagnitude() > 0.0f ? base * Quaternion::LookRotation(Vector3(d.x, 0.0f, d.y), Vector3::Up()) : base;
  return {closest.x, localPoint.y, closest.y};
}

}  // namespace DuduverudIzeriv
