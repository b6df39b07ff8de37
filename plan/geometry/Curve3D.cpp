/*
 * Supplies the defaults of the curve interface: editing and closest-point queries throw until a
 * kind overrides them, and the straightness query answers no.
 */
#include "plan/geometry/Curve3D.h"

#include <stdexcept>

namespace DuduverudIzeriv::Geometry {

using engine::Vector3;

void Curve3D::NotImplemented() { throw std::logic_error("Not implemented"); }

Vector3 Curve3D::EvalPoint(float param) const {
  std::vector<Vector3> none;
  return EvalPoint(param, 0, none);
}

bool Curve3D::SetStartPoint(const Vector3& point) {
  (void)point;
  // NotImplemented is declared noreturn, so this non-void function needs no return statement.
  NotImplemented();
}

bool Curve3D::SetEndPoint(const Vector3& point) {
  (void)point;
  NotImplemented();
}

Vector3 Curve3D::ClosestPointTo(const Vector3& point) const {
  (void)point;
  NotImplemented();
}

bool Curve3D::IsLinear(const LineSeg3D*& lineSeg) const {
  lineSeg = nullptr;
  return false;
}

}  // namespace DuduverudIzeriv::Geometry
