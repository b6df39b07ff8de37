/*
 * Checks the geometry helpers: boxes and their corners, distances inside a box, rotations, and
 * moving points, boxes and rays between transforms. The box and rotation tests are pure arithmetic
 * on literal values. The transform tests create scene objects inside a world held by their
 * fixture, and some change the same object step by step, so later expectations depend on earlier
 * calls. Results are mostly compared with a tolerance because they are floats.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/utils/Utils.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

// This file's own names, apart from the other files compiled in its unit.
namespace core_utils_utils_bounds_test_file {

using DuduverudIzeriv::Utils;
using engine::Bounds;
using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

using testing_support::ExpectNear;

TEST(UtilsBoxes, CornerOrderBottomRingThenTopRing) {
  // Centre (1, 2, 3) and size 2 give x from 0 to 2, y from 1 to 3 and z from 2 to 4. Each ring
  // starts at the lowest x and z and goes round the box, so neighbours in the list share an edge.
  const Bounds box({1, 2, 3}, {2, 2, 2});
  const std::array<Vector3, 8> expected{Vector3{0, 1, 2}, Vector3{2, 1, 2}, Vector3{2, 1, 4}, Vector3{0, 1, 4},
                                        Vector3{0, 3, 2}, Vector3{2, 3, 2}, Vector3{2, 3, 4}, Vector3{0, 3, 4}};
  const auto corners = Utils::BoundsPoints(box);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(corners[i], expected[i]);
    if (i < 4) {
      // Corner i + 4 lies straight above corner i.
      EXPECT_FLOAT_EQ(corners[i + 4].x, corners[i].x);
      EXPECT_FLOAT_EQ(corners[i + 4].z, corners[i].z);
      EXPECT_GT(corners[i + 4].y, corners[i].y);
    }
  }
}

TEST(UtilsBoxes, BoundFromPoints) {
  // No points give a zero box at the origin instead of an error.
  const Bounds empty = Utils::BoundFromPoints({});
  ExpectNear(empty.center, {0, 0, 0});
  ExpectNear(empty.size(), {0, 0, 0});

  const std::vector<Vector3> one{{5, -1, 2}};
  const Bounds single = Utils::BoundFromPoints(one);
  // The box starts from the first point, not from the origin, so a single point is its own centre.
  ExpectNear(single.center, {5, -1, 2});
  ExpectNear(single.size(), {0, 0, 0});

  const std::vector<Vector3> many{{5, 5, 5}, {0, 0, 0}, {2, 4, -2}};
  const Bounds box = Utils::BoundFromPoints(many);
  ExpectNear(box.min(), {0, 0, -2});
  ExpectNear(box.max(), {5, 5, 5});
}

TEST(UtilsBoxes, InnerSize) {
  const Bounds unit(Vector3::Zero(), Vector3::One());
  const Bounds tall(Vector3::Zero(), {2, 4, 6});  // extents (1, 2, 3)
  const Bounds flat({3, 0, 0}, Vector3::Zero());
  struct RayCase {
    const char* name;
    Bounds box;
    engine::Ray ray;
    float expected;
  };
  // The result is the distance from the ray's origin to where it leaves the box. From z = 1 along
  // -z in the tall box that is 1 + 3 = 4. From outside at x = -2 it is 2.5, to the far side, and
  // not 1.5, to the near one. A miss gives 0.
  const RayCase rayCases[] = {
      {"centre along +x", unit, {{0, 0, 0}, {1, 0, 0}}, 0.5f},
      {"off centre along -z", tall, {{0.5f, 0, 1}, {0, 0, -1}}, 4.0f},
      {"diagonal", unit, {{0, 0, 0}, {1, 1, 0}}, 0.70710678f},
      {"from outside through the box", unit, {{-2, 0, 0}, {1, 0, 0}}, 2.5f},
      {"zero-size box", flat, {{3, 0, 0}, {1, 0, 0}}, 0.0f},
      {"ray missing the box", unit, {{0, 5, 0}, {1, 0, 0}}, 0.0f},
  };
  for (const RayCase& c : rayCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Utils::BoundInnerSize(c.box, c.ray), c.expected, 1e-4f);
  }

  struct NormalCase {
    const char* name;
    Bounds box;
    Vector3 normal;
    float expected;
  };
  // Given a normal alone, the distance is measured from the box's centre to its surface, so an
  // axis gives the extent along it. The length of the normal does not matter.
  const NormalCase normalCases[] = {
      {"up in a tall box", tall, {0, 1, 0}, 2.0f},
      {"back", tall, {0, 0, -1}, 3.0f},
      {"unit right", unit, {1, 0, 0}, 0.5f},
      {"normal not normalised", tall, {0, 0, 2}, 3.0f},
      {"zero-size box", flat, {0, 1, 0}, 0.0f},
  };
  for (const NormalCase& c : normalCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Utils::BoundInnerSize(c.box, c.normal), c.expected, 1e-4f);
  }

  // Far from the origin a 2 cm box collapses to a plane in x (float spacing 64), so an oblique probe misses.
  const Bounds collapsed({1e9f, 0, 0}, {0.02f, 0.02f, 0.02f});
  // The normal form throws when its probe misses, whereas the ray form above returns 0.
  try {
    Utils::BoundInnerSize(collapsed, Vector3(1, 1, 0));
    ADD_FAILURE() << "expected the probe to miss";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Fail to apply inner bound raycast");
  }
}

TEST(UtilsBoxes, MaxDimensionIdx) {
  struct Case {
    Vector3 direction;
    int expected;
  };
  // Sizes are compared without their sign, so -1 beats 0. On a tie the lower index wins: (-7, 3,
  // 7) gives 0, (1, -4, 4) gives 1, and the zero vector gives 0.
  const Case cases[] = {
      {{0.1f, 5, 3}, 1}, {{0, 0, -1}, 2}, {{2, 2, 1}, 0}, {{0, 0, 0}, 0}, {{-7, 3, 7}, 0}, {{1, -4, 4}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.direction.x << "," << c.direction.y << "," << c.direction.z);
    EXPECT_EQ(Utils::GetMaxDimensionIdx(c.direction), c.expected);
  }
}

TEST(UtilsRotations, CompositionsAndOrthogonal) {
  const Quaternion parent = Quaternion::Euler(0, 90, 0);
  const Quaternion child = Quaternion::Euler(30, 0, 0);
  const Quaternion global = Utils::ToGlobal(child, parent);
  // The parent stands on the left of the product. Quaternion products depend on order, so swapping
  // the two would give another rotation.
  EXPECT_TRUE(global == parent * child);
  EXPECT_TRUE(Utils::ToLocal(global, parent) == child);

  // Turning +z by 90 degrees about +y after an identity rotation gives +x.
  const Quaternion turned = Utils::RotateQuaternionAroundAxis(Quaternion::Identity(), 90, Vector3::Up());
  ExpectNear(turned * Vector3::Forward(), Vector3::Right());
  // The turn is applied after the given rotation, in world terms.
  const Quaternion tilted = Quaternion::Euler(90, 0, 0);  // +z to -y
  const Quaternion both = Utils::RotateQuaternionAroundAxis(tilted, 90, Vector3::Forward());
  // The tilt takes +z to -y and the turn about +z then takes that to +x. In the other order the
  // turn would leave +z alone and the result would be -y.
  ExpectNear(both * Vector3::Forward(), Quaternion::AngleAxis(90, Vector3::Forward()) * Vector3::Down());

  // Takes away the second vector's part along the first: the dot product is 3, so (3, 2, 1) - 3 *
  // (1, 0, 0) = (0, 2, 1).
  ExpectNear(Utils::SetVectorOrthogonal({1, 0, 0}, {3, 2, 1}), {0, 2, 1});
  // Here the dot product is 2, so (0, 1, 0) - 2 * (0, 2, 0) = (0, -3, 0). The result is orthogonal
  // only if the first vector has length one.
  ExpectNear(Utils::SetVectorOrthogonal({0, 2, 0}, {0, 1, 0}), {0, -3, 0});  // v is not normalised
}

class UtilsTransforms : public ::testing::Test {
 protected:
  engine::World world;
};

TEST_F(UtilsTransforms, PointBoxAndRayTransforms) {
  SceneObject* a = SceneObject::Create("a");
  a->GetTransform().SetPosition({10, 0, 0});
  a->GetTransform().SetLocalScale({2, 2, 2});
  SceneObject* b = SceneObject::Create("b");
  b->GetTransform().SetPosition({0, 0, 5});
  b->GetTransform().SetEulerAngles({0, 90, 0});

  const std::vector<Vector3> points{{0, 0, 0}, {1, 1, 1}};
  // These are the moved points; within this test the name hides the fixture's world.
  const auto world = Utils::TransformPoints(&a->GetTransform(), points);
  ASSERT_EQ(world.size(), 2u);
  ExpectNear(world[0], {10, 0, 0});
  // Scale comes before position: 1 * 2 + 10 = 12 in x.
  ExpectNear(world[1], {12, 2, 2});
  const auto back = Utils::InverseTransformPoints(&a->GetTransform(), world);
  ExpectNear(back[1], {1, 1, 1});

  // A unit box at a's origin, seen from b: b is turned 90 degrees, so x and z swap.
  const Bounds inB = Utils::TransformBounds(Bounds({0, 0, 0}, {1, 2, 3}), &a->GetTransform(), &b->GetTransform());
  ExpectNear(inB.center, b->GetTransform().InverseTransformPoint({10, 0, 0}));
  // The scale of a doubles the size to (2, 4, 6), and the quarter turn then swaps x and z.
  ExpectNear(inB.size(), {6, 4, 2});

  // Without scale: b's position and rotation only, a 45-degree turn grows the box.
  b->GetTransform().SetLocalScale({3, 3, 3});
  b->GetTransform().SetEulerAngles({0, 45, 0});
  const Bounds placed = Utils::TransformBoundsWithoutScale(Bounds({1, 0, 0}, {2, 2, 2}), &b->GetTransform());
  ExpectNear(placed.center, Vector3(0, 0, 5) + Quaternion::Euler(0, 45, 0) * Vector3(1, 0, 0));
  // With the scale of 3 left out, the turned square measures 2 * cos 45 + 2 * sin 45 = 2.828 in x
  // and z. The height stays 2.
  ExpectNear(placed.size(), {2.828427f, 2, 2.828427f});

  const engine::Ray ray = Utils::InverseTransformRay(&a->GetTransform(), {{12, 0, 0}, {0, 0, 1}});
  // The origin becomes (12 - 10) / 2 = 1. The direction keeps length one, although the inverse
  // scale alone would halve it.
  ExpectNear(ray.origin, {1, 0, 0});
  ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(UtilsTransforms, SettersAndMirroring) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->GetTransform().SetLocalScale({4, 1, 0.5f});
  SceneObject* child = SceneObject::Create("child");
  Transform& t = child->GetTransform();
  t.SetParent(&parent->GetTransform(), false);

  Utils::SetLossyScale(&t, {2, 2, 2});
  // The local scale is the wanted world scale divided by the parent's: 2 / 4, 2 / 1 and 2 / 0.5.
  ExpectNear(t.GetLocalScale(), {0.5f, 2, 4});
  ExpectNear(t.GetLossyScale(), {2, 2, 2});

  Utils::SetLocalPostitionAndScale(&t, {1, 2, 3}, {-1, 2, -3});
  ExpectNear(t.GetLocalPosition(), {1, 2, 3});
  Utils::SetScalePositive(&t);
  // Each negative part of the scale loses its sign; the sizes stay as they were.
  ExpectNear(t.GetLocalScale(), {1, 2, 3});
  Utils::ReflectTransformByX(&t);
  // Mirrors the local position in x and leaves y and z alone.
  ExpectNear(t.GetLocalPosition(), {-1, 2, 3});

  t.SetLocalEulerAngles({0, 30, 0});
  // With false the scale is kept and just position and rotation are reset; the call without it
  // below resets the scale as well.
  Utils::ResetTransform(&t, false);
  ExpectNear(t.GetLocalPosition(), {0, 0, 0});
  EXPECT_TRUE(t.GetLocalRotation() == Quaternion::Identity());
  ExpectNear(t.GetLocalScale(), {1, 2, 3});
  Utils::ResetTransform(&t);
  ExpectNear(t.GetLocalScale(), {1, 1, 1});
}

TEST_F(UtilsTransforms, ReflectAcrossReference) {
  SceneObject* reference = SceneObject::Create("reference");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform().SetPosition({0.3f, 1, 2});
  Utils::ReflectRoChildByX(&child->GetTransform(), &reference->GetTransform());
  ExpectNear(child->GetTransform().GetPosition(), {-0.3f, 1, 2});

  // A turned reference mirrors across its own x = 0 plane.
  reference->GetTransform().SetPosition({1, 0, 0});
  reference->GetTransform().SetEulerAngles({0, 90, 0});
  child->GetTransform().SetPosition({1, 0, 3});  // local (-3, 0, 0)
  Utils::ReflectRoChildByX(&child->GetTransform(), &reference->GetTransform());
  // The local (-3, 0, 0) is mirrored to (3, 0, 0). The reference's turn takes +x to -z, so with
  // its position added the child lands at (1, 0, -3).
  ExpectNear(child->GetTransform().GetPosition(), {1, 0, -3});

  testing_support::LogCapture log;
  // A null reference logs an error and leaves the child where it was.
  Utils::ReflectRoChildByX(&child->GetTransform(), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Relative Trs is null"));
  ExpectNear(child->GetTransform().GetPosition(), {1, 0, -3});
}

}  // namespace

}  // namespace core_utils_utils_bounds_test_file
