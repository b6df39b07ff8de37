/*
 * Places objects in a tree and works out their world pose lazily: setters store local values and
 * mark the transform and its descendants dirty, and getters rebuild the cached matrix and
 * rotation, ancestors first, when they are read. SetPosition and SetRotation convert into the
 * parent's space and end in the local setters, which refuse values that are not finite. SetParent
 * moves a transform between child lists and scene roots, carries the subtree's scene along,
 * restores the world placement if asked, and sends the notifications last.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/scene/detail/Notices.h"

namespace engine {

namespace {
// An axis scaled to 0 has no inverse; giving 0 keeps infinities and NaN from a zero divisor out of
// local values.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// A pose that is no number would spread through every child and every bounds; it is refused and
// the transform keeps its pose. The first refusals of a run are logged.
bool RefusedPose(bool finite, const Transform& t, const char* what) {
  if (finite) return false;
  constexpr int kLoggedRefusals = 50;
  static std::atomic<int> refusals{0};
  // fetch_add returns the count before this call, so n runs 0 to 49 for the logged refusals and
  // the one with n = 49 carries the closing remark. Position, rotation and scale share the count.
  const int n = refusals.fetch_add(1, std::memory_order_relaxed);
  if (n < kLoggedRefusals) {
    Log::Error(std::string("Transform of ") + t.GetSceneObject().GetName() + ": a " + what +
               " that is no finite number is refused" + (n + 1 == kLoggedRefusals ? " (further ones are not logged)" : ""));
  }
  return true;
}
}  // namespace

Transform::Transform() = default;
// Only the local placement is copied. Parent, children, slot and the watched flag start at their
// defaults, and dirty_ starts true, so the copy works out its own world pose at the first read.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}
Transform::~Transform() = default;

void Transform::MarkDirty() {
  // Counted before the early return, so a watched transform moved twice without a read in between
  // still counts twice.
  if (watched_) ++watchedVersion_;
  if (dirty_) return;  // descendants of a dirty transform are dirty already
  dirty_ = true;
  for (Transform* c : children_.Live()) c->MarkDirty();
}

// Cleans the ancestors before this transform, so a clean transform never has a dirty ancestor.
// MarkDirty relies on that when it stops at a transform that is already dirty.
void Transform::EnsureWorld() const {
  if (!dirty_) return;
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    parent_->EnsureWorld();
    localToWorld_ = parent_->localToWorld_ * local;
    // Rotation is kept apart from the matrix, so scale never enters it.
    worldRotation_ = parent_->worldRotation_ * localRotation_;
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

/* LOCAL */

void Transform::SetLocalPosition(const Vector3& position) {
  if (RefusedPose(Finite(position), *this, "position")) return;
  localPosition_ = position;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& rotation) {
  // Normalized before the check, so the value tested is exactly the one stored, and a rotation
  // that becomes non-finite by normalizing is refused too.
  const Quaternion normalized = Quaternion::Normalize(rotation);
  if (RefusedPose(Finite(normalized), *this, "rotation")) return;
  localRotation_ = normalized;
  MarkDirty();
}
void Transform::SetLocalScale(const Vector3& scale) {
  if (RefusedPose(Finite(scale), *this, "scale")) return;
  localScale_ = scale;
  MarkDirty();
}
Vector3 Transform::GetLocalEulerAngles() const { return localRotation_.EulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

/* WORLD */

Vector3 Transform::GetPosition() const {
  EnsureWorld();
  return localToWorld_.GetPosition();
}

void Transform::SetPosition(const Vector3& position) {
  // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = (14 -
  // 10) / 2 = 2.
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::GetRotation() const {
  EnsureWorld();
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
  // World rotation is parent * local, so the local one is inverse(parent) * world.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->GetRotation()) * rotation : rotation);
}

Vector3 Transform::GetEulerAngles() const { return GetRotation().EulerAngles(); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

// Multiplies the scales axis by axis up to the root, ignoring rotations: 2 above 3 gives 6. It
// reads no cache, so the cost grows with depth.
Vector3 Transform::GetLossyScale() const {
  if (!parent_) return localScale_;
  const Vector3 p = parent_->GetLossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::GetForward() const { return GetRotation() * Vector3::Forward(); }
Vector3 Transform::GetRight() const { return GetRotation() * Vector3::Right(); }
Vector3 Transform::GetUp() const { return GetRotation() * Vector3::Up(); }
void Transform::SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }
// The turn starts from the world axis, not from the current rotation, so any earlier roll is lost.
// SetUp does the same.
void Transform::SetRight(const Vector3& right) { SetRotation(Quaternion::FromToRotation(Vector3::Right(), right)); }
void Transform::SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), up)); }

