#pragma once
// BezierUtils: quadratic Bezier curves of the plan (start S, control C, end E, t from 0 to 1):
// points, tangents, normals, exact length, sampling, nearest point, and curved wall body meshes.

#include <vector>

#include "core/geometry/Segment2D.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace DuduverudIzeriv {

class BezierUtils {
 public:
  BezierUtils() = delete;

  static engine::Vector2 GetBezierPoint(const engine::Vector2& s, const engine::Vector2& c, const engine::Vector2& e,
                                        float t);
  // Not normalised.
  static engine::Vector2 GetBezierTangent(const engine::Vector2& s, const engine::Vector2& c,
                                          const engine::Vector2& e, float t);
  // The unit tangent turned a quarter turn clockwise: to the right of the direction of travel.
  static engine::Vector2 GetBezierNormal(const engine::Vector2& s, const engine::Vector2& c,
                                         const engine::Vector2& e, float t);
  // Exact arc length; the straight distance when the closed form is not finite.
  static float GetBezierLength(const engine::Vector2& s, const engine::Vector2& c, const engine::Vector2& e);
  // Nearest point on the polyline of numDivs chords; (0, 0) and a zero segment for numDivs < 1.
  static engine::Vector2 ClosestPointToBezierFromSegmentation(const engine::Vector2& s, const engine::Vector2& c,
                                                              const engine::Vector2& e, int numDivs,
                                                              const engine::Vector2& target, Segment2D& segment);
  // The numDivs - 1 inner points at t = i / numDivs.
  static std::vector<engine::Vector2> GetInsidePositions(const engine::Vector2& s, const engine::Vector2& c,
                                                         const engine::Vector2& e, int numDivs);
  // A wall body one unit high (y from -0.5 to 0.5): 4 * 2(N + 1) + 8 vertices, 8N + 4 triangles.
  // numDivs below 1 is taken as 1.
  static engine::Mesh* GetBezierWallMesh(const engine::Vector2& s, const engine::Vector2& c,
                                         const engine::Vector2& e, int numDivs, float thickness, float normalOffset);
  static std::vector<int> GetQuadTrianglesClockwice(int a, int b, int c, int d);
  // Running sum of the distances: (sum, 1) then (sum, 0) per distance.
  static void AddUVs(const std::vector<float>& distances, std::vector<engine::Vector2>& uvs);
  static void AddBezierCapsToWallMesh(std::vector<engine::Vector3>& vertices, const engine::Vector2& p,
                                      const engine::Vector2& q, std::vector<int>& triangles,
                                      std::vector<engine::Vector3>& normals, std::vector<engine::Vector2>& uvs,
                                      const engine::Vector3& normal, bool clockwice);
};

}  // namespace DuduverudIzeriv
