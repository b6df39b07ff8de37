#pragma once
// EntitiesManager: the registry of saveable scene entities by GUID, and the class-wide events on
// registration, removal and the first change of an entity in a frame.
// Lifecycle: OnUpdate ends the frame's modifications and answers a pending asset-unload request.

#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/base/MonoSingletonAutoInstantiated.h"
#include "core/undo/EntityIdTable.h"
#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class EntitiesManager : public MonoSingletonAutoInstantiated<EntitiesManager> {
 public:
  using RegisteredEvent = engine::Event<const engine::Guid&, engine::Object*, bool>;
  using EntityEvent = engine::Event<const engine::Guid&, engine::Object*>;

  // (id, entity, isRegen): isRegen is true when the id came from a saved record.
  static RegisteredEvent onEntityRegistered;
  // Raised after the entity left the registry, while it is still in memory (also when called from
  // the entity's own destruction step).
  static EntityEvent onEntityRemoved;
  static EntityEvent onEntityStartModifyInFrame;
  static EntityEvent onEntityEndModifyInFrame;
  // A request to release unused assets at the next frame.
  static inline bool s_bUnloadAssets = false;

  // Empty text: false without a log line; text that does not parse: the parser's error is logged.
  static bool TryParseGuid(std::string_view text, engine::Guid& id);
  static bool ContainsID(const engine::Guid& id);
  static bool ContainsID(std::string_view text);
  static bool IsCorrectAndFreeID(std::string_view text);

  // The registered entity as a handle; it tests as not existing when the entity was destroyed
  // without being removed. Empty for an unknown id.
  static engine::Handle<engine::Object> GetObject(const engine::Guid& id);
  static engine::Handle<engine::Object> GetObject(std::string_view text);
  // The live entity when it is a T, else null. The pointer is good for the current call only.
  template <class T>
  static T* GetObject(const engine::Guid& id) {
    return dynamic_cast<T*>(GetObject(id).Get());
  }
  template <class T>
  static T* GetObject(std::string_view text) {
    return dynamic_cast<T*>(GetObject(text).Get());
  }

  // Registers a live entity under a fresh random id.
  static bool TryRegisterObject(engine::Object* entity, engine::Guid& id);
  // Registers under the id of `text` when it parses and is free, else under a fresh id.
  static bool TryParseGuidAndRegisterObject(std::string_view text, engine::Object* entity, engine::Guid& id);
  static bool RemoveObject(const engine::Guid& id);

  // Announces the entity's change through the registry instance (created when missing).
  static bool TryStartModify(const engine::Guid& id, engine::Object* entity);
  // True only for the first announcement of the entity in the current frame.
  bool TryStartModifyEntity(const engine::Guid& id, engine::Object* entity);

  static bool UnloadAssetsInNextFrame();
  // Raises onEntityRegistered; a handler failure is logged.
  static void InvokeRegisterEvent(const engine::Guid& id, engine::Object* entity, bool isRegen);

  static std::size_t RegisteredCount() { return s_entities.Size(); }
  // Room for `count` registered entities in all, ahead of a bulk registration (a project's open).
  static void ReserveIDs(std::size_t count) { s_entities.Reserve(count); }
  // Asks for the memory that registering or removing this id reads first; changes nothing. For
  // a bulk build or teardown, an object or two before it reaches the id.
  static void PrefetchID(const engine::Guid& id) { s_entities.Prefetch(id); }
  static void PrefetchID(std::string_view text) {
    engine::Guid id;
    if (TryParseGuid(text, id)) s_entities.Prefetch(id);
  }

 protected:
  void OnUpdate() override;

 private:
  static inline EntityIdTable s_entities;

  // Announced entities of the current frame, in announcement order.
  std::vector<std::pair<engine::Guid, engine::Handle<engine::Object>>> m_inFrameModifyCache;
  std::unordered_set<engine::Guid> inFrameIds_;
};

// Operations on entity ids.
class EntitiesExtensions {
 public:
  static bool IsEmpty(const engine::Guid& id) { return id.IsEmpty(); }
  // "" for the empty id, else the 32-digit form written into project records.
  static std::string ToStringN(const engine::Guid& id);
};

}  // namespace DuduverudIzeriv
