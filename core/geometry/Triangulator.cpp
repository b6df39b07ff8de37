#include "core/geometry/Triangulator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include "core/utils/Utils.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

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
  if (next == nullptr || prev == nullptr) return;
  angle = Utils::ClockwiseAngle2D(next->position - position, prev->position - position);
}

bool Triangulator::Vertex::InsideAngle(const Vector2& direction) const {
  if (prev == nullptr) return false;
  return !(Utils::ClockwiseAngle2D(direction, prev->position - position) > angle);
}

Triangulator::Triangulator(std::vector<Vector2>& outline) {
  if (outline.size() < 3) throw std::runtime_error("Can't triangulate figure, not enough vertex");
  const float s = GetDoubleSquare(outline);
  square = std::fabs(s * 0.5f);
  if (s < 0.0f) std::reverse(outline.begin(), outline.end());
  vertex.reserve(outline.size());
  for (const Vector2& p : outline) {
    vertex.emplace_back(p.x, p.y, 0.0f);
    normals.emplace_back(0.0f, 0.0f, -1.0f);
    uv.push_back(p);
  }
  VertexList line = CreateLine(outline);
  triangles = Triangulate(line);
  NormalizeUVs();
}

float Triangulator::GetDoubleSquare(const std::vector<Vector2>& outline) {
  if (outline.size() < 3) throw std::runtime_error("not enough vertex");
  float sum = 0.0f;
  const Vector2 origin = outline[0];
  for (std::size_t k = 1; k + 1 < outline.size(); ++k) {
    const Vector2 dk = outline[k] - origin;
    const Vector2 dn = outline[k + 1] - origin;
    sum += dn.x * dk.y - dn.y * dk.x;
  }
  return sum;
}

Triangulator::VertexList Triangulator::CreateLine(const std::vector<Vector2>& outline) {
  VertexList list;
  list.reserve(outline.size());
  for (std::size_t i = 0; i < outline.size(); ++i)
    list.push_back(std::make_unique<Vertex>(outline[i], static_cast<int>(i)));
  const std::size_t n = list.size();
  if (n < 2) return list;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    list[i]->SetPrev(list[i - 1].get());
    list[i]->SetNext(list[i + 1].get());
  }
  list[0]->SetNext(list[1].get());
  list[0]->SetPrev(list[n - 1].get());
  list[n - 1]->SetNext(list[0].get());
  list[n - 1]->SetPrev(list[n - 2].get());
  return list;
}

bool Triangulator::IsConvex(const VertexList& list) {
  return std::all_of(list.begin(), list.end(), [](const auto& v) { return v->IsSharp(); });
}

bool Triangulator::IsEar(const Vertex& e, const VertexList& list) {
  if (list.size() <= 3) throw std::runtime_error("Line is triangle");
  if (!e.IsSharp()) return false;
  const Vertex* p = e.prev;
  const Vertex* q = e.next;
  if (!q->InsideAngle(p->position - q->position)) return false;
  if (!p->InsideAngle(q->position - p->position)) return false;
  // Every edge not touching p or q; bounded by the list size in case the ring is broken.
  const Vertex* w = q->next;
  for (std::size_t guard = 0; w != nullptr && w->next != nullptr && w->next != p && guard < list.size(); ++guard) {
    if (Utils::LineSegmentsIntersection(p->position, q->position, w->position, w->next->position)) return false;
    w = w->next;
  }
  return true;
}

