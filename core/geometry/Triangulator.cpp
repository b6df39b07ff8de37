/*
 * Cuts a simple outline into triangles by ear clipping and builds meshes from the result. The
 * constructor does the whole triangulation: it turns the outline clockwise, fills the per-corner
 * arrays, links the corners into a ring and clips ears until the rest is convex or a triangle.
 * Triangles refer to corners by id, which equals the index in `vertex`, so clipping never
 * renumbers anything. The mesh builders only read these arrays, except TakeDoubleSidedMesh, which
 * empties them and therefore has to be the last one used.
 */
#include "core/geometry/Triangulator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/utils/Utils.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

// Links one direction only; the caller must also call SetPrev on the other corner, or the ring is
// inconsistent.
void Triangulator::Vertex::SetNext(Vertex* vertex) {
  if (vertex == this) throw std::runtime_error("Vertex is collapsed");
  next = vertex;
  UpdateAngle();
}

void Triangulator::Vertex::SetPrev(Vertex* vertex) {
  if (vertex == this) throw std::runtime_error("Vertex is collapsed");
  prev = vertex;
  UpdateAngle();
}

void Triangulator::Vertex::UpdateAngle() {
  // Until both neighbours are set the angle keeps its initial 0, which IsSharp would accept, so a
  // corner is meaningful only once fully linked. In a clockwise square, corner (0, 0) has next (0,
  // 1) and prev (1, 0), which gives 90.
  if (next == nullptr || prev == nullptr) return;
  angle = Utils::ClockwiseAngle2D(next->position - position, prev->position - position);
}

bool Triangulator::Vertex::InsideAngle(const Vector2& direction) const {
  if (prev == nullptr) return false;
  // Inside means the clockwise turn from `direction` to prev is no larger than the whole corner.
  // In a 90 degree corner the bisector turns 45 and is inside; the direction opposite to prev
  // turns 180 and is not.
  return !(Utils::ClockwiseAngle2D(direction, prev->position - position) > angle);
}

namespace {

using Vertex = Triangulator::Vertex;

// These two overloads let the templates below serve both the owning list of CreateLine and the
// constructor's list of plain pointers.
Vertex* Ptr(const std::unique_ptr<Vertex>& v) { return v.get(); }
Vertex* Ptr(Vertex* v) { return v; }

// Links the corners of `list` into a ring, in order.
template <class List>
void LinkRing(List& list) {
  const std::size_t n = list.size();
  // A single corner has no neighbour to link to, and list[1] below would be out of range.
  if (n < 2) return;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    Ptr(list[i])->SetPrev(Ptr(list[i - 1]));
    Ptr(list[i])->SetNext(Ptr(list[i + 1]));
  }
  Ptr(list[0])->SetNext(Ptr(list[1]));
  Ptr(list[0])->SetPrev(Ptr(list[n - 1]));
  Ptr(list[n - 1])->SetNext(Ptr(list[0]));
  Ptr(list[n - 1])->SetPrev(Ptr(list[n - 2]));
}

template <class List>
bool IsConvexList(const List& list) {
  // A corner of exactly 180 degrees makes the list non-convex, so outlines with collinear points
  // go through ear clipping first.
  return std::all_of(list.begin(), list.end(), [](const auto& v) { return v->IsSharp(); });
}

template <class List>
bool IsEarOf(const Vertex& e, const List& list) {
  if (list.size() <= 3) throw std::runtime_error("Line is triangle");
  if (!e.IsSharp()) return false;
  const Vertex* p = e.prev;
  const Vertex* q = e.next;
  // The cut from p to q must leave both of its ends into the interior; a sharp corner alone does
  // not ensure that.
  if (!q->InsideAngle(p->position - q->position)) return false;
  if (!p->InsideAngle(q->position - p->position)) return false;
  // Every edge not touching p or q; bounded by the list size in case the ring is broken.
  const Vertex* w = q->next;
  // Starting after q and stopping before p skips the edges that share an end with the cut and
  // would always touch it. In a ring p, e, q, a, b only the edge a-b is tested; with four corners
  // none is.
  for (std::size_t guard = 0; w != nullptr && w->next != nullptr && w->next != p && guard < list.size(); ++guard) {
    if (Utils::LineSegmentsIntersection(p->position, q->position, w->position, w->next->position)) return false;
    w = w->next;
  }
  return true;
}

