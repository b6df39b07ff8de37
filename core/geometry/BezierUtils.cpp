/*
 * Evaluates quadratic curves given by start s, control point c and end e, and builds a curved wall
 * mesh from them. The mesh builder samples points and normals at even steps of t, offsets them
 * into an inner and an outer edge, and joins these into top, bottom, two sides and two end caps.
 * Vertices, normals and UVs are parallel lists, so each step must append the same number to all
 * three.
 */
#include "core/geometry/BezierUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

namespace {

// Plan y becomes world z; height takes the y axis.
Vector3 At(const Vector2& p, float height) { return {p.x, height, p.y}; }
Vector3 Flat(const Vector2& n) { return {n.x, 0.0f, n.y}; }

}  // namespace

Vector2 BezierUtils::GetBezierPoint(const Vector2& s, const Vector2& c, const Vector2& e, float t) {
  const float u = 1.0f - t;
  return s * (u * u) + c * (2.0f * t * u) + e * (t * t);
}

// The derivative, not a unit vector: 2(c - s) at t = 0 and 2(e - c) at t = 1.
Vector2 BezierUtils::GetBezierTangent(const Vector2& s, const Vector2& c, const Vector2& e, float t) {
  return s * (2.0f * t - 2.0f) + c * (2.0f - 4.0f * t) + e * (2.0f * t);
}

Vector2 BezierUtils::GetBezierNormal(const Vector2& s, const Vector2& c, const Vector2& e, float t) {
  const Vector2 tangent = GetBezierTangent(s, c, e, t);
  // A quarter turn clockwise: tangent (1, 0) gives normal (0, -1).
  return Vector2::Normalize(Vector2(tangent.y, -tangent.x));
}

// Closed-form integral of the speed, whose square is A·t² + B·t + K. Q and T are twice the speed
// at t = 1 and t = 0.
float BezierUtils::GetBezierLength(const Vector2& s, const Vector2& c, const Vector2& e) {
  const Vector2 a = s - c * 2.0f + e;
  const Vector2 b = (c - s) * 2.0f;
  const float A = 4.0f * Vector2::Dot(a, a);
  const float B = 4.0f * Vector2::Dot(a, b);
  const float K = Vector2::Dot(b, b);
  const float Q = 2.0f * std::sqrt(A + B + K);
  const float R = std::sqrt(A);
  const float T = 2.0f * std::sqrt(K);
  const float U = B / R;
  const float L = (2.0f * A * R * Q + B * R * (Q - T) + (4.0f * K * A - B * B) * std::log((2.0f * R + U + Q) / (U + T))) /
                  (8.0f * A * R);
  // With c midway between s and e, A is 0 and the formula yields no finite number; the curve is
  // then a straight line and the distance between its ends is its length.
  if (!std::isfinite(L)) return (e - s).Magnitude();
  return L;
}

// Measures against the chords between samples, so the result lies on a chord rather than on the
// exact curve. On a tie the earlier chord wins. numDivs must be at least 1 for a chord to be
// tested.
Vector2 BezierUtils::ClosestPointToBezierFromSegmentation(const Vector2& s, const Vector2& c, const Vector2& e,
                                                          int numDivs, const Vector2& target, Segment2D& segment) {
  float bestDistance = std::numeric_limits<float>::max();
  Vector2 bestPoint;
  Segment2D bestSegment;
  Vector2 previous = s;
  for (int i = 1; i <= numDivs; ++i) {
    const Vector2 point = GetBezierPoint(s, c, e, static_cast<float>(i) / static_cast<float>(numDivs));
    const Segment2D chord(previous, point);
    const Vector2 closest = chord.GetClosestPointTo(target);
    const float distance = (closest - target).Magnitude();
    if (distance < bestDistance) {
      bestDistance = distance;
      bestPoint = closest;
      bestSegment = chord;
    }
    previous = point;
  }
  segment = bestSegment;
  return bestPoint;
}

// Leaves out both ends: 4 divisions give t = 0.25, 0.5 and 0.75, and 1 gives an empty list.
std::vector<Vector2> BezierUtils::GetInsidePositions(const Vector2& s, const Vector2& c, const Vector2& e,
                                                     int numDivs) {
  std::vector<Vector2> out;
  for (int i = 1; i < numDivs; ++i)
    out.push_back(GetBezierPoint(s, c, e, static_cast<float>(i) / static_cast<float>(numDivs)));
  return out;
}

// Corners are passed in order around the rim; the triangles share the diagonal b-d. Corners 0, 1,
// 3, 2 give 2, 1, 0 and 2, 3, 1.
std::vector<int> BezierUtils::GetQuadTrianglesClockwice(int a, int b, int c, int d) { return {d, b, a, d, c, b}; }

// u is the running length: distances 0, 2, 3 give u = 0, 2, 5. Each is added twice, v = 1 for the
// top vertex and 0 for the bottom one.
void BezierUtils::AddUVs(const std::vector<float>& distances, std::vector<Vector2>& uvs) {
  float sum = 0.0f;
  for (float d : distances) {
    sum += d;
    uvs.emplace_back(sum, 1.0f);
    uvs.emplace_back(sum, 0.0f);
  }
}

