/*
 * Generates the built-in shapes as vertex, normal, texture coordinate and index arrays. Build
 * picks a shape function that fills a Builder, then moves its arrays into a new Mesh; Get keeps
 * one such mesh per shape in a static cache. Round sides come from Lathe, which revolves a list of
 * profile points, while flat shapes place their corners directly. PlaneGrid and Quad count indices
 * from zero and so need an empty Builder.
 */
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr int kSegments = 24;

struct Builder {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> tris;

  int Add(const Vector3& p, const Vector3& normal, const Vector2& t) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(t);
    return static_cast<int>(v.size()) - 1;
  }
  void Tri(int a, int b, int c) { tris.insert(tris.end(), {a, b, c}); }
};

// One ring of a lathed shape; its normal need not be unit length, as Lathe normalises it.
struct ProfilePoint {
  float radius, y, normalRadial, normalY;
};

// Revolves a profile (top to bottom) about y; a seam column is doubled for the texture.
void Lathe(Builder& b, const std::vector<ProfilePoint>& profile) {
  // At least two rows are needed, since the texture coordinate divides by rows - 1.
  const int rows = static_cast<int>(profile.size());
  const int base = static_cast<int>(b.v.size());
  for (int k = 0; k < rows; ++k) {
    const ProfilePoint& p = profile[static_cast<std::size_t>(k)];
    for (int j = 0; j <= kSegments; ++j) {
      // The seam column repeats column 0 exactly, so the shape closes for welding (mesh booleans).
      const float a = 2.0f * Mathf::kPI * static_cast<float>(j % kSegments) / kSegments;
      const float c = std::cos(a), s = std::sin(a);
      b.Add({p.radius * c, p.y, p.radius * s}, Vector3::Normalize({p.normalRadial * c, p.normalY, p.normalRadial * s}),
            {static_cast<float>(j) / kSegments, static_cast<float>(rows - 1 - k) / static_cast<float>(rows - 1)});
    }
  }
  const int cols = kSegments + 1;
  for (int k = 0; k + 1 < rows; ++k)
    for (int j = 0; j < kSegments; ++j) {
      // A pole row has all its points in one place, so one triangle of each square there would
      // have no area and is left out: the sphere's 16 bands of 48 triangles lose 24 at each pole,
      // giving 720.
      const int a = base + k * cols + j, bb = a + 1, c = a + cols, d = c + 1;
      // Seen from outside, column j + 1 is to the right of column j.
      if (profile[static_cast<std::size_t>(k)].radius > 0.0f) b.Tri(a, bb, d);
      if (profile[static_cast<std::size_t>(k + 1)].radius > 0.0f) b.Tri(a, d, c);
    }
}

// Angles run from the +y pole: 0 is the top, half pi the equator, pi the bottom. Both ends are
// included, giving steps + 1 points.
void Hemisphere(std::vector<ProfilePoint>& out, float centreY, float fromAngle, float toAngle, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float phi = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / steps;
    out.push_back({0.5f * std::sin(phi), centreY + 0.5f * std::cos(phi), std::sin(phi), std::cos(phi)});
  }
}

void Cube(Builder& b) {
  struct Face {
    Vector3 normal, up;
  };
  const std::array<Face, 6> faces = {{{{0, 0, -1}, {0, 1, 0}},
                                      {{0, 0, 1}, {0, 1, 0}},
                                      {{-1, 0, 0}, {0, 1, 0}},
                                      {{1, 0, 0}, {0, 1, 0}},
                                      {{0, 1, 0}, {0, 0, 1}},
                                      {{0, -1, 0}, {0, 0, -1}}}};
  for (const Face& f : faces) {
    // Right as seen by a viewer looking at the face from outside.
    const Vector3 right = Vector3::Cross(f.up, -f.normal);
    const Vector3 c = f.normal * 0.5f, u = right * 0.5f, w = f.up * 0.5f;
    const int i0 = b.Add(c - u - w, f.normal, {0, 0});
    const int i1 = b.Add(c - u + w, f.normal, {0, 1});
    const int i2 = b.Add(c + u + w, f.normal, {1, 1});
    const int i3 = b.Add(c + u - w, f.normal, {1, 0});
    b.Tri(i0, i1, i2);
    b.Tri(i0, i2, i3);
  }
}

