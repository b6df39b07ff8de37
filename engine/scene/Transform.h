#pragma once
// Transform: position, rotation and scale of a scene object relative to its parent, and the
// ordered list of its children. Every scene object has exactly one, as its first component.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/detail/SlotList.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
 public:
  Transform();
  Transform(const Transform& other);
  ~Transform() override;

  /* LOCAL PLACEMENT */
  const Vector3& GetLocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position);
  const Quaternion& GetLocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  const Vector3& GetLocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale);
  Vector3 GetLocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  /* WORLD PLACEMENT */
  Vector3 GetPosition() const;
  void SetPosition(const Vector3& position);
  Quaternion GetRotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 GetEulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  // The world scale, exact only without skew (rotated parents with non-uniform scale).
  Vector3 GetLossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 GetForward() const;
  Vector3 GetRight() const;
  Vector3 GetUp() const;
  void SetForward(const Vector3& forward);
  void SetRight(const Vector3& right);
  void SetUp(const Vector3& up);

  const Matrix4x4& GetLocalToWorldMatrix() const;
  Matrix4x4 GetWorldToLocalMatrix() const;

  /* MOVEMENT */
  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up());

  /* CONVERSIONS */
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  // Rotation only (scale ignored).
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  // Rotation and scale, no position.
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  /* HIERARCHY */
  Transform* GetParent() const { return parent_; }
  // With worldPositionStays the world placement is kept, else the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& GetRoot();
  std::size_t GetChildCount() const { return children_.Count(); }
  Transform* GetChild(std::size_t index) const;
  // The children in order; a child removed while the range is walked is skipped.
  detail::SlotList::Range Children() const { return children_.Live(); }
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  void DetachChildren();
  bool IsChildOf(const Transform& ancestor) const;
  // A descendant by path of names "a/b/c", direct children first, or null.
  Transform* Find(std::string_view path) const;

  // Counts removals and moves of children; appending one does not count. A cache of the children
  // in order stays a prefix of them while this holds.
  std::uint64_t ChildRemovalsAndMoves() const { return childRemovalsAndMoves_; }

  /* WATCHED PLACEMENT */
  // Counts changes of placement (own, parent's or an ancestor's) of the transforms that asked
  // to be watched, and the changes they report themselves; caches of screen positions (the
  // UI's raycast bounds) compare it to tell they are stale. Main thread only.
  static std::uint64_t WatchedPlacementVersion() { return watchedVersion_; }
  // Watches this transform from now on, and counts as a change.
  void WatchPlacement() {
    watched_ = true;
    ++watchedVersion_;
  }

 private:
  friend class SceneObject;
  friend class World;
  friend class detail::SlotList;

  void MarkDirty();
  void EnsureWorld() const;
  void RemoveFromParentList();
  // Runs a hierarchy notification on every live component of the object.
  void Notify(void (Component::*notification)());

  Vector3 localPosition_;
  Quaternion localRotation_ = Quaternion::Identity();
  Vector3 localScale_ = Vector3::One();
  Transform* parent_ = nullptr;
  // Children are reordered or squeezed by const lookups (GetChild, GetSiblingIndex).
  mutable detail::SlotList children_;
  // Position in the parent's children, or in the scene's roots for a root.
  std::size_t slot_ = 0;
  std::uint64_t childRemovalsAndMoves_ = 0;

  bool watched_ = false;
  static inline std::uint64_t watchedVersion_ = 0;
  mutable bool dirty_ = true;
  mutable Matrix4x4 localToWorld_ = Matrix4x4::Identity();
  mutable Quaternion worldRotation_ = Quaternion::Identity();
};

}  // namespace engine
