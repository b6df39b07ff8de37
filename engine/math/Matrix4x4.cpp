/*
 * Computes determinants and inverses, splits a transform into scale and rotation, and builds
 * projection and look-at matrices. Determinant and Inverse both work from one set of 2x2 minors,
 * held in double and narrowed to float at the end. Rotation builds on LossyScale, which takes its
 * mirror sign from a separate 3x3 determinant.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

namespace {

// 2x2 sub-determinants of rows (0,1) and rows (2,3), shared by Determinant and Inverse.
struct Minors {
  // Numbers 0 to 5 stand for the column pairs (0,1), (0,2), (0,3), (1,2), (1,3), (2,3), in the
  // same order for s and c.
  double s0, s1, s2, s3, s4, s5;
  double c0, c1, c2, c3, c4, c5;
};

Minors ComputeMinors(const Matrix4x4& mat) {
  auto e = [&](int r, int c) { return static_cast<double>(mat(r, c)); };
  Minors n;
  n.s0 = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
  n.s1 = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
  n.s2 = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
  n.s3 = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
  n.s4 = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
  n.s5 = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
  n.c5 = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
  n.c4 = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
  n.c3 = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
  n.c2 = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
  n.c1 = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
  n.c0 = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
  return n;
}

// Laplace expansion along the top two rows: each s is paired with the c of the two remaining
// columns, so the two indices in a term add up to 5.
double Det(const Minors& n) {
  return n.s0 * n.c5 - n.s1 * n.c4 + n.s2 * n.c3 + n.s3 * n.c2 - n.s4 * n.c1 + n.s5 * n.c0;
}

double Det3(const Matrix4x4& a) {
  return static_cast<double>(a(0, 0)) * (static_cast<double>(a(1, 1)) * a(2, 2) - static_cast<double>(a(1, 2)) * a(2, 1)) -
         static_cast<double>(a(0, 1)) * (static_cast<double>(a(1, 0)) * a(2, 2) - static_cast<double>(a(1, 2)) * a(2, 0)) +
         static_cast<double>(a(0, 2)) * (static_cast<double>(a(1, 0)) * a(2, 1) - static_cast<double>(a(1, 1)) * a(2, 0));
}

}  // namespace

float Matrix4x4::Determinant() const { return static_cast<float>(Det(ComputeMinors(*this))); }

Matrix4x4 Matrix4x4::Inverse() const {
  const Minors n = ComputeMinors(*this);
  const double det = Det(n);
  // The zero test is exact, so a nearly singular matrix is still inverted. NaN or infinite
  // elements also end in the zero matrix.
  if (det == 0.0 || !std::isfinite(det)) return Zero();
  const double k = 1.0 / det;
  auto e = [&](int r, int c) { return static_cast<double>((*this)(r, c)); };
  double inv[4][4];
  // Each entry is a cofactor, already transposed, over the determinant. The first two columns of
  // the result need the c minors and the last two the s minors.
  inv[0][0] = (e(1, 1) * n.c5 - e(1, 2) * n.c4 + e(1, 3) * n.c3) * k;
  inv[0][1] = (-e(0, 1) * n.c5 + e(0, 2) * n.c4 - e(0, 3) * n.c3) * k;
  inv[0][2] = (e(3, 1) * n.s5 - e(3, 2) * n.s4 + e(3, 3) * n.s3) * k;
  inv[0][3] = (-e(2, 1) * n.s5 + e(2, 2) * n.s4 - e(2, 3) * n.s3) * k;
  inv[1][0] = (-e(1, 0) * n.c5 + e(1, 2) * n.c2 - e(1, 3) * n.c1) * k;
  inv[1][1] = (e(0, 0) * n.c5 - e(0, 2) * n.c2 + e(0, 3) * n.c1) * k;
  inv[1][2] = (-e(3, 0) * n.s5 + e(3, 2) * n.s2 - e(3, 3) * n.s1) * k;
  inv[1][3] = (e(2, 0) * n.s5 - e(2, 2) * n.s2 + e(2, 3) * n.s1) * k;
  inv[2][0] = (e(1, 0) * n.c4 - e(1, 1) * n.c2 + e(1, 3) * n.c0) * k;
  inv[2][1] = (-e(0, 0) * n.c4 + e(0, 1) * n.c2 - e(0, 3) * n.c0) * k;
  inv[2][2] = (e(3, 0) * n.s4 - e(3, 1) * n.s2 + e(3, 3) * n.s0) * k;
  inv[2][3] = (-e(2, 0) * n.s4 + e(2, 1) * n.s2 - e(2, 3) * n.s0) * k;
  inv[3][0] = (-e(1, 0) * n.c3 + e(1, 1) * n.c1 - e(1, 2) * n.c0) * k;
  inv[3][1] = (e(0, 0) * n.c3 - e(0, 1) * n.c1 + e(0, 2) * n.c0) * k;
  inv[3][2] = (-e(3, 0) * n.s3 + e(3, 1) * n.s1 - e(3, 2) * n.s0) * k;
  inv[3][3] = (e(2, 0) * n.s3 - e(2, 1) * n.s1 + e(2, 2) * n.s0) * k;
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r(row, col) = static_cast<float>(inv[row][col]);
  return r;
}

Vector3 Matrix4x4::LossyScale() const {
  Vector3 s{GetColumn(0).xyz().Magnitude(), GetColumn(1).xyz().Magnitude(), GetColumn(2).xyz().Magnitude()};
  // Lengths cannot show a mirror, so the determinant's sign does, and x carries it whichever axis
  // was flipped: Scale(1, -2, 3) reads back as (-1, 2, 3).
  if (Det3(*this) < 0.0) s.x = -s.x;
  return s;
}

Quaternion Matrix4x4::Rotation() const {
  const Vector3 s = LossyScale();
  if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return Quaternion::Identity();
  // Column 0 is not used from here on. A mirror sign sits on s.x, so dropping that column leaves
  // LookRotation to derive a right axis that makes a proper rotation.
  const Vector3 c1 = GetColumn(1).xyz() / s.y;
  const Vector3 c2 = GetColumn(2).xyz() / s.z;
  // A proper rotation basis (c0 = Cross(c1, c2)) is rebuilt exactly from forward and up.
  return Quaternion::LookRotation(c2, c1);
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
  // Cotangent of half the field of view: 90 degrees gives 1, and a narrower angle gives a larger
  // scale.
  const float f = 1.0f / std::tan(fovDeg * Mathf::kDeg2Rad * 0.5f);
  const float depth = zFar - zNear;
  Matrix4x4 r;
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  // Chosen so that dividing by view z gives -1 at zNear and +1 at zFar. With planes 1 and 3 the
  // terms are 2 and -3: z = 1 gives -1 / 1, z = 3 gives 3 / 3. Equal planes would divide by zero.
  r(2, 2) = (zFar + zNear) / depth;
  r(2, 3) = -2.0f * zFar * zNear / depth;
  r(3, 2) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r = Identity();
  // Each axis is scaled to a length of 2 and then shifted to centre on 0: left 0 and right 4 give
  // scale 0.5 and offset -1, so x = 4 lands on 1.
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = 2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  // When both points coincide the direction is zero, LookRotation returns identity, and the result
  // is a plain translation.
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

}  // namespace engine