// The caps get their own rim vertices because their normals point along y while the side's point
// outward: 50 for the side plus 2 × 25 makes 100.
void Cylinder(Builder& b) {
  Lathe(b, {{0.5f, 1.0f, 1.0f, 0.0f}, {0.5f, -1.0f, 1.0f, 0.0f}});
  for (int cap = 0; cap < 2; ++cap) {
    const float y = cap == 0 ? 1.0f : -1.0f;
    const Vector3 normal{0, y, 0};
    const int centre = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
    for (int j = 0; j < kSegments; ++j) {
      const float a = 2.0f * Mathf::kPI * static_cast<float>(j) / kSegments;
      b.Add({0.5f * std::cos(a), y, 0.5f * std::sin(a)}, normal, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int j = 0; j < kSegments; ++j) {
      const int r0 = centre + 1 + j, r1 = centre + 1 + (j + 1) % kSegments;
      // The rim turns the opposite way when seen from below, so the two caps order their corners
      // differently to both stay clockwise.
      if (cap == 0) b.Tri(centre, r1, r0);
      else b.Tri(centre, r0, r1);
    }
  }
}

void PlaneGrid(Builder& b) {
  constexpr int kCells = 10;
  for (int i = 0; i <= kCells; ++i)
    for (int j = 0; j <= kCells; ++j)
      b.Add({-5.0f + j, 0.0f, -5.0f + i}, Vector3::Up(), {static_cast<float>(j) / kCells, static_cast<float>(i) / kCells});
  for (int i = 0; i < kCells; ++i)
    for (int j = 0; j < kCells; ++j) {
      // Seen from above: +x to the right, +z up.
      const int bl = i * (kCells + 1) + j, br = bl + 1, tl = bl + kCells + 1, tr = tl + 1;
      // With 11 vertices a row, cell i = 1, j = 0 has bl 11, br 12, tl 22 and tr 23.
      b.Tri(bl, tl, tr);
      b.Tri(bl, tr, br);
    }
}

void Quad(Builder& b) {
  const Vector3 n{0, 0, -1};
  b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
  b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
  b.Add({0.5f, 0.5f, 0}, n, {1, 1});
  b.Add({0.5f, -0.5f, 0}, n, {1, 0});
  b.Tri(0, 1, 2);
  b.Tri(0, 2, 3);
}

// Indexed by the enumerator's value, so the array size must cover the numbering 0..5.
Handle<Mesh>& Cached(PrimitiveType type) {
  static std::array<Handle<Mesh>, 6> cache;
  return cache[static_cast<std::size_t>(type)];
}

}  // namespace

const char* PrimitiveMesh::Name(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
  }
  return "Primitive";
}

Mesh* PrimitiveMesh::Build(PrimitiveType type) {
  Builder b;
  switch (type) {
    case PrimitiveType::Cube: Cube(b); break;
    case PrimitiveType::Sphere: {
      std::vector<ProfilePoint> p;
      Hemisphere(p, 0.0f, 0.0f, Mathf::kPI, 16);
      // The sine of a rounded pi need not be exactly zero, and Lathe recognises poles by their
      // radius, so both ends are set outright.
      p.front().radius = p.back().radius = 0.0f;
      Lathe(b, p);
      break;
    }
    case PrimitiveType::Capsule: {
      std::vector<ProfilePoint> p;
      // Each half ends in its own equator row, at y 0.5 and -0.5; the band Lathe makes between
      // them is the straight side.
      Hemisphere(p, 0.5f, 0.0f, Mathf::kPI * 0.5f, 8);
      Hemisphere(p, -0.5f, Mathf::kPI * 0.5f, Mathf::kPI, 8);
      p.front().radius = p.back().radius = 0.0f;
      Lathe(b, p);
      break;
    }
    case PrimitiveType::Cylinder: Cylinder(b); break;
    case PrimitiveType::Plane: PlaneGrid(b); break;
    case PrimitiveType::Quad: Quad(b); break;
  }
  Mesh* mesh = Mesh::Create(Name(type));
  mesh->SetVertices(std::move(b.v));
  mesh->SetNormals(std::move(b.n));
  mesh->SetUV(std::move(b.uv));
  mesh->SetTriangles(std::move(b.tris));
  return mesh;
}

Mesh* PrimitiveMesh::Get(PrimitiveType type) {
  Handle<Mesh>& h = Cached(type);
  // The static handle can outlast its mesh, so existence is tested on each call and a missing mesh
  // is rebuilt into the same slot.
  if (!h.Exists()) h = Build(type);
  return h.Get();
}

}  // namespace engine