// `sides` of room: 2 leaves room for the reversed copy of a double-sided mesh.
template <class List>
std::vector<int> TriangulateList(List& list, std::size_t sides = 1) {
  std::vector<int> result;
  // n corners give n - 2 triangles: 6 corners need 12 indices, or 24 with two sides. The size
  // check keeps the unsigned subtraction from wrapping.
  result.reserve(list.size() >= 3 ? sides * 3 * (list.size() - 2) : 0);
  while (list.size() > 3) {
    // A convex rest needs no ear search and is closed as a fan from its first corner: five corners
    // give (0, 1, 2), (0, 2, 3), (0, 3, 4). This is tested on every pass, since clipping can
    // remove the last reflex corner.
    if (IsConvexList(list)) {
      const Vertex* f = Ptr(list.front());
      for (std::size_t i = 1; i + 1 < list.size(); ++i) {
        result.push_back(f->id);
        result.push_back(list[i]->id);
        result.push_back(list[i + 1]->id);
      }
      list.clear();
      return result;
    }
    auto ear = std::find_if(list.begin(), list.end(), [&list](const auto& v) { return IsEarOf(*v, list); });
    if (ear == list.end()) {
      engine::Log::Error("Triangulation fail! No one Ear is found and figure is non convex");
      return result;
    }
    Vertex* e = Ptr(*ear);
    // The order e, next, prev is a rotation of prev, e, next, so the triangle keeps the outline's
    // clockwise winding.
    result.push_back(e->id);
    result.push_back(e->next->id);
    result.push_back(e->prev->id);
    Vertex* next = e->next;
    Vertex* prev = e->prev;
    // Relinking also refreshes both neighbours' angles, on which the next ear search depends. It
    // has to precede the erase, which destroys the corner when the list owns it.
    next->SetPrev(prev);
    prev->SetNext(next);
    list.erase(ear);
  }
  if (list.size() == 3) {
    for (const auto& v : list) result.push_back(v->id);
    list.clear();
  }
  return result;
}

}  // namespace

Triangulator::Triangulator(std::vector<Vector2>& outline) {
  if (outline.size() < 3) throw std::runtime_error("Can't triangulate figure, not enough vertex");
  const float s = GetDoubleSquare(outline);
  square = std::fabs(s * 0.5f);
  // The reversal comes before the arrays are filled, so that corner ids, `vertex` and the caller's
  // outline all share one order afterwards.
  if (s < 0.0f) std::reverse(outline.begin(), outline.end());
  const std::size_t n = outline.size();
  // Room for the second side of a double-sided mesh (TakeDoubleSidedMesh).
  vertex.reserve(2 * n);
  normals.reserve(2 * n);
  uv.reserve(2 * n);
  for (const Vector2& p : outline) {
    vertex.emplace_back(p.x, p.y, 0.0f);
    normals.emplace_back(0.0f, 0.0f, -1.0f);
    uv.push_back(p);
  }
  // The corners in one block, the ring over them: the same steps as CreateLine and Triangulate.
  // Both lists are the thread's, kept between triangulations (a plan's rooms are triangulated by
  // the thousand); nothing here triangulates again before they are done with.
  thread_local std::vector<Vertex> corners;
  thread_local std::vector<Vertex*> line;
  corners.clear();
  line.clear();
  // Required, not just faster: `line` and the ring hold pointers into `corners`, which a
  // reallocation would leave dangling.
  corners.reserve(n);
  line.reserve(n);
  for (std::size_t i = 0; i < n; ++i) line.push_back(&corners.emplace_back(outline[i], static_cast<int>(i)));
  LinkRing(line);
  triangles = TriangulateList(line, 2);
  NormalizeUVs();
}

float Triangulator::GetDoubleSquare(const std::vector<Vector2>& outline) {
  if (outline.size() < 3) throw std::runtime_error("not enough vertex");
  float sum = 0.0f;
  // Summing a fan around the first point keeps the products small for outlines far from the
  // origin. The clockwise unit square (0, 0), (0, 1), (1, 1), (1, 0) adds 1 + 1 = 2.
  const Vector2 origin = outline[0];
  for (std::size_t k = 1; k + 1 < outline.size(); ++k) {
    const Vector2 dk = outline[k] - origin;
    const Vector2 dn = outline[k + 1] - origin;
    sum += dn.x * dk.y - dn.y * dk.x;
  }
  return sum;
}

