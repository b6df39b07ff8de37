/*
 * Groups entity changes into undo points and replays them in either direction. Registry events
 * reach the three handlers, which add records to the open point; StopRecord moves a point with
 * records to the undo stack. Undo and Redo then pass the same point between the two stacks, and
 * the point applies its undo or redo list record by record. Records refer to entities by id, so
 * each replay looks up the current instance.
 */
#include "core/undo/UndoManager.h"

#include <exception>
#include <string>

#include "core/undo/EntitiesManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "core/base/Provider.h"

namespace DuduverudIzeriv {

namespace {

// Present in memory: also true for an entity reported from its own destruction step.
ISerializableEntity* PresentEntity(engine::Object* entity) {
  if (!entity || !engine::detail::LookupObject(entity->GetId())) return nullptr;
  // A cross-cast between unrelated bases: an object that is no ISerializableEntity gives null, and
  // the callers then leave it unrecorded.
  return dynamic_cast<ISerializableEntity*>(entity);
}

// Call it only from inside a catch block, since std::current_exception is null when no exception
// is being handled.
void LogFailure(const char* where) { engine::Log::Exception(std::current_exception(), where); }

}  // namespace

/* EXTENSIONS */

std::shared_ptr<IEntityData> UndoExtensions::TrySerializeEntity(ISerializableEntity* entity) {
  if (!entity) return nullptr;
  try {
    return entity->ESerialize();
  } catch (...) {
    LogFailure("UndoExtensions.TrySerializeEntity");
    return nullptr;
  }
}

void UndoExtensions::TryDeserializeEntity(ISerializableEntity* entity, const std::shared_ptr<IEntityData>& data) {
  if (!entity) return;
  try {
    entity->EDeserialize(data);
  } catch (...) {
    LogFailure("UndoExtensions.TryDeserializeEntity");
  }
}

bool UndoExtensions::TryDestroyObject(ISerializableEntity* entity) {
  if (!entity) return false;
  try {
    return entity->DestroyObject();
  } catch (...) {
    LogFailure("UndoExtensions.TryDestroyObject");
    return false;
  }
}

ISerializableEntity* UndoExtensions::TryCreateAndDeserialize(const std::shared_ptr<IEntityData>& data,
                                                             engine::Object* fabric) {
  if (!data) return nullptr;
  try {
    return data->CreateAndDeserialize(fabric);
  } catch (...) {
    LogFailure("UndoExtensions.TryCreateAndDeserialize");
    return nullptr;
  }
}

/* RECORDS */

void UndoManager::EntityUndoRecord::DoUndo(engine::Object* fabric) const {
  // Looked up at replay time and possibly null: the entity may have been destroyed or re-created
  // since the record was made.
  auto* entity = EntitiesManager::GetObject<ISerializableEntity>(m_entityId);
  switch (m_action) {
    case EntityActionType::Created:
      UndoExtensions::TryDestroyObject(entity);
      break;
    case EntityActionType::Removed:
    case EntityActionType::Changed:
      // One branch serves both actions. A Changed record whose entity has since been removed
      // therefore re-creates it with its earlier state, which is why a later removal needs no
      // record of its own.
      if (entity)
        UndoExtensions::TryDeserializeEntity(entity, m_serializedData);
      else if (fabric)
        UndoExtensions::TryCreateAndDeserialize(m_serializedData, fabric);
      break;
    case EntityActionType::None:
      break;
  }
}

// Builds the opposite of this record from the present state, so it must run before DoUndo alters
// the entity. The output is overwritten even when the answer is false.
bool UndoManager::EntityUndoRecord::TryMakeRedoRecord(EntityUndoRecord& redo) const {
  auto* entity = EntitiesManager::GetObject<ISerializableEntity>(m_entityId);
  redo = EntityUndoRecord{m_entityId, EntityActionType::None, nullptr};
  switch (m_action) {
    case EntityActionType::Changed:
      if (!entity) return false;
      redo.m_action = EntityActionType::Changed;
      redo.m_serializedData = UndoExtensions::TrySerializeEntity(entity);
      return true;
    // Redoing a removal means destroying the entity that undo brought back. DoUndo reads no
    // snapshot for Created, so the old one is simply carried along.
    case EntityActionType::Removed:
      redo.m_action = EntityActionType::Created;
      redo.m_serializedData = m_serializedData;
      return true;
    case EntityActionType::Created:
      if (!entity) return false;
      redo.m_action = EntityActionType::Removed;
      // Taken while the entity still exists: undo is about to destroy it, and redo can re-create
      // it only from this snapshot.
      redo.m_serializedData = UndoExtensions::TrySerializeEntity(entity);
      return true;
    case EntityActionType::None:
      return false;
  }
  return false;
}

/* POINT */

const UndoManager::EntityUndoRecord* UndoManager::UndoPoint::Find(const engine::Guid& id) const {
  for (const auto& record : m_undoRecordsMap)
    if (record.m_entityId == id) return &record;
  return nullptr;
}

// The first record of an entity wins, because it holds the state from before the point's later
// changes. Changed followed by Changed or Removed keeps the first snapshot; Created followed by
// Changed stays Created, so undo just destroys the entity.
bool UndoManager::UndoPoint::TryAddUndoRecord(const engine::Guid& id, engine::Object* object, EntityActionType action) {
  ISerializableEntity* entity = PresentEntity(object);
  if (!entity) return false;
  const EntityUndoRecord* existing = Find(id);
  // A place equal to the size means append; a smaller one replaces the Created record found there.
  std::size_t place = m_undoRecordsMap.size();
  if (action == EntityActionType::Removed) {
    // A created-then-removed entity keeps only its removal; a changed one keeps its earlier state.
    if (existing && existing->m_action != EntityActionType::Created) return false;
    if (existing) place = static_cast<std::size_t>(existing - m_undoRecordsMap.data());
  } else if (existing) {
    return false;
  }
  std::shared_ptr<IEntityData> snapshot = UndoExtensions::TrySerializeEntity(entity);
  // When the snapshot fails nothing is stored, and a Created record that was to be replaced stays
  // as it was.
  if (!snapshot) return false;
  EntityUndoRecord record{id, action, std::move(snapshot)};
  if (place < m_undoRecordsMap.size())
    m_undoRecordsMap[place] = std::move(record);
  else
    m_undoRecordsMap.push_back(std::move(record));
  return true;
}

// The open point is dropped first because restoring entities may raise registry events, which the
// handlers would otherwise record as new changes. Whatever that point had collected is lost.
void UndoManager::UndoPoint::Undo() {
  UndoManager* manager = UndoManager::Instance();
  if (manager && manager->IsRecording()) {
    manager->BreakRecord();
    engine::Log::Error("Last Undo Point Is Break Cause UndoPoint.Undo() Calling");
  }
  // Must come before UndoRecords, which overwrites the state that redo has to bring back.
  TryRecordRedo();
  UndoRecords(m_undoRecordsMap);
}

void UndoManager::UndoPoint::Redo() {
  if (m_redoRecords) UndoRecords(*m_redoRecords);
}

bool UndoManager::UndoPoint::TryRecordRedo() {
  // Later undos of the same point keep the first redo list. Even an empty list counts as built.
  if (m_redoRecords) return false;
  std::vector<EntityUndoRecord> redo;
  for (const auto& record : m_undoRecordsMap) {
    EntityUndoRecord made;
    if (record.TryMakeRedoRecord(made)) redo.push_back(std::move(made));
  }
  m_redoRecords = std::move(redo);
  return true;
}

// The fabric is fetched once for the whole pass. A point's lists hold at most one record per id,
// so no entity is restored twice in a pass.
void UndoManager::UndoPoint::UndoRecords(const std::vector<EntityUndoRecord>& records) {
  UndoManager* manager = UndoManager::Instance();
  engine::Object* fabric = manager ? manager->Fabric() : nullptr;
  for (const auto& record : records) record.DoUndo(fabric);
}

/* MANAGER */

engine::Object* UndoManager::Fabric() const {
  // Without a fabric, entities still present can be restored, but missing ones are not re-created.
  const auto* source = dynamic_cast<const IEntityFabric*>(m_planManager.Get());
  return source ? source->EntityFabric() : nullptr;
}

// The manager keeps ownership of the returned point, so callers should not hold the pointer beyond
// StopRecord or BreakRecord.
UndoManager::UndoPoint* UndoManager::StartRecord() {
  if (m_currentUndoPoint) {
    engine::Log::Error("You try started New Undo Record, before old record was stoped");
    return nullptr;
  }
  m_currentUndoPoint = std::make_shared<UndoPoint>();
  return m_currentUndoPoint.get();
}

// An empty point touches neither stack, so a recording without changes leaves the redo history
// usable. The answer tells whether a point was open, not whether anything was stored.
bool UndoManager::StopRecord() {
  if (!m_currentUndoPoint) return false;
  const std::size_t count = m_currentUndoPoint->RecordsCount();
  if (count > 0) {
    // With the limit at 255, the 256th point pushes out the oldest. A negative limit keeps
    // everything, and 0 keeps nothing.
    m_undoStack.push_back(m_currentUndoPoint);
    while (m_iMaxUndoSize >= 0 && m_undoStack.size() > static_cast<std::size_t>(m_iMaxUndoSize)) m_undoStack.pop_front();
    // The undone points hold snapshots from before this new change, so redoing them would
    // overwrite it.
    m_redoStack.clear();
  }
  engine::Log::Error("Last Undo Records " + std::to_string(count));
  m_currentUndoPoint.reset();
  return true;
}

bool UndoManager::BreakRecord() {
  if (!m_currentUndoPoint) return false;
  m_currentUndoPoint.reset();
  return true;
}

void UndoManager::Undo() {
  if (m_undoStack.empty()) return;
  // This copy keeps the point alive once it has left the stack.
  std::shared_ptr<UndoPoint> point = m_undoStack.back();
  m_undoStack.pop_back();
  try {
    point->Undo();
  } catch (...) {
    LogFailure("UndoManager.Undo");
  }
  // Reached after a failure too, so the point stays available for redo.
  m_redoStack.push_back(std::move(point));
}

void UndoManager::Redo() {
  if (m_redoStack.empty()) return;
  std::shared_ptr<UndoPoint> point = m_redoStack.back();
  m_redoStack.pop_back();
  try {
    point->Redo();
  } catch (...) {
    LogFailure("UndoManager.Redo");
  }
  // Returns with its original undo records, ready to be undone again.
  m_undoStack.push_back(std::move(point));
  while (m_iMaxUndoSize >= 0 && m_undoStack.size() > static_cast<std::size_t>(m_iMaxUndoSize)) m_undoStack.pop_front();
}

void UndoManager::OnCreate() {
  MonoSingleton::OnCreate();
  // A source assigned beforehand takes precedence. If the Provider has none yet, the handle stays
  // empty and Fabric answers null.
  if (!m_planManager.Exists())
    if (IEntityFabric* source = Provider<IEntityFabric>::Get()) m_planManager = dynamic_cast<engine::Component*>(source);
  modifySubscription_ = EntitiesManager::onEntityStartModifyInFrame.Subscribe(
      EntitiesManager::EntityEvent::Handler(this, &UndoManager::OnEntityStartModify));
  registerSubscription_ = EntitiesManager::onEntityRegistered.Subscribe(
      EntitiesManager::RegisteredEvent::Handler(this, &UndoManager::OnEntityRegistered));
  removeSubscription_ = EntitiesManager::onEntityRemoved.Subscribe(
      EntitiesManager::EntityEvent::Handler(this, &UndoManager::OnEntityRemoved));
}

void UndoManager::OnDestroy() {
  // The handlers are bound to this object, so they must be detached before it goes away.
  modifySubscription_.Reset();
  registerSubscription_.Reset();
  removeSubscription_.Reset();
}

void UndoManager::OnUpdate() {
  // With automatic recording a point spans one whole press: it opens in the first update with
  // input and closes in the first without.
  if (!m_bAutoRecordOnInput) return;
  const bool input = engine::Input::AnyKey() || engine::Input::TouchCount() > 0;
  if (input && !IsRecording())
    StartRecord();
  else if (!input && IsRecording())
    StopRecord();
}

// The snapshot is taken inside this call, so the registry must raise the event before the entity
// changes.
void UndoManager::OnEntityStartModify(const engine::Guid& id, engine::Object* entity) {
  if (m_currentUndoPoint) m_currentUndoPoint->TryAddUndoRecord(id, entity, EntityActionType::Changed);
}

void UndoManager::OnEntityRegistered(const engine::Guid& id, engine::Object* entity, bool /*isRegen*/) {
  if (m_currentUndoPoint) m_currentUndoPoint->TryAddUndoRecord(id, entity, EntityActionType::Created);
}

void UndoManager::OnEntityRemoved(const engine::Guid& id, engine::Object* entity) {
  if (m_currentUndoPoint) m_currentUndoPoint->TryAddUndoRecord(id, entity, EntityActionType::Removed);
}

}  // namespace DuduverudIzeriv
