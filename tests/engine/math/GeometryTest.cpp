/*
 * Checks rectangles, boxes, planes and rays through small cases whose answers can be worked out by
 * hand. The edge rules differ between the types: a Rect leaves out its maximum edges, while Bounds
 * includes its faces. Ray directions are normalised on construction, so the distances from the box
 * and plane tests are in world units whatever the length of the direction given. The ray tests
 * also check the distance written when there is no hit.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"

namespace engine {
namespace {

using testing::Near;

TEST(RectTest, ContainsExcludesMaxEdges) {
  struct Case {
    Rect rect;
    Vector2 point;
    bool inside;
  };
  const Rect r{1.0f, 2.0f, 3.0f, 4.0f};          // x in [1, 4), y in [2, 6)
  const Rect flipped{4.0f, 6.0f, -3.0f, -4.0f};  // same area
  // The flipped rect spans 4 - 3 = 1 to 4 and 6 - 4 = 2 to 6, so it must answer as r does,
  // including at the edges left out. A rect of no size contains nothing, not even its own corner.
  const Case cases[] = {
      {r, {1.0f, 2.0f}, true},   {r, {3.999f, 5.999f}, true}, {r, {4.0f, 3.0f}, false},
      {r, {2.0f, 6.0f}, false},  {r, {0.999f, 3.0f}, false},  {r, {2.0f, 1.999f}, false},
      {flipped, {1.0f, 2.0f}, true}, {flipped, {4.0f, 6.0f}, false}, {flipped, {2.5f, 4.0f}, true},
      {Rect{0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.point << " in " << c.rect.x << "," << c.rect.y << " " << c.rect.width
                                      << "x" << c.rect.height);
    EXPECT_EQ(c.rect.Contains(c.point), c.inside);
  }
}

TEST(RectTest, AccessorsAndOverlap) {
  const Rect r = Rect::MinMaxRect(1.0f, 2.0f, 4.0f, 6.0f);
  EXPECT_EQ(r, Rect(1.0f, 2.0f, 3.0f, 4.0f));
  EXPECT_EQ(r.center(), Vector2(2.5f, 4.0f));
  EXPECT_EQ(r.size(), Vector2(3.0f, 4.0f));
  // With a negative width the smaller edge is x plus width: 4 - 3 = 1.
  EXPECT_EQ(Rect(4.0f, 6.0f, -3.0f, -4.0f).xMin(), 1.0f);
  EXPECT_EQ(Rect(4.0f, 6.0f, -3.0f, -4.0f).Normalized(), r);

  EXPECT_TRUE(r.Overlaps(Rect(3.0f, 5.0f, 5.0f, 5.0f)));
  EXPECT_TRUE(r.Overlaps(Rect(5.0f, 7.0f, -2.0f, -2.0f)));  // negative size normalised
  EXPECT_FALSE(r.Overlaps(Rect(4.0f, 2.0f, 1.0f, 1.0f)));   // touching edge
  EXPECT_FALSE(r.Overlaps(Rect(10.0f, 10.0f, 1.0f, 1.0f)));
}

TEST(BoundsTest, IntersectRay) {
  struct Case {
    const char* name;
    Ray ray;
    bool hit;
    float distance;
  };
  // Unit cube around (0, 0, 5): spans z in [4.5, 5.5].
  const Bounds box{{0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f}};
  // In the diagonal hit the ray reaches z = 4.5 at x = -0.5, having gone 4.5 along each axis,
  // hence 4.5 times the square root of 2. In the diagonal miss x is already 4.5 at that depth. A
  // ray that starts inside hits at distance 0, and one that runs along a face still hits.
  const Case cases[] = {
      {"straight hit", Ray({0.0f, 0.0f, 0.0f}, Vector3::Forward()), true, 4.5f},
      {"unnormalised direction", Ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}), true, 4.5f},
      {"diagonal hit", Ray({-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}), true, 4.5f * 1.41421356f},
      {"miss to the side", Ray({2.0f, 0.0f, 0.0f}, Vector3::Forward()), false, 0.0f},
      {"miss diagonal", Ray({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}), false, 0.0f},
      {"origin inside", Ray({0.2f, 0.1f, 5.0f}, Vector3::Back()), true, 0.0f},
      {"box behind", Ray({0.0f, 0.0f, 0.0f}, Vector3::Back()), false, 0.0f},
      {"grazing face", Ray({0.5f, 0.0f, 0.0f}, Vector3::Forward()), true, 4.5f},
      {"from far side", Ray({0.0f, 0.0f, 10.0f}, Vector3::Back()), true, 4.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at -1, so the expected 0 for a miss shows that the distance is written then too.
    float distance = -1.0f;
    EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit);
    EXPECT_NEAR(distance, c.distance, 1e-4f);
  }
}

TEST(BoundsTest, GrowAndQuery) {
  Bounds b{Vector3::Zero(), {2.0f, 2.0f, 2.0f}};
  EXPECT_TRUE(b.Contains({1.0f, 1.0f, 1.0f}));  // inclusive faces
  EXPECT_FALSE(b.Contains({1.001f, 0.0f, 0.0f}));
  // The box grows just enough to reach the point: x now runs from -1 to 3, and the other axes stay
  // as they were.
  b.Encapsulate(Vector3{3.0f, 0.0f, 0.0f});
  EXPECT_TRUE(Near(b.min(), {-1.0f, -1.0f, -1.0f}));
  EXPECT_TRUE(Near(b.max(), {3.0f, 1.0f, 1.0f}));
  b.Encapsulate(Bounds{{0.0f, 5.0f, 0.0f}, {1.0f, 1.0f, 1.0f}});
  EXPECT_TRUE(Near(b.max(), {3.0f, 5.5f, 1.0f}));
  // The amount is added to the full size, half on each side: (4, 6.5, 2) becomes (5, 7.5, 3).
  b.Expand(1.0f);
  EXPECT_TRUE(Near(b.size(), {5.0f, 7.5f, 3.0f}));

  const Bounds unit{Vector3::Zero(), Vector3::One()};
  // Each coordinate is held to the range -0.5 to 0.5 on its own. The offsets left are 1.5 in x and
  // 2.5 in z, so the squared distance is 2.25 + 6.25 = 8.5; a point inside gives 0.
  EXPECT_TRUE(Near(unit.ClosestPoint({2.0f, 0.25f, -3.0f}), {0.5f, 0.25f, -0.5f}));
  EXPECT_FLOAT_EQ(unit.SqrDistance({2.0f, 0.25f, -3.0f}), 1.5f * 1.5f + 2.5f * 2.5f);
  EXPECT_EQ(unit.SqrDistance({0.1f, 0.1f, 0.1f}), 0.0f);
  // Both boxes meet at x = 0.5. That counts as intersecting here, whereas Rect::Overlaps refuses a
  // shared edge.
  EXPECT_TRUE(unit.Intersects(Bounds{{1.0f, 0.0f, 0.0f}, Vector3::One()}));  // touching
  EXPECT_FALSE(unit.Intersects(Bounds{{1.1f, 0.0f, 0.0f}, Vector3::One()}));
}

TEST(PlaneTest, ConstructionAndDistances) {
  // Clockwise seen from above in the left-handed frame: normal points up.
  const Plane p{Vector3{0.0f, 2.0f, 0.0f}, Vector3{0.0f, 2.0f, 1.0f}, Vector3{1.0f, 2.0f, 0.0f}};
  EXPECT_TRUE(Near(p.normal, Vector3::Up()));
  // The stored distance is minus the dot product of the normal and a point on the plane, here -2
  // for a plane at y = 2. A point's signed distance is then its dot product with the normal plus
  // that value: 5 - 2 = 3.
  EXPECT_FLOAT_EQ(p.distance, -2.0f);
  EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5.0f, 5.0f, 5.0f}), 3.0f);
  EXPECT_TRUE(p.GetSide({0.0f, 3.0f, 0.0f}));
  EXPECT_FALSE(p.GetSide({0.0f, 1.0f, 0.0f}));
  EXPECT_TRUE(p.SameSide({0.0f, 3.0f, 0.0f}, {9.0f, 4.0f, -9.0f}));
  EXPECT_FALSE(p.SameSide({0.0f, 3.0f, 0.0f}, {0.0f, 1.0f, 0.0f}));
  EXPECT_TRUE(Near(p.ClosestPointOnPlane({1.0f, 7.0f, 3.0f}), {1.0f, 2.0f, 3.0f}));

  // The normal given has length 4 and is normalised first, so the distance is -3 and not -12.
  const Plane fromPoint{Vector3{0.0f, 0.0f, 4.0f}, Vector3{0.0f, 0.0f, 3.0f}};
  EXPECT_TRUE(Near(fromPoint.normal, Vector3::Forward()));
  EXPECT_FLOAT_EQ(fromPoint.distance, -3.0f);
  // Flipping negates the normal and the distance together: the plane stays in place and its sides
  // swap, so the origin goes from -3 to 3.
  const Plane f = fromPoint.flipped();
  EXPECT_TRUE(Near(f.normal, Vector3::Back()));
  EXPECT_FLOAT_EQ(f.GetDistanceToPoint({0.0f, 0.0f, 0.0f}), 3.0f);
}

TEST(PlaneTest, Raycast) {
  struct Case {
    const char* name;
    Ray ray;
    bool hit;
    float enter;
  };
  const Plane floor{Vector3::Up(), Vector3{0.0f, 1.0f, 0.0f}};  // y = 1
  // Only a positive distance counts as a hit. Pointing away returns false yet still writes the
  // signed -4, a start on the plane gives 0 and no hit, and parallel rays write 0. The slanted ray
  // drops 2 at 45 degrees and so travels 2 times the square root of 2.
  const Case cases[] = {
      {"down onto it", Ray({0.0f, 5.0f, 0.0f}, Vector3::Down()), true, 4.0f},
      {"from below", Ray({0.0f, -1.0f, 0.0f}, Vector3::Up()), true, 2.0f},
      {"slanted", Ray({0.0f, 3.0f, 0.0f}, {1.0f, -1.0f, 0.0f}), true, 2.0f * 1.41421356f},
      {"parallel", Ray({0.0f, 5.0f, 0.0f}, Vector3::Right()), false, 0.0f},
      {"parallel in plane", Ray({0.0f, 1.0f, 0.0f}, Vector3::Forward()), false, 0.0f},
      {"pointing away", Ray({0.0f, 5.0f, 0.0f}, Vector3::Up()), false, -4.0f},
      {"origin on plane", Ray({0.0f, 1.0f, 0.0f}, Vector3::Down()), false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float enter = 99.0f;
    EXPECT_EQ(floor.Raycast(c.ray, enter), c.hit);
    EXPECT_NEAR(enter, c.enter, 1e-4f);
  }
}

TEST(RayTest, DirectionIsNormalised) {
  // The direction (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8), so GetPoint(10) goes 10 units:
  // (1, 0 + 6, 0 + 8).
  const Ray r{{1.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 4.0f}};
  EXPECT_TRUE(Near(r.direction, {0.0f, 0.6f, 0.8f}, 1e-6f));
  EXPECT_TRUE(Near(r.GetPoint(10.0f), {1.0f, 6.0f, 8.0f}));
}

}  // namespace
}  // namespace engine
