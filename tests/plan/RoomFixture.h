#pragma once
// RoomFixture: the plan fixture with helpers for room detection: joining two nodes by a wall the
// way the editor does (a new wall whose end is dropped onto the node) and reading rooms back.

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "plan/PlanRoom.h"
#include "tests/plan/PlanFixture.h"

namespace plan_testing {

using RoomPtr = std::shared_ptr<PlanRoom>;

class RoomFixture : public PlanFixture {
 protected:
  // A wall from a to b; `a` survives as the wall's first node, `b` as its second.
  WallPtr Connect(const NodePtr& a, const NodePtr& b) {
    WallPtr w = a->ExpandWall(b->position);
    b->MergeWithNode(w->N2());
    return w;
  }
  static std::set<const Wall*> WallsOf(const RoomPtr& room) {
    std::set<const Wall*> out;
    for (const auto& w : room->Walls()) out.insert(w.get());
    return out;
  }
  static std::set<const Wall*> SetOf(const std::vector<WallPtr>& walls) {
    std::set<const Wall*> out;
    for (const auto& w : walls) out.insert(w.get());
    return out;
  }
  // The floor's room whose walls are exactly `walls`, or null.
  RoomPtr RoomWith(const std::vector<WallPtr>& walls) const {
    const auto wanted = SetOf(walls);
    for (const auto& room : floor->Rooms())
      if (WallsOf(room) == wanted) return room;
    return nullptr;
  }
  static NodePtr NodeAt(const std::vector<WallPtr>& walls, const Vector2& p) {
    for (const auto& w : walls)
      for (const auto& n : {w->N1(), w->N2()})
        if ((n->position - p).SqrMagnitude() < 1e-10f) return n;
    return nullptr;
  }
};

}  // namespace plan_testing
