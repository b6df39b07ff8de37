/*
 * Walks an object along the corners of a path. SetDestination stores the corners, and OnUpdate
 * then steps towards the current one, passes the step through SetNextPosition to hold it to the
 * mesh, and copies the outcome to the Transform. Paths and steps start from nextPosition_, not
 * from the Transform.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <cmath>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr float kCornerReach = 0.05f;  // metres: a corner this near (across) is passed

// Ignores height, so slopes do not lengthen distances.
float Across(const Vector3& a, const Vector3& b) { return Vector3(b.x - a.x, 0, b.z - a.z).Magnitude(); }

}  // namespace

void NavMeshAgent::OnCreate() { nextPosition_ = GetTransform().GetPosition(); }

bool NavMeshAgent::SetDestination(const Vector3& target) {
  destination_ = target;
  NavMeshPath path;
  if (!NavMesh::CalculatePath(nextPosition_, target, path)) {
    // A failed query also discards the previous path, so the agent stops.
    ResetPath();
    return false;
  }
  corners_ = std::move(path.corners);
  complete_ = path.complete;
  // Corner 0 is the start itself, so the walk aims at corner 1 if there is one.
  corner_ = corners_.size() > 1 ? 1 : 0;
  AdvanceCorner();
  return true;
}

void NavMeshAgent::ResetPath() {
  corners_.clear();
  corner_ = 0;
  complete_ = false;
}

// Stops at the last corner, which keeps corner_ a valid index while a path exists.
void NavMeshAgent::AdvanceCorner() {
  while (corner_ + 1 < corners_.size() && Across(nextPosition_, corners_[corner_]) < kCornerReach) ++corner_;
}

void NavMeshAgent::SetNextPosition(const Vector3& p) {
  Vector3 moved;
  // Off the mesh, p is taken as given.
  nextPosition_ = NavMesh::MoveAlongSurface(nextPosition_, p, moved) ? moved : p;
  AdvanceCorner();
}

bool NavMeshAgent::Warp(const Vector3& p) {
  nextPosition_ = p;
  ResetPath();
  if (updatePosition) GetTransform().SetPosition(p);
  return true;
}

float NavMeshAgent::RemainingDistance() const {
  if (corners_.empty()) return 0;
  // With 2 to the current corner and later legs of 3 and 4, the total is 9.
  float total = Across(nextPosition_, corners_[corner_]);
  for (std::size_t i = corner_ + 1; i < corners_.size(); ++i) total += Across(corners_[i - 1], corners_[i]);
  return total;
}

Vector3 NavMeshAgent::DesiredVelocity() const {
  if (corners_.empty() || RemainingDistance() <= stoppingDistance) return Vector3::Zero();
  const Vector3& aim = corners_[corner_];
  const Vector3 flat(aim.x - nextPosition_.x, 0, aim.z - nextPosition_.z);
  const float length = flat.Magnitude();
  if (length < 1e-5f) return Vector3::Zero();
  return flat / length * speed;
}

void NavMeshAgent::OnUpdate() {
  if (!updatePosition || corners_.empty()) return;
  const Vector3 velocity = DesiredVelocity();
  if (velocity == Vector3::Zero()) return;
  const float step = speed * Time::DeltaTime();
  const Vector3& aim = corners_[corner_];
  const Vector3 flat(aim.x - nextPosition_.x, 0, aim.z - nextPosition_.z);
  // Lands on a corner closer than one step instead of overshooting: at speed 5 and 0.1 s the step
  // is 0.5.
  const Vector3 next = flat.Magnitude() <= step ? Vector3(aim.x, nextPosition_.y, aim.z) : nextPosition_ + velocity.Normalized() * step;
  SetNextPosition(next);
  Transform& t = GetTransform();
  t.SetPosition(nextPosition_);
  if (updateRotation) t.SetForward(velocity.Normalized());
}

}  // namespace engine