// Each corner has its own allocation, so the ring's pointers stay valid when the list is moved or
// its elements shift.
Triangulator::VertexList Triangulator::CreateLine(const std::vector<Vector2>& outline) {
  VertexList list;
  list.reserve(outline.size());
  for (std::size_t i = 0; i < outline.size(); ++i)
    list.push_back(std::make_unique<Vertex>(outline[i], static_cast<int>(i)));
  LinkRing(list);
  return list;
}

bool Triangulator::IsConvex(const VertexList& list) { return IsConvexList(list); }

bool Triangulator::IsEar(const Vertex& e, const VertexList& list) { return IsEarOf(e, list); }

std::vector<int> Triangulator::Triangulate(VertexList& list) { return TriangulateList(list); }

// Stretches each axis separately to 0..1, so the aspect ratio is not kept: with x from 2 to 6, a
// corner at x = 3 gets u = 0.25.
void Triangulator::NormalizeUVs() {
  if (vertex.empty()) return;
  Vector3 min = vertex[0], max = vertex[0];
  for (const Vector3& v : vertex) {
    min = Vector3::Min(min, v);
    max = Vector3::Max(max, v);
  }
  const Vector3 size = max - min;
  // A flat outline (zero width or height) maps that axis to 0 instead of dividing by zero.
  const float sx = size.x != 0.0f ? size.x : 1.0f;
  const float sy = size.y != 0.0f ? size.y : 1.0f;
  uv.resize(vertex.size());
  for (std::size_t i = 0; i < vertex.size(); ++i)
    uv[i] = Vector2((vertex[i].x - min.x) / sx, (vertex[i].y - min.y) / sy);
}

engine::Mesh* Triangulator::ToMesh() const {
  engine::Mesh* mesh = engine::Mesh::Create();
  mesh->SetVertices(vertex);
  mesh->SetTriangles(triangles);
  mesh->SetNormals(normals);
  mesh->SetUV(uv);
  return mesh;
}

namespace {

// The second side of a double-sided mesh, added after the first side's own entries: the corners
// again at height `z`, the triangles reversed onto them, the normals turned, the UVs again.
void AddRaisedCorners(std::vector<Vector3>& vertex, float z) {
  const std::size_t n = vertex.size();
  vertex.reserve(2 * n);
  for (std::size_t i = 0; i < n; ++i) vertex.emplace_back(vertex[i].x, vertex[i].y, z);
}

void AddReversedTriangles(std::vector<int>& triangles, int corners) {
  const std::size_t t = triangles.size();
  triangles.reserve(2 * t);
  // Walking backwards reverses the winding of each triple: with 4 corners, (0, 1, 2) becomes (6,
  // 5, 4).
  for (std::size_t i = t; i-- > 0;) triangles.push_back(triangles[i] + corners);
}

void AddTurnedNormals(std::vector<Vector3>& normals) {
  const std::size_t m = normals.size();
  normals.reserve(2 * m);
  for (std::size_t i = 0; i < m; ++i) normals.push_back(-normals[i]);
}

void AddUVsAgain(std::vector<Vector2>& uv) {
  const std::size_t u = uv.size();
  uv.reserve(2 * u);
  for (std::size_t i = 0; i < u; ++i) uv.push_back(uv[i]);
}

// A copy of `side` with room for the second side.
template <class T>
std::vector<T> WithRoomForTwo(const std::vector<T>& side) {
  std::vector<T> out;
  // Reserving before assigning keeps the doubled capacity; a plain copy need not have it.
  out.reserve(2 * side.size());
  out.assign(side.begin(), side.end());
  return out;
}

}  // namespace

std::vector<Vector3> Triangulator::DoubleSidedVertex(float z) const {
  std::vector<Vector3> out = WithRoomForTwo(vertex);
  AddRaisedCorners(out, z);
  return out;
}

std::vector<int> Triangulator::DoubleSidedTriangles() const {
  std::vector<int> out = WithRoomForTwo(triangles);
  AddReversedTriangles(out, static_cast<int>(vertex.size()));
  return out;
}

std::vector<Vector3> Triangulator::DoubleSidedNormals() const {
  std::vector<Vector3> out = WithRoomForTwo(normals);
  AddTurnedNormals(out);
  return out;
}