void BezierUtils::AddBezierCapsToWallMesh(std::vector<Vector3>& vertices, const Vector2& p, const Vector2& q,
                                          std::vector<int>& triangles, std::vector<Vector3>& normals,
                                          std::vector<Vector2>& uvs, const Vector3& normal, bool clockwice) {
  const int m = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {At(p, 0.5f), At(q, 0.5f), At(p, -0.5f), At(q, -0.5f)});
  normals.insert(normals.end(), {normal, normal, normal, normal});
  uvs.insert(uvs.end(), 4, Vector2::Zero());
  // Top vertices are m and m + 1, with their bottom partners two further on. Swapping the pair
  // reverses the winding, which the two caps need because they face opposite ways.
  int first = m, second = m + 1;
  if (clockwice) std::swap(first, second);
  const std::vector<int> quad = GetQuadTrianglesClockwice(first, second, second + 2, first + 2);
  triangles.insert(triangles.end(), quad.begin(), quad.end());
}

engine::Mesh* BezierUtils::GetBezierWallMesh(const Vector2& s, const Vector2& c, const Vector2& e, int numDivs,
                                             float thickness, float normalOffset) {
  // Zero or negative divisions would sample 0 / 0 or nothing at all.
  const int n = std::max(numDivs, 1);
  const float w = std::fabs(thickness);
  // Vertices per strip. Top starts at 0, bottom at p, inner side at 2p, outer side at 3p, then 8
  // cap vertices; n = 2 gives p = 6 and 32 vertices.
  const int p = 2 * (n + 1);
  std::vector<Vector2> inner, outer, sampleNormals;
  std::vector<float> chords;
  Vector2 previous = s;
  for (int j = 0; j <= n; ++j) {
    const float t = static_cast<float>(j) / static_cast<float>(n);
    const Vector2 centre = GetBezierPoint(s, c, e, t);
    const Vector2 normal = GetBezierNormal(s, c, e, t);
    chords.push_back((centre - previous).Magnitude());
    previous = centre;
    // The offset places the inner edge, and the thickness goes on from there along the normal:
    // offset -0.1 with thickness 0.2 centres the wall on the curve.
    const Vector2 a = centre + normal * normalOffset;
    inner.push_back(a);
    outer.push_back(a + normal * w);
    sampleNormals.push_back(normal);
  }
  std::vector<Vector3> verts;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  verts.reserve(4 * p + 8);
  for (float height : {0.5f, -0.5f}) {
    const Vector3 up = height > 0 ? Vector3::Up() : Vector3::Down();
    for (int j = 0; j <= n; ++j) {
      verts.push_back(At(inner[j], height));
      verts.push_back(At(outer[j], height));
      normals.insert(normals.end(), {up, up});
    }
  }
  uvs.assign(2 * p, Vector2::Zero());
  // The sides repeat the edge points instead of sharing the top and bottom vertices, since each
  // face needs its own normals.
  for (int j = 0; j <= n; ++j) {
    verts.insert(verts.end(), {At(inner[j], 0.5f), At(inner[j], -0.5f)});
    const Vector3 nn = -Flat(sampleNormals[j]);
    normals.insert(normals.end(), {nn, nn});
  }
  AddUVs(chords, uvs);
  for (int j = 0; j <= n; ++j) {
    verts.insert(verts.end(), {At(outer[j], 0.5f), At(outer[j], -0.5f)});
    const Vector3 nn = Flat(sampleNormals[j]);
    normals.insert(normals.end(), {nn, nn});
  }
  AddUVs(chords, uvs);

  std::vector<int> tris;
  tris.reserve(3 * (8 * n + 4));
  auto quad = [&tris](int a, int b, int cc, int d) {
    const std::vector<int> q = GetQuadTrianglesClockwice(a, b, cc, d);
    tris.insert(tris.end(), q.begin(), q.end());
  };
  for (int k = 0; k < n; ++k) {
    const int f = 2 * k;
    quad(f, f + 1, f + 3, f + 2);
    const int g = p + 2 * k;
    // Starts from the outer vertex, the reverse of the top's order, so that the bottom faces down.
    quad(g + 1, g, g + 2, g + 3);
  }
  for (int k = 0; k < n; ++k) {
    const int f = 2 * p + 2 * k;
    quad(f + 1, f, f + 2, f + 3);
    const int g = 3 * p + 2 * k;
    quad(g, g + 1, g + 3, g + 2);
  }
  const Vector2 t0 = Vector2::Normalize((c - s) * 2.0f);
  const Vector2 t1 = Vector2::Normalize((e - c) * 2.0f);
  AddBezierCapsToWallMesh(verts, inner.front(), outer.front(), tris, normals, uvs, -Flat(t0), true);
  AddBezierCapsToWallMesh(verts, inner.back(), outer.back(), tris, normals, uvs, Flat(t1), false);

  engine::Mesh* mesh = engine::Mesh::Create();
  mesh->SetVertices(std::move(verts));
  mesh->SetTriangles(std::move(tris));
  mesh->SetNormals(std::move(normals));
  mesh->SetUV(std::move(uvs));
  return mesh;
}

}  // namespace DuduverudIzeriv
