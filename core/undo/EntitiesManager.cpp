/*
 * Ties live objects to GUIDs and tells listeners when they are registered, removed or modified.
 * Registration stores the entity before raising its event, and removal erases it first, so
 * handlers see the registry already updated. The first modification in a frame raises the start
 * event and caches the entity; OnUpdate later raises the end event for cached entities that still
 * exist. The table and events are static, while the frame's cache belongs to the singleton
 * instance. An exception from a handler is logged and does not undo the change.
 */
#include "core/undo/EntitiesManager.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace DuduverudIzeriv {

namespace {

// Every event starts with a handler that does nothing, so raising one never finds it empty.
EntitiesManager::RegisteredEvent MakeRegisteredEvent() {
  EntitiesManager::RegisteredEvent e;
  e.Add([](const engine::Guid&, engine::Object*, bool) {});
  return e;
}

EntitiesManager::EntityEvent MakeEntityEvent() {
  EntitiesManager::EntityEvent e;
  e.Add([](const engine::Guid&, engine::Object*) {});
  return e;
}

// As a handle's Exists(), without making (and counting) one.
bool IsAlive(engine::Object* entity) { return entity && engine::Object::Find(entity->GetId()) == entity; }

}  // namespace

// Built during static initialisation, whose order between source files is not fixed, so handlers
// must not be added from another file's static initialiser.
EntitiesManager::RegisteredEvent EntitiesManager::onEntityRegistered = MakeRegisteredEvent();
EntitiesManager::EntityEvent EntitiesManager::onEntityRemoved = MakeEntityEvent();
EntitiesManager::EntityEvent EntitiesManager::onEntityStartModifyInFrame = MakeEntityEvent();
EntitiesManager::EntityEvent EntitiesManager::onEntityEndModifyInFrame = MakeEntityEvent();

bool EntitiesManager::TryParseGuid(std::string_view text, engine::Guid& id) {
  id = engine::Guid::Empty();
  if (text.empty()) return false;
  try {
    id = engine::Guid::Parse(text);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    id = engine::Guid::Empty();
    return false;
  }
}

bool EntitiesManager::ContainsID(const engine::Guid& id) { return s_entities.Contains(id); }

bool EntitiesManager::ContainsID(std::string_view text) {
  engine::Guid id;
  return TryParseGuid(text, id) && ContainsID(id);
}

// Not the opposite of ContainsID: text that does not parse gives false from both.
bool EntitiesManager::IsCorrectAndFreeID(std::string_view text) {
  engine::Guid id;
  return TryParseGuid(text, id) && !ContainsID(id);
}

engine::Handle<engine::Object> EntitiesManager::GetObject(const engine::Guid& id) {
  const engine::Handle<engine::Object>* entity = s_entities.Find(id);
  // The handle is copied out because the table's own pointer lasts only until the next insert or
  // erase.
  return entity ? *entity : engine::Handle<engine::Object>();
}

engine::Handle<engine::Object> EntitiesManager::GetObject(std::string_view text) {
  engine::Guid id;
  if (!TryParseGuid(text, id)) return {};
  return GetObject(id);
}

bool EntitiesManager::TryRegisterObject(engine::Object* entity, engine::Guid& id) {
  id = engine::Guid::Empty();
  if (!IsAlive(entity)) return false;
  constexpr int kAttempts = 10;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const engine::Guid candidate = engine::Guid::NewGuid();
    // A taken id leaves the table unchanged, so the loop can simply draw another. Success on the
    // third draw has attempt = 2, which is logged as two collisions.
    if (!s_entities.TryInsert(candidate, entity)) continue;
    id = candidate;
    if (attempt != 0) engine::Log::Error("Guid collisions count " + std::to_string(attempt));
    InvokeRegisterEvent(id, entity, false);
    return true;
  }
  engine::Log::Error("Fail to create unique Guid for object " + engine::TypeRegistry::Global().FullName(typeid(*entity)));
  return false;
}

