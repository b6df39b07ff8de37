#pragma once
// What CompositeGarnitureObject's files share: template copies, the unit cube, boxes in a frame.

#include <array>

#include "core/utils/UtilsHierarchy.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv::garniture {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// A copy of a template (or a scene object that is none) under `parent`.
inline SceneObject* Instance(SceneObject* go, engine::Transform* parent) {
  if (!go) return nullptr;
  if (UtilsHierarchy::IsTemplateAsset(go)) return SceneObject::Instantiate(*go, parent);
  return go;
}

inline SceneObject* UnitCube() { return UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube); }

// `points` carried into the frame of a position and rotation (unit scale).
inline engine::Bounds BoundsInFrame(const std::array<Vector3, 8>& points, const Vector3& position, const Quaternion& rotation) {
  const Quaternion inverse = Quaternion::Inverse(rotation);
  engine::Bounds b(inverse * (points[0] - position), Vector3::Zero());
  for (const Vector3& p : points) b.Encapsulate(inverse * (p - position));
  return b;
}

inline bool Shown(const SceneObject* go) { return go && go->ActiveSelf(); }

}  // namespace DuduverudIzeriv::garniture
