/*
 * Checks Matrix4x4 from its storage layout up to composition, inversion, decomposition, projection
 * and look-at matrices. A shared table of position, rotation and scale rows drives the TRS tests:
 * one compares the matrix with its three factors, one inverts it, and one takes it apart and
 * rebuilds it. The remaining tests use small matrices whose results can be worked out by hand.
 * Tolerances are set per check, because errors grow with the number of multiplications and the
 * size of the values.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameRotation;

// One row of the TRS tests, with euler in degrees.
struct TrsCase {
  Vector3 pos;
  Vector3 euler;
  Vector3 scale;
};

// Scales stay non-zero, because the inverse test needs an invertible matrix for each row. A new
// row with a negative scale belongs on x, since the decomposition test looks only at the sign of
// scale.x to decide what it can compare.
const TrsCase kTrsCases[] = {
    {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{-4.0f, 0.5f, 10.0f}, {30.0f, 45.0f, 60.0f}, {2.0f, 3.0f, 0.5f}},
    {{0.0f, 10.0f, -7.0f}, {-80.0f, 200.0f, 10.0f}, {0.1f, 0.1f, 0.1f}},
    {{5.0f, 5.0f, 5.0f}, {10.0f, 20.0f, 30.0f}, {-1.0f, 2.0f, 1.0f}},  // mirrored
};

TEST(Matrix4x4Test, StorageIsColumnMajor) {
  const Matrix4x4 t = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
  // Element (row, column) sits at m[column * 4 + row], so the x translation at (0, 3) is m[12].
  EXPECT_EQ(t.m[12], 1.0f);
  EXPECT_EQ(t(0, 3), 1.0f);
  EXPECT_EQ(t(2, 3), 3.0f);
  EXPECT_EQ(t.GetColumn(3), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
  EXPECT_EQ(t.GetRow(0), Vector4(1.0f, 0.0f, 0.0f, 1.0f));
  Matrix4x4 s;
  s.SetRow(1, {1.0f, 2.0f, 3.0f, 4.0f});
  // The column is written after the row and both cover (1, 2), so that element ends as 6 and not
  // 3.
  s.SetColumn(2, {5.0f, 6.0f, 7.0f, 8.0f});
  EXPECT_EQ(s(1, 0), 1.0f);
  EXPECT_EQ(s(1, 2), 6.0f);
  EXPECT_EQ(s(1, 3), 4.0f);
  EXPECT_EQ(s.Transpose()(3, 1), 4.0f);
}

TEST(Matrix4x4Test, TrsIsTranslateRotateScale) {
  for (const TrsCase& c : kTrsCases) {
    SCOPED_TRACE(::testing::Message() << c.pos << " " << c.euler << " " << c.scale);
    const Quaternion q = Quaternion::Euler(c.euler);
    const Matrix4x4 trs = Matrix4x4::TRS(c.pos, q, c.scale);
    // The rightmost factor acts first: scale, then rotate, then translate.
    EXPECT_TRUE(Near(trs, Matrix4x4::Translate(c.pos) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale), 1e-5f));
    const Vector3 p{0.7f, -1.5f, 2.0f};
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), c.pos + q * Vector3::Scale(c.scale, p)));
    // A direction ignores the translation, so c.pos is missing here.
    EXPECT_TRUE(Near(trs.MultiplyVector(p), q * Vector3::Scale(c.scale, p)));
  }
}

TEST(Matrix4x4Test, InverseUndoesTrs) {
  for (const TrsCase& c : kTrsCases) {
    SCOPED_TRACE(::testing::Message() << c.pos << " " << c.euler << " " << c.scale);
    const Matrix4x4 trs = Matrix4x4::TRS(c.pos, Quaternion::Euler(c.euler), c.scale);
    const Matrix4x4 inv = trs.Inverse();
    EXPECT_TRUE(Near(trs * inv, Matrix4x4::Identity(), 1e-4f));
    EXPECT_TRUE(Near(inv * trs, Matrix4x4::Identity(), 1e-4f));
    const Vector3 p{3.0f, -2.0f, 1.0f};
    EXPECT_TRUE(Near(inv.MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p, 1e-3f));
    // Rotation and translation have determinant 1, which leaves the product of the scales: 2 * 3 *
    // 0.5 = 3 for the third row, and -2 for the mirrored one.
    EXPECT_NEAR(trs.Determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4f);
    EXPECT_NEAR(inv.Determinant() * trs.Determinant(), 1.0f, 1e-3f);
  }
}

TEST(Matrix4x4Test, DecomposesIntoPositionRotationScale) {
  for (const TrsCase& c : kTrsCases) {
    SCOPED_TRACE(::testing::Message() << c.pos << " " << c.euler << " " << c.scale);
    const Matrix4x4 trs = Matrix4x4::TRS(c.pos, Quaternion::Euler(c.euler), c.scale);
    EXPECT_TRUE(Near(trs.GetPosition(), c.pos));
    // A mirror may come back on x with a compensating rotation, so compare by rebuilding.
    const Matrix4x4 rebuilt = Matrix4x4::TRS(trs.GetPosition(), trs.Rotation(), trs.LossyScale());
    EXPECT_TRUE(Near(rebuilt, trs, 1e-4f));
    // Without a mirror, and with positive scales, the split into rotation and scale is unique, so
    // the parts can be compared directly.
    if (c.scale.x > 0.0f) {
      EXPECT_TRUE(SameRotation(trs.Rotation(), Quaternion::Euler(c.euler)));
      EXPECT_TRUE(Near(trs.LossyScale(), c.scale));
    }
  }
}

TEST(Matrix4x4Test, InverseOfGeneralAndSingularMatrices) {
  Matrix4x4 general;
  // The values go straight into storage order, so the first four fill column 0 and not row 0.
  const float values[16] = {2, 0, 1, 0, 1, 3, 0, 1, 0, 1, 4, 0, 1, 0, 0, 5};
  for (int i = 0; i < 16; ++i) general.m[i] = values[i];
  EXPECT_TRUE(Near(general * general.Inverse(), Matrix4x4::Identity(), 1e-5f));

  Matrix4x4 flat = Matrix4x4::Scale({1.0f, 0.0f, 1.0f});
  EXPECT_EQ(flat.Determinant(), 0.0f);
  // A singular matrix has no inverse; the result is the zero matrix, which callers can test for,
  // rather than infinities or NaN.
  EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
  Matrix4x4 repeatedRows = general;
  // Two equal rows make the determinant zero although no row or column is zero itself.
  repeatedRows.SetRow(2, repeatedRows.GetRow(0));
  EXPECT_EQ(repeatedRows.Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
  const Matrix4x4 affine = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), {2.0f, 2.0f, 2.0f});
  const Vector3 p{1.0f, 1.0f, 1.0f};
  EXPECT_TRUE(Near(affine.MultiplyPoint(p), affine.MultiplyPoint3x4(p)));
  // Scaling gives (2, 2, 2), the quarter turn about y gives (2, 2, -2), and the translation adds
  // (1, 2, 3).
  EXPECT_TRUE(Near(affine.MultiplyPoint(p), {3.0f, 4.0f, 1.0f}));

  Matrix4x4 projective = Matrix4x4::Identity();
  projective(3, 2) = 1.0f;  // w = z + 1
  const Vector3 q{2.0f, 4.0f, 1.0f};
  // Here w is 1 + 1 = 2, so each component is halved. MultiplyPoint3x4 below ignores the bottom
  // row and returns the point unchanged.
  EXPECT_TRUE(Near(projective.MultiplyPoint(q), {1.0f, 2.0f, 0.5f}));
  EXPECT_TRUE(Near(projective.MultiplyPoint3x4(q), q));
  EXPECT_EQ(projective * Vector4(q, 1.0f), Vector4(2.0f, 4.0f, 1.0f, 2.0f));
}

TEST(Matrix4x4Test, ProjectionsMapNearAndFarToClipRange) {
  const Matrix4x4 persp = Matrix4x4::Perspective(90.0f, 2.0f, 0.5f, 100.0f);
  // The view looks along +z, and depth maps to -1 at the near plane and 1 at the far plane.
  EXPECT_NEAR(persp.MultiplyPoint({0.0f, 0.0f, 0.5f}).z, -1.0f, 1e-5f);
  EXPECT_NEAR(persp.MultiplyPoint({0.0f, 0.0f, 100.0f}).z, 1.0f, 1e-5f);
  // 90 degrees vertical: the top edge at distance d is y = d; aspect 2 puts the right edge at x = 2d.
  EXPECT_TRUE(Near(persp.MultiplyPoint({20.0f, 10.0f, 10.0f}), {1.0f, 1.0f, persp.MultiplyPoint({0.0f, 0.0f, 10.0f}).z}));
  // Clip w carries the view depth, which is what makes the later divide shrink distant points.
  EXPECT_EQ((persp * Vector4(0.0f, 0.0f, 7.0f, 1.0f)).w, 7.0f);

  const Matrix4x4 ortho = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 1.0f, 11.0f);
  EXPECT_TRUE(Near(ortho.MultiplyPoint({-4.0f, -2.0f, 1.0f}), {-1.0f, -1.0f, -1.0f}));
  EXPECT_TRUE(Near(ortho.MultiplyPoint({4.0f, 2.0f, 11.0f}), {1.0f, 1.0f, 1.0f}));
  // Depth is linear in an orthographic projection, so the midpoint of 1 and 11 lands on 0.
  EXPECT_TRUE(Near(ortho.MultiplyPoint({0.0f, 0.0f, 6.0f}), {0.0f, 0.0f, 0.0f}));
}

TEST(Matrix4x4Test, LookAtPlacesObjectFacingTarget) {
  const Vector3 from{1.0f, 2.0f, 3.0f};
  const Vector3 to{4.0f, 2.0f, 7.0f};
  const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::Up());
  EXPECT_TRUE(Near(m.GetPosition(), from));
  // The offset to the target is (3, 0, 4) with length 5, so forward is (0.6, 0, 0.8) and the local
  // point (0, 0, 5) below lands on the target.
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::Forward()), {0.6f, 0.0f, 0.8f}));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::Up()), Vector3::Up()));
  EXPECT_TRUE(Near(m.MultiplyPoint3x4({0.0f, 0.0f, 5.0f}), to));
}

TEST(Matrix4x4Test, IsIdentity) {
  EXPECT_TRUE(Matrix4x4::Identity().IsIdentity());
  EXPECT_TRUE(Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), Vector3::One()).IsIdentity());
  EXPECT_FALSE(Matrix4x4::Zero().IsIdentity());
  // Whatever tolerance the check has, an offset of 1e-3 must lie outside it.
  EXPECT_FALSE(Matrix4x4::Translate({0.0f, 1e-3f, 0.0f}).IsIdentity());
}

}  // namespace
}  // namespace engine
