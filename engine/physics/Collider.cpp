/*
 * Keeps a shared list of the existing colliders, which All hands to the physics queries. Both
 * constructors add the object and the destructor removes it through its stored index.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Allocated once and never freed, so colliders destroyed during program exit can still reach it.
std::vector<Collider*>& Registry() {
  static auto* all = new std::vector<Collider*>();
  return *all;
}
}  // namespace

Transform* RaycastHit::GetTransform() const {
  Collider* c = collider.Get();
  return c ? &c->GetTransform() : nullptr;
}

Collider::Collider() { Register(); }
Collider::Collider(const Collider& other) : Component(other), trigger_(other.trigger_) { Register(); }

void Collider::Register() {
  registryIndex_ = Registry().size();
  Registry().push_back(this);
}

Collider::~Collider() {
  auto& all = Registry();
  // Swap-remove keeps removal O(1); queries sort their results themselves.
  if (registryIndex_ < all.size() && all[registryIndex_] == this) {
    all[registryIndex_] = all.back();
    // The moved collider must learn its new slot; with a stale index its own destructor would fail
    // the check above and leave a dangling pointer in the list.
    all[registryIndex_]->registryIndex_ = registryIndex_;
    all.pop_back();
  }
}

const std::vector<Collider*>& Collider::All() { return Registry(); }

Rigidbody* Collider::AttachedRigidbody() const { return GetSceneObject().GetComponentInParent<Rigidbody>(true); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (IsDestroyed() || ray.direction.SqrMagnitude() == 0.0f) return false;
  return RaycastShape(ray, maxDistance, hit);
}

}  // namespace engine
