/*
 * Runs a component's enable and disable steps as its switch changes, and hands its tasks to the
 * current world's scheduler. CloneMap pairs original ids with their copies in a plain list.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

Component::Component() = default;
// A copy starts a fresh life: not attached, not created, not started.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_), cloner_(other.cloner_) {}
Component::~Component() = default;

// owner_ is dereferenced without a test here, so call these only once the component is attached,
// not from its own constructor.
Transform& Component::GetTransform() const { return owner_->GetTransform(); }
const std::string& Component::GetTag() const { return owner_->GetTag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->ActiveInHierarchy() && !IsDestroyed();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || IsDestroyed() || !created_ || !owner_->ActiveInHierarchy()) return;
  World& world = World::Current();
  // enabledCalled_ changes before the step runs, so the two steps stay paired on re-entry:
  // SetEnabled(false) inside OnEnable finds it true and runs OnDisable at once.
  if (enabled && !enabledCalled_) {
    enabledCalled_ = true;
    world.Guard(*this, "OnEnable", &Component::OnEnable);
    if (!started_) world.QueueStart(*this);
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    world.Guard(*this, "OnDisable", &Component::OnDisable);
  }
}

TaskHandle Component::StartTask(Task task) {
  // enabled_ is not asked, so a disabled component on an active object can still start tasks.
  if (!owner_ || IsDestroyed() || !owner_->ActiveInHierarchy()) {
    Log::Error("Task could not be started because the object " + (owner_ ? owner_->GetName() : std::string()) +
               " is inactive");
    return {};
  }
  return World::Current().Tasks().Start(*this, std::move(task));
}

void Component::StopTask(const TaskHandle& handle) { World::Current().Tasks().Stop(handle.Id()); }

void Component::StopAllTasks() { World::Current().Tasks().StopHostedBy(*this); }

std::string Component::GetTypeName() const { return TypeRegistry::Global().FullName(typeid(*this)); }

void CloneMap::Add(ObjectId original, Object* copy) { pairs_.emplace_back(original, copy); }

// The first pair wins when an id was added twice; null makes Remap keep the original handle.
Object* CloneMap::Lookup(ObjectId original) const {
  for (const auto& [id, copy] : pairs_)
    if (id == original) return copy;
  return nullptr;
}

}  // namespace engine