// The reference is to the cache, which a later read overwrites after a move; copy the matrix to
// keep an old pose.
const Matrix4x4& Transform::GetLocalToWorldMatrix() const {
  EnsureWorld();
  return localToWorld_;
}
Matrix4x4 Transform::GetWorldToLocalMatrix() const { return GetLocalToWorldMatrix().Inverse(); }

/* MOVEMENT */

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  if (relativeTo == Space::World)
    SetPosition(GetPosition() + translation);
  else
    SetPosition(GetPosition() + TransformDirection(translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion q = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * GetRotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
  else
    SetRotation(Quaternion::AngleAxis(degrees, axis) * GetRotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion q = Quaternion::AngleAxis(degrees, axis);
  // The offset from the pivot is turned and added back: a pivot at x = 1 and a position at x = 3,
  // turned 180 degrees about Y, give 1 - 2 = -1. The object itself then turns by the same q, so it
  // keeps its side towards the pivot.
  SetPosition(point + q * (GetPosition() - point));
  SetRotation(q * GetRotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 dir = worldPosition - GetPosition();
  // Closer than about 0.00001 units there is no usable direction, and the rotation stays as it is.
  if (dir.SqrMagnitude() < 1e-10f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.GetPosition(), worldUp); }

/* CONVERSIONS */

Vector3 Transform::TransformPoint(const Vector3& point) const { return GetLocalToWorldMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  // Parent first, then this level's inverse TRS; exact without the matrix inverse.
  const Vector3 local = parent_ ? parent_->InverseTransformPoint(point) : point;
  // Undoes TRS in reverse order: position, then rotation, then scale.
  const Vector3 p = Quaternion::Inverse(localRotation_) * (local - localPosition_);
  return {SafeDiv(p.x, localScale_.x), SafeDiv(p.y, localScale_.y), SafeDiv(p.z, localScale_.z)};
}

Vector3 Transform::TransformDirection(const Vector3& direction) const { return GetRotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(GetRotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const { return GetLocalToWorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  // Goes through the parents as InverseTransformPoint does, but without subtracting positions, as
  // a vector has none.
  const Vector3 local = parent_ ? parent_->InverseTransformVector(vector) : vector;
  const Vector3 v = Quaternion::Inverse(localRotation_) * local;
  return {SafeDiv(v.x, localScale_.x), SafeDiv(v.y, localScale_.y), SafeDiv(v.z, localScale_.z)};
}

/* HIERARCHY */

void Transform::RemoveFromParentList() {
  if (parent_) {
    parent_->children_.Remove(this);
    ++parent_->childRemovalsAndMoves_;
  } else if (Scene* scene = GetSceneObject().GetScene()) {
    scene->roots_.Remove(this);
  }
}

void Transform::Notify(void (Component::*notification)()) {
  World* world = World::CurrentOrNull();
  if (!world) return;
  // Only the components whose type has a step of its own are called: most objects (a room under
  // its many pieces too) have none, and then nothing is done.
  // A component the world has not indexed hears everything.
  const unsigned bit = notification == &Component::OnTransformParentChanged     ? detail::kHearsParentChanged
                       : notification == &Component::OnTransformChildrenChanged ? detail::kHearsChildrenChanged
                                                                                 : 0;
  auto hears = [bit](const Component& c) {
    return bit == 0 || !c.bucket_ || !c.bucket_->phasesKnown || (c.bucket_->phases & bit) != 0;
  };
  const auto& components = GetSceneObject().Components();
  const std::size_t all = components.size();
  std::size_t count = 0;
  for (std::size_t i = 0; i < all; ++i)
    if (hears(*components[i])) ++count;
  if (count == 0) return;
  // Handles, as a notification may destroy components of the object; on the stack for the
  // usual few components.
  constexpr std::size_t kInline = 8;
  std::array<Handle<Component>, kInline> inlineTargets;
  std::vector<Handle<Component>> moreTargets;
  Handle<Component>* targets = inlineTargets.data();
  if (count > kInline) {
    moreTargets.resize(count);
    targets = moreTargets.data();
  }
  std::size_t n = 0;
  // The bound n < count keeps the second pass within the space sized by the first.
  for (std::size_t i = 0; i < all && n < count; ++i)
    if (hears(*components[i])) targets[n++] = components[i].get();
  for (std::size_t i = 0; i < n; ++i)
    if (Component* c = targets[i].Get()) world->Guard(*c, "hierarchy notification", notification);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would make the walks along parent_ endless, such as GetRoot and IsChildOf.
  if (parent == this || (parent && parent->IsChildOf(*this))) {
    Log::Error("Cannot make " + GetSceneObject().GetName() + " a child of itself or of its own descendant");
    return;
  }
  // Read while the old parent is still linked; after the relinking these would give the pose under
  // the new parent.
  const Vector3 worldPos = GetPosition();
  const Quaternion worldRot = GetRotation();
  const Vector3 worldScale = GetLossyScale();

  RemoveFromParentList();
  Transform* const oldParent = parent_;
  parent_ = parent;
  SceneObject& self = GetSceneObject();
  if (parent) {
    parent->children_.Add(this);
    Scene* scene = parent->GetSceneObject().GetScene();
    // Each object stores its own scene, so a change has to reach every descendant, and a move
    // within one scene can skip the walk.
    if (scene != self.scene_) {
      // The whole subtree moves to the parent's scene.
      std::vector<Transform*> stack{this};
      while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->GetSceneObject().scene_ = scene;
        for (Transform* c : t->children_.Live()) stack.push_back(c);
      }
    }
  } else if (Scene* scene = self.GetScene()) {
    // A detached object becomes a root of the scene it was already in.
    scene->roots_.Add(this);
  }

  // Needed even when the local values are kept, as the same local pose under another parent is
  // another world pose.
  MarkDirty();
  if (worldPositionStays) {
    if (parent) {
      localRotation_ = Quaternion::Normalize(Quaternion::Inverse(parent->GetRotation()) * worldRot);
      localPosition_ = parent->InverseTransformPoint(worldPos);
      const Vector3 ps = parent->GetLossyScale();
      // World scale 6 under a parent of scale 2 becomes local 3; a parent axis of 0 gives 0.
      localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    } else {
      localRotation_ = worldRot;
      localPosition_ = worldPos;
      localScale_ = worldScale;
    }
    MarkDirty();
  }
  // Code run by an earlier step may destroy any of the three, so each handle is resolved just
  // before its use. Notifications come last, when links, scene and placement are settled.
  const Handle<Transform> me(this), oldHandle(oldParent), newHandle(parent);
  self.UpdateActiveInHierarchy();
  if (Transform* t = me.Get()) t->Notify(&Component::OnTransformParentChanged);
  if (Transform* t = oldHandle.Get()) t->Notify(&Component::OnTransformChildrenChanged);
  if (Transform* t = newHandle.Get()) t->Notify(&Component::OnTransformChildrenChanged);
}

std::vector<SceneObject*> Scene::GetRootObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.Count());
  for (Transform* t : roots_.Live()) out.push_back(&t->GetSceneObject());
  return out;
}

Transform& Transform::GetRoot() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(std::size_t index) const { return children_.At(index); }

std::size_t Transform::GetSiblingIndex() const {
  if (parent_) return parent_->children_.IndexOf(this);
  if (Scene* scene = GetSceneObject().GetScene()) return scene->roots_.IndexOf(this);
  return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
  if (parent_) {
    const std::size_t before = parent_->children_.IndexOf(this);
    // The IndexOf call above gives the place before the move; slot_ holds the one after it, so a
    // move to the same place sends no notification. Reordering roots sends none either.
    parent_->children_.Move(this, index);
    ++parent_->childRemovalsAndMoves_;
    if (slot_ != before) parent_->Notify(&Component::OnTransformChildrenChanged);
  } else if (Scene* scene = GetSceneObject().GetScene()) {
    scene->roots_.Move(this, index);
  }
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

void Transform::DetachChildren() {
  // SetParent takes each child out of children_, so the loop walks a copy.
  const std::vector<Transform*> copy = children_.Live();
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

// Counts a transform as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

// For "a/b" the first pass takes child "a" and cuts the path to "b", the second finds "b" and
// stops. An empty path gives this transform. There is no backtracking: if the first "a" has no
// "b", the result is null even when a second "a" has one.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : current->children_.Live())
      if (c->GetSceneObject().GetName() == name) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(current);
}

}  // namespace engine
