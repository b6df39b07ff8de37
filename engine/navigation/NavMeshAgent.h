#pragma once
// NavMeshAgent: steers along the walking meshes of the world (NavMesh). Setting a destination
// finds the walk from the agent's position at once (so a path is never pending); the agent then
// aims at the walk's next corner. With updatePosition on, it moves its own transform at `speed`;
// with it off, the owner moves and tells the agent where it is through SetNextPosition, reading
// the wanted velocity back. Lifecycle: OnCreate (position from the transform), OnUpdate (own
// moving when updatePosition).

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMeshAgent final : public Component {
 public:
  float stoppingDistance = 0;  // metres from the end at which the agent stops
  float radius = 0.5f;
  float height = 2.0f;
  float speed = 3.5f;          // metres per second
  bool updatePosition = true;
  bool updateRotation = true;

  const Vector3& GetDestination() const { return destination_; }
  // False (no path, the destination still stored) when no walk was found.
  bool SetDestination(const Vector3& target);
  bool PathPending() const { return false; }
  bool HasPath() const { return !corners_.empty(); }
  bool IsPathComplete() const { return complete_; }
  void ResetPath();
  const std::vector<Vector3>& Corners() const { return corners_; }

  const Vector3& GetNextPosition() const { return nextPosition_; }
  // The agent moves along the mesh from where it is towards the point (stopping at the mesh's
  // edge); off the mesh it takes the point itself.
  void SetNextPosition(const Vector3& p);
  // Puts the agent at the point at once and forgets the walk.
  bool Warp(const Vector3& p);

  // Towards the next corner at `speed`; zero without a walk or within stoppingDistance of its end.
  Vector3 DesiredVelocity() const;
  // Along the walk's remaining corners; 0 without a walk.
  float RemainingDistance() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void AdvanceCorner();

  Vector3 destination_;
  Vector3 nextPosition_;
  std::vector<Vector3> corners_;
  std::size_t corner_ = 0;
  bool complete_ = false;
};

}  // namespace engine
