/*
 * Wraps the owner's callbacks in handlers that first ask `alive`, and keeps those handlers so that
 * Unbind can remove the same ones. Restoring works with a plain room manager; clearing and saving
 * need a PlanManager.
 */
#include "views/metrics/PlanRecordHooks.h"

#include <utility>

#include "engine/scene/World.h"

namespace DuduverudIzeriv {

// Call Unbind before binding again: the fields hold only the latest handlers, so earlier ones
// could no longer be removed.
void PlanRecordHooks::Bind(std::function<bool()> alive, std::function<void(Serialization::PlanAreaData*)> restore,
                           std::function<void()> clear, std::function<void(Serialization::PlanAreaData&)> save) {
  RoomManager* rooms = engine::World::Current().FindObjectOfType<RoomManager>();
  if (!rooms) return;
  restoreHandler_ = engine::Delegate<void(RoomArea*, Serialization::RoomAreaData*)>(
      [alive, restore = std::move(restore)](RoomArea*, Serialization::RoomAreaData* data) {
        // The cast gives null for a record that is not a plan record, and `restore` must accept
        // that.
        if (alive()) restore(dynamic_cast<Serialization::PlanAreaData*>(data));
      });
  rooms->onDeserializeStart.Add(restoreHandler_);
  roomManager_ = rooms;
  if (auto* plan = dynamic_cast<PlanManager*>(rooms)) {
    areaHandler_ = engine::Delegate<void(PlanArea*)>([alive, clear = std::move(clear)](PlanArea* area) {
      // Only a null area clears; a change to another area is ignored.
      if (!area && alive()) clear();
    });
    plan->onAreaChanged.Add(areaHandler_);
    saveHandler_ = engine::Delegate<void(Serialization::PlanAreaData*)>(
        [alive, save = std::move(save)](Serialization::PlanAreaData* data) {
          if (data && alive()) save(*data);
        });
    plan->onSerializePlanRecord.Add(saveHandler_);
  }
}

void PlanRecordHooks::Unbind() {
  RoomManager* rooms = roomManager_.Get();
  if (!rooms) return;
  rooms->onDeserializeStart.Remove(restoreHandler_);
  if (auto* plan = dynamic_cast<PlanManager*>(rooms)) {
    plan->onAreaChanged.Remove(areaHandler_);
    plan->onSerializePlanRecord.Remove(saveHandler_);
  }
  roomManager_ = nullptr;
}

}  // namespace DuduverudIzeriv
