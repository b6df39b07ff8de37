/*
 * Sizes a part by measuring its meshes at unit scale and dividing the wanted size by the result.
 * `scale` holds the wanted size and `offset` the distance from pivot to bounds centre;
 * UpdateSkinScale renews `offset` whenever it applies `scale`, and the position methods convert
 * between pivot and centre with it.
 */
#include "furniture/parts/BoundedScale.h"

#include <cmath>

#include "core/utils/UtilsBounds.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

namespace {

// Below this a measured extent cannot be scaled to a size.
constexpr float kBoundedFlatExtent = 1e-6f;

}  // namespace

void BoundedScale::Initialize() {
  if (m_bAwake) return;
  m_bAwake = true;
  SetSizesLikeSkin();
}

engine::Vector3 BoundedScale::Scale() {
  Initialize();
  return scale;
}

void BoundedScale::SetScale(const engine::Vector3& value) {
  scale = value;
  UpdateSkinScale();
}

engine::Vector3 BoundedScale::LocalPosition() const {
  if (IsDestroyed()) return engine::Vector3::Zero();
  return Trs().GetLocalPosition() + offset;
}

// Inverse of LocalPosition: a centre of 2 with an offset of 0.3 puts the pivot at 1.7.
void BoundedScale::SetLocalPosition(const engine::Vector3& lp) { Trs().SetLocalPosition(lp - offset); }

void BoundedScale::SetSizesLikeSkin() {
  engine::Transform& t = Trs();
  const engine::Vector3 position = t.GetPosition();
  const engine::Quaternion rotation = t.GetRotation();
  // World bounds follow the world axes, so a turned part would measure too large: a 1 by 1 square
  // at 45 degrees spans about 1.41.
  t.SetPositionAndRotation(engine::Vector3::Zero(), engine::Quaternion::Identity());
  scale = UtilsObjectBounds::CalculateGlobalBoundsOfObject(&GetSceneObject()).size();
  UpdateSkinScale();
  t.SetPositionAndRotation(position, rotation);
}

void BoundedScale::UpdateSkinScale() {
  if (IsDestroyed()) return;
  engine::Transform& t = Trs();
  // Read before `offset` changes, so the bounds centre can be put back where it was.
  const engine::Vector3 centre = LocalPosition();
  const engine::Quaternion rotation = t.GetLocalRotation();
  const engine::Vector3 before = t.GetLocalScale();
  engine::Transform* parent = t.GetParent();
  const std::size_t sibling = t.GetSiblingIndex();

  t.SetParent(nullptr, true);
  t.SetLocalPosition(engine::Vector3::Zero());
  t.SetLocalRotation(engine::Quaternion::Identity());
  t.SetLocalScale(engine::Vector3::One());
  const engine::Vector3 measured = UtilsObjectBounds::CalculateGlobalBoundsOfObject(&GetSceneObject()).size();
  engine::Vector3 next;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(measured[i]) >= kBoundedFlatExtent) {
      // A wanted 0.6 over a measured 0.5 gives a local scale of 1.2.
      next[i] = scale[i] / measured[i];
      continue;
    }
    // A flat part cannot be sized along its flat axis: it keeps the scale it had.
    next[i] = before[i];
    if (!flatLogged_) {
      flatLogged_ = true;
      engine::Log::Warning("BoundedScale: " + GetSceneObject().GetName() + " has no extent on an axis; its scale there is kept");
    }
  }
  t.SetLocalScale(next);
  offset = UtilsObjectBounds::CalculateGlobalBoundsOfObject(&GetSceneObject()).center - t.GetLocalPosition();

  // Keeping local values here makes the computed scale count in the parent's units; the sibling
  // index is restored because detaching lost it.
  t.SetParent(parent, false);
  if (parent) t.SetSiblingIndex(sibling);
  t.SetLocalPosition(centre - offset);
  t.SetLocalRotation(rotation);
}

std::array<engine::Vector3, 8> BoundedScale::GetCorners() {
  // Until the first measurement `scale` is only its default of one.
  Initialize();
  const engine::Bounds box(engine::Vector3::Zero(), scale);
  return UtilsBounds::BoundsPoints(UtilsBounds::TransformBoundsWithoutScale(box, &Trs()));
}

}  // namespace DuduverudIzeriv
