#pragma once
// PrimitiveHelper: meshes of simple solids (the engine's six shapes plus pyramid, torus, ring and
// an inside-out sphere), one shared mesh per type, and lookup of a type by its display name.

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

// Saved in projects: never renumber.
enum class ExtendedPrimitiveType {
  Sphere = 0,
  Capsule = 1,
  Cylinder = 2,
  Cube = 3,
  Plane = 4,
  Quad = 5,
  Pyramid = 6,
  Torus = 7,
  Ring = 8,
  None = 9,
  InversedSphere = 10,
};

class PrimitiveHelper {
 public:
  PrimitiveHelper() = delete;

  // The shared mesh of the type, rebuilt when missing or destroyed; null for None. Copy it
  // before changing it.
  static engine::Mesh* GetCachedPrimitiveMesh(ExtendedPrimitiveType type);
  // A new mesh; null for None and values outside the enumeration.
  static engine::Mesh* CreateNewExtendedMesh(ExtendedPrimitiveType type);
  // A copy of the engine's standard mesh of that number (0..5); null otherwise.
  static engine::Mesh* CreateNewStandardMesh(int primitiveType);
  static engine::Mesh* CreateNewInversedSphereMesh();
  // Swaps the first and third index of every triangle and negates every normal.
  static void InverseMeshTrisNormals(engine::Mesh* mesh);
  static engine::Mesh* CreateNewPyramidMesh(float height);
  static engine::Mesh* CreateNewTorusMesh(float mainRadius, int mainSegments, float secondRadius);
  // vertsCount below 3 is taken as 3.
  static engine::Mesh* CreateNewRingMesh(float thickness, int vertsCount);
  static engine::Vector3 GetTriangleNormal(const engine::Vector3& p1, const engine::Vector3& p2,
                                           const engine::Vector3& p3);
  static std::vector<engine::Vector3> GetCircleVertices(float radius, int count, float y);
  // Triangles of a closed strip of vertex pairs from `start` to `last` + 1.
  static void AddRingTriangles(int start, int last, std::vector<int>& indices);
  static void AddTriangulatedSquare(std::vector<int>& indices, int i0, int i1, int i2, int i3);
  // None for any text that is not a display name.
  static ExtendedPrimitiveType GetPrimitiveTypeByName(const std::string& name);

  static inline std::map<ExtendedPrimitiveType, engine::Handle<engine::Mesh>> primitiveMeshes;
  static const std::map<std::string, ExtendedPrimitiveType> primitiveNames;
};

}  // namespace DuduverudIzeriv