engine::Mesh* Triangulator::ToDoubleSidedMesh(float offset) const {
  engine::Mesh* mesh = engine::Mesh::Create();
  mesh->SetVertices(DoubleSidedVertex(offset));
  mesh->SetTriangles(DoubleSidedTriangles());
  mesh->SetNormals(DoubleSidedNormals());
  std::vector<Vector2> uvs = WithRoomForTwo(uv);
  AddUVsAgain(uvs);
  mesh->SetUV(std::move(uvs));
  return mesh;
}

engine::Mesh* Triangulator::TakeDoubleSidedMesh(float offset) {
  // The second side added to this triangulation's own arrays, which then become the mesh's.
  AddReversedTriangles(triangles, static_cast<int>(vertex.size()));
  // Must follow the triangles, whose shift is the corner count of one side. For a square, doubling
  // the vertices first would shift by 8 and point past the end.
  AddRaisedCorners(vertex, offset);
  AddTurnedNormals(normals);
  AddUVsAgain(uv);
  engine::Mesh* mesh = engine::Mesh::Create();
  mesh->SetVertices(std::move(vertex));
  mesh->SetTriangles(std::move(triangles));
  mesh->SetNormals(std::move(normals));
  mesh->SetUV(std::move(uv));
  vertex.clear();
  triangles.clear();
  normals.clear();
  uv.clear();
  return mesh;
}

// Vertices lie in blocks: back face 0..n-1, front face n..2n-1, then a front and back pair per
// corner from 2n. The sides have their own copies because their normals differ from the faces'.
engine::Mesh* Triangulator::ToThickMesh(float thickness) const {
  const int n = static_cast<int>(vertex.size());
  const float h = std::fabs(thickness) / 2.0f;
  std::vector<Vector3> verts;
  std::vector<Vector3> norms;
  std::vector<Vector2> uvs;
  verts.reserve(4 * n);
  norms.reserve(4 * n);
  uvs.reserve(4 * n);
  for (const Vector3& v : vertex) verts.emplace_back(v.x, v.y, -h);
  for (const Vector3& v : vertex) verts.emplace_back(v.x, v.y, h);
  for (int i = 0; i < n; ++i) norms.emplace_back(0.0f, 0.0f, -1.0f);
  for (int i = 0; i < n; ++i) norms.emplace_back(0.0f, 0.0f, 1.0f);
  uvs.insert(uvs.end(), uv.begin(), uv.end());
  uvs.insert(uvs.end(), uv.begin(), uv.end());
  // Side u runs along the perimeter from the first corner.
  float u = 0.0f;
  for (int i = 0; i < n; ++i) {
    const Vector3& v = vertex[i];
    verts.emplace_back(v.x, v.y, h);
    verts.emplace_back(v.x, v.y, -h);
    const Vector3& before = vertex[(i + n - 1) % n];
    const Vector3& after = vertex[(i + 1) % n];
    const Vector3 d = Vector3::Normalize(after - before);
    // Turns the direction between the neighbours a quarter left, which is outward on a clockwise
    // outline. Both corners of the pair share it, so shading blends across edges.
    const Vector3 side = Vector3::Normalize(Vector3(-d.y, d.x, 0.0f));
    norms.push_back(side);
    norms.push_back(side);
    if (i > 0) u += (v - before).Magnitude();
    uvs.emplace_back(u, 0.0f);
    uvs.emplace_back(u, 1.0f);
  }
  std::vector<int> tris = DoubleSidedTriangles();
  for (int i = 0; i + 1 < n; ++i) {
    // a and a + 1 are this corner's front and back, a + 2 and a + 3 the next one's. For n = 4 the
    // first quad is (8, 10, 9), (10, 11, 9).
    const int a = 2 * n + 2 * i;
    tris.insert(tris.end(), {a, a + 2, a + 1, a + 2, a + 3, a + 1});
  }
  // The closing quad joins the last pair to the first, 14 and 15 to 8 and 9 for n = 4.
  tris.insert(tris.end(), {4 * n - 2, 2 * n, 2 * n + 1, 4 * n - 2, 2 * n + 1, 4 * n - 1});
  engine::Mesh* mesh = engine::Mesh::Create();
  mesh->SetVertices(std::move(verts));
  mesh->SetTriangles(std::move(tris));
  mesh->SetNormals(std::move(norms));
  mesh->SetUV(std::move(uvs));
  return mesh;
}

}  // namespace DuduverudIzeriv
