#pragma once
// PrimitiveMesh: the built-in shape meshes, one shared mesh per shape and world. All are centred
// on the origin, front faces outward (clockwise seen from outside):
//   Cube      side 1                                  24 vertices, 12 triangles
//   Sphere    diameter 1, 24 × 16 segments            425 vertices, 720 triangles
//   Capsule   height 2 along y, diameter 1            450 vertices, 768 triangles
//   Cylinder  height 2 along y, diameter 1, flat caps 100 vertices, 96 triangles
//   Plane     10 × 10 in x–z, facing +y, 10 × 10 cells 121 vertices, 200 triangles
//   Quad      1 × 1 in x–y, one-sided, facing −z      4 vertices, 2 triangles

#include "engine/render/Mesh.h"

namespace engine {

// Numbering kept as saved by the callers.
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

struct PrimitiveMesh {
  // The shared mesh of the shape (made on first use); do not change it, copy it instead.
  static Mesh* Get(PrimitiveType type);
  // A new mesh of the shape, owned by the asset store.
  static Mesh* Build(PrimitiveType type);
  static const char* Name(PrimitiveType type);
};

}  // namespace engine
