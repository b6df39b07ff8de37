#pragma once
// PlanRecordHooks: ties a plan-record part (measures, notes) to the room manager: restored when a
// project starts loading, cleared when the plan area goes away, written with the plan record.
// Hooks only when the scene has a room manager; Unbind removes every handler it added.

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "plan/PlanManager.h"
#include "plan/PlanSchemeData.h"
#include "scene/RoomManager.h"

namespace DuduverudIzeriv {

class PlanRecordHooks {
 public:
  // The callbacks run only while `alive` answers true (the owner still exists). `restore` gets
  // the plan record being read, or null for a room-only project.
  void Bind(std::function<bool()> alive, std::function<void(Serialization::PlanAreaData*)> restore,
            std::function<void()> clear, std::function<void(Serialization::PlanAreaData&)> save);
  void Unbind();

 private:
  engine::Handle<RoomManager> roomManager_;
  engine::Delegate<void(RoomArea*, Serialization::RoomAreaData*)> restoreHandler_;
  engine::Delegate<void(PlanArea*)> areaHandler_;
  engine::Delegate<void(Serialization::PlanAreaData*)> saveHandler_;
};

}  // namespace DuduverudIzeriv
