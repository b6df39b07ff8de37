#pragma once
// The plan side of a wall's shape: the inner points of the wall's outline in the plan, the shape
// object each side gets, and where a window or door sits on the wall. Held by the wall object for
// as long as the wall keeps that shape.

#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "plan/PlanWallMono.h"

namespace DuduverudIzeriv {

class WallShapeBase;

class PlanWallMono::InnerShapeBehaviour {
 public:
  explicit InnerShapeBehaviour(PlanWallMono* parent) : parentMono(parent) {}
  virtual ~InnerShapeBehaviour() = default;

  PlanWallMono* parentMono;  // owns this behaviour
  std::shared_ptr<PlanArea::Wall> Wall() const { return parentMono ? parentMono->ParentWall() : nullptr; }

  // Floor plan coordinates of the outline between the two nodes, ends excluded.
  virtual std::vector<engine::Vector2> GetShapeInnerPoints(const PlanArea::Node& n1, const PlanArea::Node& n2) const = 0;
  virtual std::unique_ptr<WallShapeBase> GetPartShapeInstance() const = 0;
  // localPoint in the wall object's frame; bExtents the object's half box size.
  virtual engine::Vector3 GetLocalClosestPointTo(const engine::Vector3& localPoint, engine::Quaternion& tangentRotation,
                                                 const engine::Vector3& bExtents) const = 0;
  // N1, the inner points, N2.
  std::vector<engine::Vector2> GetAllShapePoints() const;
};

class PlanWallMono::RactangleShapeBehaviour final : public PlanWallMono::InnerShapeBehaviour {
 public:
  using InnerShapeBehaviour::InnerShapeBehaviour;
  std::vector<engine::Vector2> GetShapeInnerPoints(const PlanArea::Node& n1, const PlanArea::Node& n2) const override;
  std::unique_ptr<WallShapeBase> GetPartShapeInstance() const override;
  engine::Vector3 GetLocalClosestPointTo(const engine::Vector3& localPoint, engine::Quaternion& tangentRotation,
                                         const engine::Vector3& bExtents) const override;
};

class PlanWallMono::BezierShapeBehaviour final : public PlanWallMono::InnerShapeBehaviour {
 public:
  using InnerShapeBehaviour::InnerShapeBehaviour;
  std::vector<engine::Vector2> GetShapeInnerPoints(const PlanArea::Node& n1, const PlanArea::Node& n2) const override;
  std::unique_ptr<WallShapeBase> GetPartShapeInstance() const override;
  engine::Vector3 GetLocalClosestPointTo(const engine::Vector3& localPoint, engine::Quaternion& tangentRotation,
                                         const engine::Vector3& bExtents) const override;
};

}  // namespace DuduverudIzeriv
