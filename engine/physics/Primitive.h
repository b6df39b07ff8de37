#pragma once
// Primitive: scene objects of the built-in shapes (see PrimitiveMesh for sizes and vertex counts)
// with a mesh filter, a mesh renderer using the default material, and a collider: a box for the
// cube, a sphere for the sphere, a capsule for the capsule, the mesh itself for the others.

#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct Primitive {
  // A new active object at the scene root, named after the shape ("Cube", "Sphere", ...).
  static SceneObject* Create(PrimitiveType type);
};

}  // namespace engine
