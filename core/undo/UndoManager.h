#pragma once
// UndoManager: the snapshot undo. While an undo point is open it keeps a snapshot of every
// entity that the registry reports as created, removed or about to change; undoing a point
// restores them, redoing restores the snapshots taken just before the undo. Recording with input
// is off unless m_bAutoRecordOnInput is set. Lifecycle: OnCreate takes the fabric source the plan
// handed (IEntityFabric) and subscribes to the registry; OnUpdate opens and closes points with input; OnDestroy unsubscribes.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "core/undo/ISerializableEntity.h"
#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

// IEntityFabric: what recreates deleted entities for the snapshot undo. The plan manager
// implements it and hands a finder (Provider) in its creation step.
class IEntityFabric {
 public:
  virtual ~IEntityFabric() = default;
  // The fabric in force (the plan area), or null.
  virtual engine::Object* EntityFabric() const = 0;
};

enum class EntityActionType : std::int32_t { None = 0, Created = 1, Removed = 2, Changed = 3 };

// Calls into entities and snapshots whose failures are logged and never escape.
class UndoExtensions {
 public:
  static std::shared_ptr<IEntityData> TrySerializeEntity(ISerializableEntity* entity);
  static void TryDeserializeEntity(ISerializableEntity* entity, const std::shared_ptr<IEntityData>& data);
  static bool TryDestroyObject(ISerializableEntity* entity);
  static ISerializableEntity* TryCreateAndDeserialize(const std::shared_ptr<IEntityData>& data, engine::Object* fabric);
};

class UndoManager : public MonoSingleton<UndoManager> {
 public:
  struct EntityUndoRecord {
    engine::Guid m_entityId;
    EntityActionType m_action = EntityActionType::None;
    std::shared_ptr<IEntityData> m_serializedData;

    void DoUndo(engine::Object* fabric) const;
    bool TryMakeRedoRecord(EntityUndoRecord& redo) const;
  };

  class UndoPoint {
   public:
    // At most one record per entity; see the rules in the implementation.
    bool TryAddUndoRecord(const engine::Guid& id, engine::Object* entity, EntityActionType action);
    // Breaks an open point of the manager, builds the redo records once, applies the undo records.
    void Undo();
    void Redo();
    bool TryRecordRedo();
    static void UndoRecords(const std::vector<EntityUndoRecord>& records);

    std::size_t RecordsCount() const { return m_undoRecordsMap.size(); }
    // Undo records in insertion order.
    const std::vector<EntityUndoRecord>& UndoRecordsList() const { return m_undoRecordsMap; }
    const std::optional<std::vector<EntityUndoRecord>>& RedoRecords() const { return m_redoRecords; }

   private:
    const EntityUndoRecord* Find(const engine::Guid& id) const;
    std::vector<EntityUndoRecord> m_undoRecordsMap;  // insertion order; one per id
    std::optional<std::vector<EntityUndoRecord>> m_redoRecords;
  };

  int m_iMaxUndoSize = 255;
  // The fabric source (an IEntityFabric component); taken from the plan at the creation step when not set.
  engine::Handle<engine::Component> m_planManager;
  bool m_bAutoRecordOnInput = false;

  bool IsRecording() const { return static_cast<bool>(m_currentUndoPoint); }
  // Null (and an error logged) when a point is already open.
  UndoPoint* StartRecord();
  bool StopRecord();
  bool BreakRecord();
  void Undo();
  void Redo();

  std::size_t UndoCount() const { return m_undoStack.size(); }
  std::size_t RedoCount() const { return m_redoStack.size(); }
  // The newest closed point, or null.
  const UndoPoint* LastUndoPoint() const { return m_undoStack.empty() ? nullptr : m_undoStack.back().get(); }
  const UndoPoint* CurrentUndoPoint() const { return m_currentUndoPoint.get(); }
  // The fabric of the fabric source (the plan area of the plan manager), or null.
  engine::Object* Fabric() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnEntityStartModify(const engine::Guid& id, engine::Object* entity);
  void OnEntityRegistered(const engine::Guid& id, engine::Object* entity, bool isRegen);
  void OnEntityRemoved(const engine::Guid& id, engine::Object* entity);

  // Oldest first; when full the oldest point gives way.
  std::deque<std::shared_ptr<UndoPoint>> m_undoStack;
  std::vector<std::shared_ptr<UndoPoint>> m_redoStack;
  std::shared_ptr<UndoPoint> m_currentUndoPoint;
  engine::Subscription modifySubscription_, registerSubscription_, removeSubscription_;
};

}  // namespace DuduverudIzeriv