// The id handed back can differ from the one in the text, so callers must keep `id` and not the
// text.
bool EntitiesManager::TryParseGuidAndRegisterObject(std::string_view text, engine::Object* entity, engine::Guid& id) {
  if (!IsAlive(entity)) {
    id = engine::Guid::Empty();
    return false;
  }
  engine::Guid parsed;
  // The table refuses an empty id; testing for it here avoids reporting it as already existing and
  // goes straight to a fresh one.
  if (TryParseGuid(text, parsed) && !parsed.IsEmpty()) {
    if (!s_entities.TryInsert(parsed, entity)) {
      engine::Log::Error("Parsed Guid already exist, try to register new Guid");
    } else {
      id = parsed;
      InvokeRegisterEvent(id, entity, true);
      return true;
    }
  }
  return TryRegisterObject(entity, id);
}

bool EntitiesManager::RemoveObject(const engine::Guid& id) {
  engine::Handle<engine::Object> entity;
  if (!s_entities.Erase(id, entity)) return false;
  // An entity removed from its own destruction step is marked destroyed but still in memory;
  // it counts as present so that listeners can still snapshot it.
  engine::Object* present = entity.IsNull() ? nullptr : engine::detail::LookupObject(entity.Id());
  if (!present) {
    engine::Log::Error("Remove null Entity");
    // Still true, because the entry did leave the table, but no removal event is raised.
    return true;
  }
  try {
    onEntityRemoved.Invoke(id, present);
  } catch (...) {
    engine::Log::Exception(std::current_exception(), "EntitiesManager.RemoveObject");
  }
  return true;
}

// Does nothing and returns false when no instance can be had.
bool EntitiesManager::TryStartModify(const engine::Guid& id, engine::Object* entity) {
  EntitiesManager* manager = Instance();
  return manager && manager->TryStartModifyEntity(id, entity);
}

bool EntitiesManager::TryStartModifyEntity(const engine::Guid& id, engine::Object* entity) {
  if (!IsEnabled() || !IsAlive(entity) || id.IsEmpty() || inFrameIds_.count(id) != 0) return false;
  // Recorded before the event is raised, so a handler that announces the same entity again gets
  // false instead of recursing.
  inFrameIds_.insert(id);
  m_inFrameModifyCache.emplace_back(id, engine::Handle<engine::Object>(entity));
  try {
    onEntityStartModifyInFrame.Invoke(id, entity);
  } catch (...) {
    engine::Log::Exception(std::current_exception(), GetSceneObject().GetName());
  }
  return true;
}

// True only for the first request since the last update; later ones join the pending request.
bool EntitiesManager::UnloadAssetsInNextFrame() {
  if (s_bUnloadAssets) return false;
  s_bUnloadAssets = true;
  return true;
}

void EntitiesManager::InvokeRegisterEvent(const engine::Guid& id, engine::Object* entity, bool isRegen) {
  try {
    onEntityRegistered.Invoke(id, entity, isRegen);
  } catch (...) {
    engine::Log::Exception(std::current_exception(), "EntitiesManager.InvokeRegisterEvent");
  }
}

void EntitiesManager::OnUpdate() {
  // Handlers may announce again; they then belong to the next frame.
  auto announced = std::move(m_inFrameModifyCache);
  // A moved-from vector has unspecified contents, so it is cleared explicitly. The ids go too
  // before any handler runs, or a new announcement from a handler would be refused.
  m_inFrameModifyCache.clear();
  inFrameIds_.clear();
  for (const auto& [id, entity] : announced) {
    // An entity destroyed since its announcement gets no end event, so listeners cannot count on
    // every start being paired with an end.
    if (!entity.Exists()) continue;
    // Caught per entity, so one failing handler does not cost the remaining entities their end
    // event.
    try {
      onEntityEndModifyInFrame.Invoke(id, entity.Get());
    } catch (...) {
      engine::Log::Exception(std::current_exception(), GetSceneObject().GetName());
    }
  }
  // The engine has no asset store yet whose unused entries could be released; the request is
  // answered (cleared) once per frame.
  s_bUnloadAssets = false;
}

std::string EntitiesExtensions::ToStringN(const engine::Guid& id) { return id.IsEmpty() ? std::string() : id.ToStringN(); }

}  // namespace DuduverudIzeriv
