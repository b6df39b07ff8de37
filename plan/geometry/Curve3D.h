#pragma once
// Curve3D: the base of the 3D curves of the drawn pipes (segments, circular arcs, quadratic Bezier
// arcs and polylines of them). Plain values, no scene; main thread only. Operations a kind does
// not provide throw std::logic_error "Not implemented".

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace DuduverudIzeriv::Geometry {

class LineSeg3D;

class Curve3D {
 public:
  virtual ~Curve3D() = default;

  // The point at `param` (0 at the start, 1 at the end). With derivCount ≥ 1, `derivs` receives
  // two vectors (for segments and Bezier arcs the first is the unit tangent), otherwise it is
  // cleared.
  virtual engine::Vector3 EvalPoint(float param, int derivCount, std::vector<engine::Vector3>& derivs) const = 0;
  engine::Vector3 EvalPoint(float param) const;
  virtual float GetLength() const = 0;
  virtual engine::Vector3 GetStartPoint() const = 0;
  virtual engine::Vector3 GetEndPoint() const = 0;
  // Whether the end was moved.
  virtual bool SetStartPoint(const engine::Vector3& point);
  virtual bool SetEndPoint(const engine::Vector3& point);
  virtual engine::Vector3 ClosestPointTo(const engine::Vector3& point) const;
  // Whether the curve lies in a plane, with that plane's unit normal.
  virtual bool HasNormal(engine::Vector3& normal) const = 0;
  // Whether the curve is a straight segment; `lineSeg` is this one then, else null.
  virtual bool IsLinear(const LineSeg3D*& lineSeg) const;
  virtual std::unique_ptr<Curve3D> Clone() const = 0;

 protected:
  [[noreturn]] static void NotImplemented();
};

}  // namespace DuduverudIzeriv::Geometry
