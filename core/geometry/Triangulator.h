#pragma once
// Triangulator: ear clipping of a simple closed outline in the x-y plane, with flat,
// double-sided and thick (prism) meshes built from the result. Outlines are kept clockwise.

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace DuduverudIzeriv {

class Triangulator {
 public:
  // One corner of the linked outline.
  class Vertex {
   public:
    Vertex(const engine::Vector2& position_, int id_) : position(position_), id(id_) {}

    Vertex* Next() const { return next; }
    Vertex* Prev() const { return prev; }
    float Angle() const { return angle; }
    // A convex corner; exactly 180 degrees is not sharp.
    bool IsSharp() const { return angle < 180.0f; }

    // Throws std::runtime_error "Vertex is collapsed" when linked to itself.
    void SetNext(Vertex* vertex);
    void SetPrev(Vertex* vertex);
    // Interior angle from the direction to next, clockwise, to the direction to prev.
    void UpdateAngle();
    // `direction` points into the corner's interior sector (edges included).
    bool InsideAngle(const engine::Vector2& direction) const;

    engine::Vector2 position;
    int id = 0;
    Vertex* next = nullptr;
    Vertex* prev = nullptr;
    float angle = 0.0f;
  };
  using VertexList = std::vector<std::unique_ptr<Vertex>>;

  // Throws std::runtime_error "Can't triangulate figure, not enough vertex" for fewer than 3
  // points. A counter-clockwise outline is reversed in place.
  explicit Triangulator(std::vector<engine::Vector2>& outline);

  // Twice the signed area, positive for a clockwise outline. Throws "not enough vertex".
  static float GetDoubleSquare(const std::vector<engine::Vector2>& outline);
  static VertexList CreateLine(const std::vector<engine::Vector2>& outline);
  // Consumes the list. Logs an error and returns the triangles found so far when no ear is left.
  static std::vector<int> Triangulate(VertexList& list);
  static bool IsConvex(const VertexList& list);
  // Throws "Line is triangle" for a list of 3 corners or fewer.
  static bool IsEar(const Vertex& vertex, const VertexList& list);

  void NormalizeUVs();
  engine::Mesh* ToMesh() const;
  engine::Mesh* ToDoubleSidedMesh() const { return ToDoubleSidedMesh(0.001f); }
  engine::Mesh* ToDoubleSidedMesh(float offset) const;
  // The same mesh as ToDoubleSidedMesh, made of this triangulation's own arrays, which are made
  // with room for the second side: nothing is copied, and the triangulation is left empty
  // (no vertices, normals, UVs or triangles; `square` stays).
  engine::Mesh* TakeDoubleSidedMesh(float offset = 0.001f);
  std::vector<engine::Vector3> DoubleSidedVertex(float z) const;
  std::vector<int> DoubleSidedTriangles() const;
  std::vector<engine::Vector3> DoubleSidedNormals() const;
  // Closed prism of |thickness| centred on z = 0: back face, front face, then one quad per edge.
  engine::Mesh* ToThickMesh(float thickness) const;

  std::vector<engine::Vector3> vertex;
  std::vector<engine::Vector3> normals;
  std::vector<engine::Vector2> uv;
  std::vector<int> triangles;
  float square = 0.0f;
};

}  // namespace DuduverudIzeriv