namespace {

using Vertex = Triangulator::Vertex;

// The edges of the shrinking outline in a uniform grid, so an ear's diagonal is tested only
// against the edges near it rather than against all of them. An edge is keyed by its first
// corner; changing or dropping that corner's edge bumps the corner's stamp, which retires the
// old edge's entries without touching them (a dropped corner is never read again).
class EdgeGrid {
 public:
  // False when the outline has no finite extent to lay a grid over.
  bool Build(const Triangulator::VertexList& list) {
    Vector2 lo = list.front()->position, hi = lo;
    for (const auto& v : list) {
      const Vector2 p = v->position;
      if (!v->next || !v->prev) return false;
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
      lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
      hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
    if (!(extent > 0.0f)) return false;
    // Far more than any rounding of the crossing test: an edge this close to the diagonal's box
    // is tested.
    pad_ = extent * 1e-3f;
    origin_ = lo - Vector2(pad_, pad_);
    side_ = std::max<std::size_t>(1, static_cast<std::size_t>(std::sqrt(static_cast<double>(list.size()))));
    cell_ = (extent + 2.0f * pad_) / static_cast<float>(side_);
    cells_.assign(side_ * side_, {});
    for (std::size_t i = 0; i < list.size(); ++i) slot_.emplace(list[i].get(), static_cast<std::uint32_t>(i));
    stamps_.assign(list.size(), 0);
    for (const auto& v : list) Insert(*v);
    return true;
  }
  void Insert(const Vertex& v) {
    const std::uint32_t slot = slot_.at(&v);
    ForCells(v.position, v.next->position, [&](std::vector<Entry>& cell) {
      cell.push_back({&v, slot, stamps_[slot]});
      return true;
    });
  }
  void Retire(const Vertex& v) { ++stamps_[slot_.at(&v)]; }
  // True when the segment a-b crosses a live edge that starts at none of the `skip` corners.
  bool Crosses(const Vector2& a, const Vector2& b, const Vertex* const (&skip)[4]) const {
    bool found = false;
    ForCells(a, b, [&](const std::vector<Entry>& cell) {
      for (const Entry& e : cell) {
        if (stamps_[e.slot] != e.stamp) continue;
        if (e.start == skip[0] || e.start == skip[1] || e.start == skip[2] || e.start == skip[3]) continue;
        if (Utils::LineSegmentsIntersection(a, b, e.start->position, e.start->next->position)) {
          found = true;
          return false;
        }
      }
      return true;
    });
    return found;
  }

 private:
  struct Entry {
    const Vertex* start;
    std::uint32_t slot;
    std::uint32_t stamp;
  };
  std::size_t Cell(float value, float origin) const {
    const float at = (value - origin) / cell_;
    if (!(at > 0.0f)) return 0;
    return std::min(side_ - 1, static_cast<std::size_t>(at));
  }
  // Visits the cells of the padded box of a-b until `f` returns false.
  template <class F>
  void ForCells(const Vector2& a, const Vector2& b, F&& f) const {
    const std::size_t x0 = Cell(std::min(a.x, b.x) - pad_, origin_.x), x1 = Cell(std::max(a.x, b.x) + pad_, origin_.x);
    const std::size_t y0 = Cell(std::min(a.y, b.y) - pad_, origin_.y), y1 = Cell(std::max(a.y, b.y) + pad_, origin_.y);
    for (std::size_t y = y0; y <= y1; ++y)
      for (std::size_t x = x0; x <= x1; ++x)
        if (!f(const_cast<std::vector<Entry>&>(cells_[y * side_ + x]))) return;
  }

  Vector2 origin_;
  float cell_ = 1.0f, pad_ = 0.0f;
  std::size_t side_ = 1;
  std::vector<std::vector<Entry>> cells_;
  std::unordered_map<const Vertex*, std::uint32_t> slot_;
  std::vector<std::uint32_t> stamps_;
};

}  // namespace

std::vector<int> Triangulator::Triangulate(VertexList& list) {
  std::vector<int> result;
  // The same ears in the same order as testing each diagonal against every edge (IsEar) and
  // every corner for convexity (IsConvex), with the edges kept in a grid and the corners that
  // are not sharp counted, so an outline of many corners is not cut in quadratic time.
  // A small outline is quicker to test against every edge than to grid.
  constexpr std::size_t kGridFrom = 256;
  EdgeGrid grid;
  const bool gridded = list.size() >= kGridFrom && grid.Build(list);
  std::size_t notSharp = 0;
  for (const auto& v : list)
    if (!v->IsSharp()) ++notSharp;
  const auto isEar = [&](const Vertex& e) {
    if (!gridded) return IsEar(e, list);
    if (!e.IsSharp()) return false;
    const Vertex* p = e.prev;
    const Vertex* q = e.next;
    if (!q->InsideAngle(p->position - q->position)) return false;
    if (!p->InsideAngle(q->position - p->position)) return false;
    // Every edge but the four touching p or q.
    const Vertex* const skip[4] = {p->prev, p, &e, q};
    return !grid.Crosses(p->position, q->position, skip);
  };
  while (list.size() > 3) {
    if (notSharp == 0) {
      const Vertex* f = list.front().get();
      for (std::size_t i = 1; i + 1 < list.size(); ++i) {
        result.push_back(f->id);
        result.push_back(list[i]->id);
        result.push_back(list[i + 1]->id);
      }
      list.clear();
      return result;
    }
    auto ear = std::find_if(list.begin(), list.end(), [&isEar](const auto& v) { return isEar(*v); });
    if (ear == list.end()) {
      engine::Log::Error("Triangulation fail! No one Ear is found and figure is non convex");
      return result;
    }
    Vertex* e = ear->get();
    result.push_back(e->id);
    result.push_back(e->next->id);
    result.push_back(e->prev->id);
    Vertex* next = e->next;
    Vertex* prev = e->prev;
    for (const Vertex* v : {e, next, prev})
      if (!v->IsSharp()) --notSharp;
    next->SetPrev(prev);
    prev->SetNext(next);
    for (const Vertex* v : {next, prev})
      if (!v->IsSharp()) ++notSharp;
    if (gridded) {
      grid.Retire(*e);
      grid.Retire(*prev);
      grid.Insert(*prev);
    }
    list.erase(ear);
  }
  if (list.size() == 3) {
    for (const auto& v : list) result.push_back(v->id);
    list.clear();
  }
  return result;
}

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

std::vector<Vector3> Triangulator::DoubleSidedVertex(float z) const {
  std::vector<Vector3> out = vertex;
  for (const Vector3& v : vertex) out.emplace_back(v.x, v.y, z);
  return out;
}

std::vector<int> Triangulator::DoubleSidedTriangles() const {
  std::vector<int> out = triangles;
  const int n = static_cast<int>(vertex.size());
  for (auto it = triangles.rbegin(); it != triangles.rend(); ++it) out.push_back(*it + n);
  return out;
}

std::vector<Vector3> Triangulator::DoubleSidedNormals() const {
  std::vector<Vector3> out = normals;
  for (const Vector3& n : normals) out.push_back(-n);
  return out;
}

engine::Mesh* Triangulator::ToDoubleSidedMesh(float offset) const {
  engine::Mesh* mesh = engine::Mesh::Create();
  mesh->SetVertices(DoubleSidedVertex(offset));
  mesh->SetTriangles(DoubleSidedTriangles());
  mesh->SetNormals(DoubleSidedNormals());
  std::vector<Vector2> uvs = uv;
  uvs.insert(uvs.end(), uv.begin(), uv.end());
  mesh->SetUV(std::move(uvs));
  return mesh;
}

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
    const Vector3 side = Vector3::Normalize(Vector3(-d.y, d.x, 0.0f));
    norms.push_back(side);
    norms.push_back(side);
    if (i > 0) u += (v - before).Magnitude();
    uvs.emplace_back(u, 0.0f);
    uvs.emplace_back(u, 1.0f);
  }
  std::vector<int> tris = DoubleSidedTriangles();
  for (int i = 0; i + 1 < n; ++i) {
    const int a = 2 * n + 2 * i;
    tris.insert(tris.end(), {a, a + 2, a + 1, a + 2, a + 3, a + 1});
  }
  tris.insert(tris.end(), {4 * n - 2, 2 * n, 2 * n + 1, 4 * n - 2, 2 * n + 1, 4 * n - 1});
  engine::Mesh* mesh = engine::Mesh::Create();
  mesh->SetVertices(std::move(verts));
  mesh->SetTriangles(std::move(tris));
  mesh->SetNormals(std::move(norms));
  mesh->SetUV(std::move(uvs));
  return mesh;
}

}  // namespace DuduverudIzeriv
