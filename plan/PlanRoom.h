#pragma once
// PlanRoom: a room of a floor, bounded by a closed loop of walls. This version keeps the floor,
// the walls and the name, registers itself with both and tells the floor when its data changes;
// its floor outline and meshes come with room detection. Held by its floor through a shared
// pointer; walls list it while it lives.

#include <memory>
#include <string>
#include <vector>

#include "plan/PlanArea.h"

namespace DuduverudIzeriv {

class PlanRoom : public std::enable_shared_from_this<PlanRoom> {
 public:
  using WallPtr = std::shared_ptr<PlanArea::Wall>;

  virtual ~PlanRoom() = default;

  // A room of `walls` on the floor: the walls and the floor list it, and its floor is rebuilt.
  static std::shared_ptr<PlanRoom> InstantiateRoom(const std::shared_ptr<PlanArea::PlanFloor>& floor,
                                                   const std::vector<WallPtr>& walls);
  // Registers a room made by the caller, as InstantiateRoom does.
  static void Register(const std::shared_ptr<PlanRoom>& room, const std::shared_ptr<PlanArea::PlanFloor>& floor,
                       const std::vector<WallPtr>& walls);

  std::shared_ptr<PlanArea::PlanFloor> ParentFloor() const { return parentFloor_.lock(); }
  std::vector<WallPtr> Walls() const;
  bool Disposed() const { return disposed_; }
  const std::string& Name() const { return name_; }
  // Queues the room-modified event of the next rebuild step when the name changes.
  void SetRoomName(const std::string& name);

  // Rebuilds the room's floor from its walls.
  virtual void UpdateFloor() {}
  // Leaves its walls and its floor; idempotent.
  void Destroy();

 private:
  std::weak_ptr<PlanArea::PlanFloor> parentFloor_;
  std::vector<std::weak_ptr<PlanArea::Wall>> walls_;
  std::string name_;
  bool disposed_ = false;
};

}  // namespace DuduverudIzeriv
