#pragma once
// Collider: base of the shapes that physics queries see. A collider counts while it is enabled
// and its object is active; queries read the transforms as they are at the call, so moves,
// scale and activation changes made earlier in the same frame are seen. No lifecycle steps.
// Touching within 0.00001 is not overlap.

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger) { trigger_ = trigger; }
  // World axis-aligned box of the shape.
  virtual Bounds GetBounds() const = 0;
  // This collider alone, enabled or not; rays starting inside a solid shape do not hit it.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  // The point of the shape nearest to `point` (the point itself when inside a solid shape).
  virtual Vector3 ClosestPoint(const Vector3& point) const = 0;
  // The body this collider belongs to: a Rigidbody on its object or the nearest ancestor with
  // one; null when there is none.
  Rigidbody* AttachedRigidbody() const;

  // Every collider that exists (of any state), in no particular order. For the physics queries.
  static const std::vector<Collider*>& All();

  /* SHAPE TESTS (world space) */
  virtual bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
  virtual bool OverlapsBox(const detail::Box& box) const = 0;
  virtual bool OverlapsSphere(const Vector3& center, float radius) const = 0;
  virtual detail::Sweep SweepBox(const detail::Box& box, const Vector3& direction, float maxDistance) const = 0;

 protected:
  Collider();
  Collider(const Collider& other);

 private:
  void Register();
  bool trigger_ = false;
  std::size_t registryIndex_ = 0;
};

}  // namespace engine
