/*
 * Builds small scenes of colliders in a World and compares ray casts, box casts and overlap
 * queries with distances, normals and object names worked out by hand. Many cases sit in tables: a
 * loop runs the query for one row and SCOPED_TRACE names that row when a check fails. An ASSERT
 * inside such a loop returns from the test, so the rows after it do not run. The query flags for
 * triggers and back faces are static settings shared between tests, so the fixture puts them back
 * afterwards. The random mesh test takes its expected answers from a brute-force search over the
 * triangles instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "engine/math/Plane.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Primitive.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/World.h"
#include "tests/support/VectorExpect.h"

using namespace engine;

namespace {

using testing_support::ExpectNear;

// Short names for the trigger rule a query is given. The first two decide for themselves whether
// triggers count; kGlobal defers to the flag set by SetQueriesHitTriggers.
constexpr auto kIgnore = QueryTriggerInteraction::Ignore;
constexpr auto kCollide = QueryTriggerInteraction::Collide;
constexpr auto kGlobal = QueryTriggerInteraction::UseGlobal;

// GoogleTest builds a new fixture for each test, so each one starts with its own World and null
// collider pointers. The pointers stay null in tests that do not call BuildLine.
class PhysicsTest : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too, so a test that stops halfway through its table does not leave
  // its flags to the next one. Rows that pass kGlobal and expect a trigger hit depend on the first
  // value being true.
  void TearDown() override {
    Physics::SetQueriesHitTriggers(true);
    Physics::SetQueriesHitBackfaces(false);
  }

  // The size goes into the collider and the transform keeps its scale, so the faces lie at
  // position plus or minus half the size: a depth of 1 at z 5 gives a front face at z 4.5. Use
  // GetSceneObject on the result to reach the object.
  BoxCollider* Box(const char* name, const Vector3& pos, const Vector3& size, int layer = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetPosition(pos);
    o->SetLayer(layer);
    auto* c = o->AddComponent<BoxCollider>();
    c->SetSize(size);
    return c;
  }

  // Cube at z 5, sphere of radius 1 at z 10 (layer 8), trigger at z 2, quad facing -z at z 15,
  // capsule standing at x 3, z 5.
  void BuildLine() {
    cube = Box("cube", {0, 0, 5}, {1, 1, 1});
    SceneObject* s = SceneObject::Create("sphere");
    s->GetTransform().SetPosition({0, 0, 10});
    // The radius of 1 comes from this scale, not from the collider: the default 0.5 times 2. The
    // near side is then at z 9 and the far side at z 11.
    s->GetTransform().SetLocalScale({2, 2, 2});
    s->SetLayer(8);
    sphere = s->AddComponent<SphereCollider>();
    trigger = Box("trigger", {0, 0, 2}, {1, 1, 1});
    trigger->SetTrigger(true);
    // Primitive::Create names the object after its type, which is why the tables expect "Quad" and
    // "Capsule" with a capital letter.
    SceneObject* q = Primitive::Create(PrimitiveType::Quad);
    q->GetTransform().SetPosition({0, 0, 15});
    // The quad now covers x and y from -2 to 2, so a ray at y 1 meets it while the "miss" row at y
    // 5 passes above.
    q->GetTransform().SetLocalScale({4, 4, 1});
    quad = q->GetComponent<MeshCollider>();
    SceneObject* c = Primitive::Create(PrimitiveType::Capsule);
    // Its side faces the origin plane at z 4.5 and its top is at y 1. Standing at x 3 keeps it
    // clear of rays along the z axis.
    c->GetTransform().SetPosition({3, 0, 5});
    capsule = c->GetComponent<CapsuleCollider>();
  }

  // First member, so it is constructed before a test body creates objects and destroyed after the
  // pointers below.
  World world;
  BoxCollider* cube = nullptr;
  SphereCollider* sphere = nullptr;
  BoxCollider* trigger = nullptr;
  MeshCollider* quad = nullptr;
  CapsuleCollider* capsule = nullptr;
};

// Distances follow from the faces in BuildLine. A ray from z 5 starts inside the cube, does not
// report it, and meets the sphere at 9 - 5 = 4. From z 20 looking back, the quad at z 15 shows its
// back: with back faces off the ray goes on to the sphere's far side, 20 - 11 = 9; with them on it
// stops at 20 - 15 = 5.
TEST_F(PhysicsTest, RaycastTable) {
  BuildLine();
  struct Case {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
    bool backfaces;
    const char* hitName;  // null: no hit
    float distance;
    // Points against the ray, even for a back face: the quad faces -z, yet the row that hits it
    // from behind expects +z.
    Vector3 normal;
  } cases[] = {
      {"trigger first", {0, 0, 0}, {0, 0, 1}, 1000, Physics::kDefaultRaycastLayers, kGlobal, false, "trigger", 1.5f, {0, 0, -1}},
      {"triggers ignored", {0, 0, 0}, {0, 0, 1}, 1000, Physics::kDefaultRaycastLayers, kIgnore, false, "cube", 4.5f, {0, 0, -1}},
      {"mask skips layer 0", {0, 0, 0}, {0, 0, 1}, 1000, 1 << 8, kCollide, false, "sphere", 9.0f, {0, 0, -1}},
      {"too short", {0, 0, 0}, {0, 0, 1}, 1.4f, Physics::kAllLayers, kCollide, false, nullptr, 0, {}},
      {"from inside the cube", {0, 0, 5}, {0, 0, 1}, 1000, Physics::kAllLayers, kGlobal, false, "sphere", 4.0f, {0, 0, -1}},
      {"quad seen from behind", {0, 0, 20}, {0, 0, -1}, 1000, Physics::kAllLayers, kGlobal, false, "sphere", 9.0f, {0, 0, 1}},
      {"quad back face allowed", {0, 0, 20}, {0, 0, -1}, 1000, Physics::kAllLayers, kGlobal, true, "Quad", 5.0f, {0, 0, 1}},
      {"quad front", {0, 1, 12}, {0, 0, 1}, 1000, Physics::kAllLayers, kGlobal, false, "Quad", 3.0f, {0, 0, -1}},
      {"capsule side", {3, 0.3f, 0}, {0, 0, 1}, 1000, Physics::kAllLayers, kGlobal, false, "Capsule", 4.5f, {0, 0, -1}},
      {"capsule cap", {3, 5, 5}, {0, -1, 0}, 1000, Physics::kAllLayers, kGlobal, false, "Capsule", 4.0f, {0, 1, 0}},
      {"miss", {0, 5, 0}, {0, 0, 1}, 1000, Physics::kAllLayers, kGlobal, false, nullptr, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for each row, since the flag would otherwise carry over from the row before.
    Physics::SetQueriesHitBackfaces(c.backfaces);
    RaycastHit hit;
    const bool any = Physics::Raycast(Ray(c.origin, c.direction), hit, c.maxDistance, c.mask, c.triggers);
    ASSERT_EQ(any, c.hitName != nullptr);
    // Without a hit there is no collider to ask for a name, so the remaining checks are skipped.
    if (!any) continue;
    EXPECT_EQ(hit.GetCollider()->GetSceneObject().GetName(), c.hitName);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // The direction is normalized first so that the distance is in world units whatever the length
    // of the vector in the table.
    ExpectNear(hit.point, c.origin + c.direction.Normalized() * c.distance);
    ExpectNear(hit.normal, c.normal);
    EXPECT_EQ(hit.GetTransform(), &hit.GetCollider()->GetTransform());
  }
}

TEST_F(PhysicsTest, RaycastAllIsSortedAndNonAllocKeepsTheNearest) {
  BuildLine();
  // The line at y 0.1 crosses the trigger, cube, sphere and quad; the capsule at x 3 is off it,
  // hence four hits.
  const Ray ray({0, 0.1f, 0}, {0, 0, 1});
  const auto hits = Physics::RaycastAll(ray, 1000, Physics::kAllLayers, kCollide);
  ASSERT_EQ(hits.size(), 4u);
  const char* order[] = {"trigger", "cube", "sphere", "Quad"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(hits[i].GetCollider()->GetSceneObject().GetName(), order[i]);
  // Smaller than the number of hits on purpose. The two entries must be the nearest ones, trigger
  // then cube, and the return value is the count written, not the four that exist.
  RaycastHit buffer[2];
  EXPECT_EQ(Physics::RaycastNonAlloc(ray, buffer, 1000, Physics::kAllLayers, kCollide), 2);
  EXPECT_EQ(buffer[1].GetCollider(), cube);
  // The quad is a mesh collider, so its hit must name a triangle.
  EXPECT_EQ(hits[3].triangleIndex >= 0, true);
}

// No frame is stepped between a change and the ray cast after it, so a query that relied on state
// refreshed once a frame would fail here.
TEST_F(PhysicsTest, QueriesSeeChangesMadeEarlierInTheFrame) {
  BoxCollider* box = Box("box", {0, 0, 5}, {1, 1, 1});
  const Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;
  // The steps build on each other and must keep their order. The box moves to z 8, so its face is
  // at 7.5; scaled to depth 3 it begins at 8 - 1.5 = 6.5; turned by 45 degrees its edge points at
  // the ray, half a diagonal (about 0.707) before the centre, at about 7.293. The last step
  // returns the object to layer 0 first, so that the miss is due to the destroyed collider and not
  // to the layer.
  struct Step {
    const char* name;
    std::function<void()> change;
    bool hits;
    float distance;
  } steps[] = {
      {"moved", [&] { box->GetTransform().SetPosition({0, 0, 8}); }, true, 7.5f},
      {"scaled", [&] { box->GetTransform().SetLocalScale({1, 1, 3}); }, true, 6.5f},
      {"rotated 45 degrees", [&] { box->GetTransform().SetLocalScale({1, 1, 1}); box->GetTransform().SetEulerAngles({0, 45, 0}); }, true, 8 - std::sqrt(0.5f)},
      {"object inactive", [&] { box->GetSceneObject().SetActive(false); }, false, 0},
      {"active again", [&] { box->GetSceneObject().SetActive(true); }, true, 8 - std::sqrt(0.5f)},
      {"collider disabled", [&] { box->SetEnabled(false); }, false, 0},
      {"enabled, layer Ignore Raycast", [&] { box->SetEnabled(true); box->GetSceneObject().SetLayer(2); }, false, 0},
      {"destroyed", [&] { box->GetSceneObject().SetLayer(0); Object::DestroyImmediate(box); }, false, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.change();
    // Uses the default layer mask, which leaves out layer 2; that is what makes the Ignore Raycast
    // step a miss.
    ASSERT_EQ(Physics::Raycast(ray, hit, 100), s.hits);
    if (s.hits) {
      EXPECT_NEAR(hit.distance, s.distance, 1e-4f);
    }
  }
}

// The reported distance is how far the box's centre travels, so the box's reach along the sweep
// comes off the gap. The wall's face is at 4.5 and a half extent of 0.5 gives 4.0; turned by 45
// degrees the box reaches 0.707 ahead and stops at about 3.793. The limit of 3.9 in the last row
// falls just under 4.0.
TEST_F(PhysicsTest, BoxCastTable) {
  // A container (solid box) around the origin with a plank inside it; a wall beyond.
  Box("container", {20, 0, 0}, {4, 4, 4});
  // Its near face is at z 1.4, so a box of half extent 0.25 starting at the container's centre
  // stops after 1.15. The container itself encloses the start and is not reported.
  Box("plank", {20, 0, 1.5f}, {1, 1, 0.2f});
  Box("wall", {0, 0, 5}, {4, 4, 1});
  Box("neighbour", {-1, 0, 0}, {1, 1, 1});  // touches the cast box at x = -0.5
  SceneObject* s = SceneObject::Create("ball");
  s->GetTransform().SetPosition({0, 10, 0});
  // The lowest point is at y 9, so a box of half extent 0.5 moving up from the origin travels 8.5.
  s->AddComponent<SphereCollider>()->SetRadius(1);
  SceneObject* c = SceneObject::Create("pole");
  c->GetTransform().SetPosition({10, 0, 5});
  c->AddComponent<CapsuleCollider>();
  SceneObject* q = Primitive::Create(PrimitiveType::Quad);
  q->GetTransform().SetPosition({-10, 0, 3});

  struct Case {
    const char* name;
    Vector3 center, half, direction;
    Quaternion rotation;
    float maxDistance;
    const char* hitName;
    float distance;
    Vector3 normal;
  } cases[] = {
      {"first hit along the sweep", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, Quaternion::Identity(), 100, "wall", 4.0f, {0, 0, -1}},
      {"starts inside a container", {20, 0, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, 1}, Quaternion::Identity(), 100, "plank", 1.15f, {0, 0, -1}},
      {"inside a container, nothing ahead", {20, 0, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, -1}, Quaternion::Identity(), 100, nullptr, 0, {}},
      {"touching, moving towards it", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {-1, 0, 0}, Quaternion::Identity(), 100, "neighbour", 0.0f, {1, 0, 0}},
      {"touching, moving away", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, Quaternion::Identity(), 3, nullptr, 0, {}},
      {"rotated box reaches with its corner", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, Quaternion::Euler(0, 45, 0), 100, "wall", 4.5f - std::sqrt(0.5f), {0, 0, -1}},
      {"flattened box", {0, 0, 0}, {0.5f, 0.5f, 0.00001f}, {0, 0, 1}, Quaternion::Identity(), 100, "wall", 4.49999f, {0, 0, -1}},
      {"sphere", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 1, 0}, Quaternion::Identity(), 100, "ball", 8.5f, {0, -1, 0}},
      {"capsule", {10, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, Quaternion::Identity(), 100, "pole", 4.0f, {0, 0, -1}},
      {"mesh quad", {-10, 0, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, 1}, Quaternion::Identity(), 100, "Quad", 2.75f, {0, 0, -1}},
      {"stops short", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, Quaternion::Identity(), 3.9f, nullptr, 0, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    RaycastHit hit;
    const bool any = Physics::BoxCast(k.center, k.half, k.direction, hit, k.rotation, k.maxDistance);
    ASSERT_EQ(any, k.hitName != nullptr);
    if (!any) continue;
    EXPECT_EQ(hit.GetCollider()->GetSceneObject().GetName(), k.hitName);
    // Looser than the 1e-4 used for rays, and the normal is looser still, at 2e-3.
    EXPECT_NEAR(hit.distance, k.distance, 2e-4f);
    ExpectNear(hit.normal, k.normal, 2e-3f);
  }
  const auto all = Physics::BoxCastAll({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, Quaternion::Identity(), 100);
  // The single hit is the wall. Contact with the neighbour counts as a hit at distance 0 when the
  // sweep heads into it, but not when it slides past.
  ASSERT_EQ(all.size(), 1u);  // the neighbour it touches does not block a sweep along z
}

// BoxCastWithin limits the candidates to colliders under the given transform, at whatever depth,
// and still honours active state, distance and layer mask. Neither body nor inner is moved from
// the origin, so the positions below are also world positions.
TEST_F(PhysicsTest, ABoxCastWithinABodySeesOnlyThatBodysColliders) {
  // A body with a shelf 3 ahead (a grandchild) and a hidden one 1 ahead; a foreign wall 2 ahead.
  SceneObject* body = SceneObject::Create("body");
  SceneObject* inner = SceneObject::Create("inner");
  inner->GetTransform().SetParent(&body->GetTransform(), false);
  BoxCollider* shelf = Box("shelf", {0, 0, 3}, {2, 2, 0.2f});
  shelf->GetTransform().SetParent(&inner->GetTransform(), true);
  BoxCollider* hidden = Box("hidden", {0, 0, 1}, {2, 2, 0.2f});
  hidden->GetTransform().SetParent(&body->GetTransform(), true);
  hidden->GetSceneObject().SetActive(false);
  Box("foreign", {0, 0, 2}, {2, 2, 0.2f});
  const Vector3 half(0.25f, 0.25f, 0.25f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, half, {0, 0, 1}, hit));
  EXPECT_EQ(hit.GetCollider()->GetSceneObject().GetName(), "foreign") << "the world's cast meets the foreign wall";
  ASSERT_TRUE(Physics::BoxCastWithin(body->GetTransform(), {0, 0, 0}, half, {0, 0, 1}, hit));
  EXPECT_EQ(hit.GetCollider(), shelf) << "the body's own shelf, past the foreign wall and the hidden one";
  // The shelf's near face is at 3 - 0.1 = 2.9, less the box's half extent of 0.25. The next check
  // limits the sweep to 2.0, which ends before that.
  EXPECT_NEAR(hit.distance, 2.65f, 2e-4f);
  EXPECT_FALSE(Physics::BoxCastWithin(body->GetTransform(), {0, 0, 0}, half, {0, 0, 1}, hit, Quaternion::Identity(), 2.0f))
      << "nothing of its own within reach";
  // The objects here are on layer 0, so taking that bit out of the mask leaves nothing to find.
  EXPECT_FALSE(Physics::BoxCastWithin(body->GetTransform(), {0, 0, 0}, half, {0, 0, 1}, hit, Quaternion::Identity(), 100,
                                      Physics::kDefaultRaycastLayers & ~LayerMask::Bit(0)))
      << "the layer mask holds";
  hidden->GetSceneObject().SetActive(true);
  // The hidden plate now comes first, with its face at z 0.9, in front of the shelf.
  ASSERT_TRUE(Physics::BoxCastWithin(body->GetTransform(), {0, 0, 0}, half, {0, 0, 1}, hit));
  EXPECT_EQ(hit.GetCollider(), hidden) << "shown again, it counts";
}

// Shapes that share just a boundary do not overlap. The unit box ends at x 0.5: a cube of half
// extent 0.5 centred at x 1 touches it and is not counted, while one at 0.999 is 0.001 deep and
// is. Turned by 45 degrees the cube reaches 0.707, so from 1.1 its corner gets to 0.393 and from
// 1.25 only to 0.543.
TEST_F(PhysicsTest, OverlapsCountPenetrationNotTouching) {
  Box("unit", {0, 0, 0}, {1, 1, 1});
  SceneObject* s = SceneObject::Create("ball");
  s->GetTransform().SetPosition({5, 0, 0});
  s->AddComponent<SphereCollider>();
  SceneObject* floor = Primitive::Create(PrimitiveType::Plane);
  floor->GetTransform().SetPosition({0, -3, 0});

  // Sorted, so that the comparison does not depend on the order in which the query returns the
  // colliders.
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->GetSceneObject().GetName());
    std::sort(out.begin(), out.end());
    return out;
  };
  // In the corner gap row the bounds of ball and box overlap, but the box's nearest corner is 0.4
  // off the ball's centre on both axes, about 0.566 away and outside the radius of 0.5. A bounds
  // test alone would report it.
  struct Case {
    const char* name;
    Vector3 center, half;
    Quaternion rotation;
    std::vector<std::string> expected;
  } boxes[] = {
      {"touching face", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Identity(), {}},
      {"slightly inside", {0.999f, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Identity(), {"unit"}},
      {"rotated, corner reaches in", {1.1f, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 0, 45), {"unit"}},
      {"rotated, corner short", {1.25f, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 0, 45), {}},
      {"box at the sphere", {5, 0.9f, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Identity(), {"ball"}},
      {"box near the sphere's corner gap", {5.5f, 0.5f, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::Identity(), {}},
      {"box through the plane", {0, -3, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Identity(), {"Plane"}},
      {"box resting on the plane", {0, -2.5f, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Identity(), {}},
      {"zero box inside", {0, 0, 0}, {0, 0, 0}, Quaternion::Identity(), {"unit"}},
  };
  for (const Case& c : boxes) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(names(Physics::OverlapBox(c.center, c.half, c.rotation)), c.expected);
    // CheckBox must agree with OverlapBox on whether there is something to find.
    EXPECT_EQ(Physics::CheckBox(c.center, c.half, c.rotation), !c.expected.empty());
  }
  // The point (0.6, 0.6, 0.6) is 0.1 off the box's corner on three axes, about 0.173 away: a
  // radius of 0.1 falls short and 0.2 reaches. The ball's centre is 1 from x 6, so a radius of 0.5
  // just touches it.
  struct Sphere {
    const char* name;
    Vector3 center;
    float radius;
    std::vector<std::string> expected;
  } spheres[] = {
      {"inside the box", {0.2f, 0, 0}, 0.01f, {"unit"}},
      {"near the box corner", {0.6f, 0.6f, 0.6f}, 0.1f, {}},
      {"reaching the box corner", {0.6f, 0.6f, 0.6f}, 0.2f, {"unit"}},
      {"touching the ball", {6, 0, 0}, 0.5f, {}},
      {"into the ball", {6, 0, 0}, 0.6f, {"ball"}},
      {"on the plane", {2, -2.99f, 2}, 0.02f, {"Plane"}},
  };
  for (const Sphere& c : spheres) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(names(Physics::OverlapSphere(c.center, c.radius)), c.expected);
  }
}

TEST_F(PhysicsTest, TriggerRuleAndLayerMasks) {
  BoxCollider* t = Box("trigger", {0, 0, 0}, {1, 1, 1}, 9);
  t->SetTrigger(true);
  ASSERT_TRUE(LayerMask::SetLayerName(9, "BoxObject"));
  EXPECT_EQ(LayerMask::NameToLayer("BoxObject"), 9);
  // Unknown names add no bit, so "Nope" leaves the mask at 512 + 1 = 513.
  EXPECT_EQ(LayerMask::GetMask({"BoxObject", "Default", "Nope"}), (1 << 9) | 1);
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  // Layers run from 0 to 31, so 32 is refused.
  EXPECT_FALSE(LayerMask::SetLayerName(32, "x"));

  // A rule other than kGlobal overrides the flag in both directions, and the mask applies on top:
  // a trigger on layer 9 stays unfound under kCollide when the mask holds just Default.
  struct Case {
    bool global;
    QueryTriggerInteraction rule;
    int mask;
    bool found;
  } cases[] = {
      {true, kGlobal, Physics::kAllLayers, true},  {false, kGlobal, Physics::kAllLayers, false},
      {true, kIgnore, Physics::kAllLayers, false}, {false, kCollide, Physics::kAllLayers, true},
      {true, kCollide, LayerMask::GetMask({"Default"}), false}, {true, kCollide, LayerMask::GetMask({"BoxObject"}), true},
  };
  for (const Case& c : cases) {
    // Packs rule and flag into one number for the failure message: the last digit is the flag, the
    // rest the rule.
    SCOPED_TRACE(static_cast<int>(c.rule) * 10 + c.global);
    Physics::SetQueriesHitTriggers(c.global);
    EXPECT_EQ(Physics::CheckBox({0, 0, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::Identity(), c.mask, c.rule), c.found);
    EXPECT_EQ(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), 10, c.mask, c.rule), c.found);
    RaycastHit hit;
    // The same answer is expected from the overlap, ray and sweep queries, so the trigger rule
    // cannot differ between them.
    EXPECT_EQ(Physics::BoxCast({0, 0, -5}, {0.1f, 0.1f, 0.1f}, {0, 0, 1}, hit, Quaternion::Identity(), 10, c.mask, c.rule), c.found);
  }
  // TearDown does not touch layer names, so the test resets this one itself.
  LayerMask::SetLayerName(9, "");
}

// Compares the collider's answer with a plain search over 600 random triangles, under a transform
// with rotation and uneven scale, so errors in converting distances or points between local and
// world space show up.
TEST_F(PhysicsTest, MeshColliderTreeAgreesWithEveryTriangle) {
  // A fixed seed keeps the engine's sequence the same from run to run, so a failing ray can be
  // reproduced by its index.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-5, 5);
  std::vector<Vector3> v;
  std::vector<int> tris;
  for (int i = 0; i < 600; ++i) {
    const Vector3 c{u(rng), u(rng), u(rng)};
    for (int k = 0; k < 3; ++k) v.push_back(c + Vector3(u(rng), u(rng), u(rng)) * 0.2f);
    // Triangle i uses vertices 3i to 3i + 2 and shares none, so its position in the list is the
    // triangleIndex expected from the hit.
    tris.insert(tris.end(), {3 * i, 3 * i + 1, 3 * i + 2});
  }
  Mesh* mesh = Mesh::Create("soup");
  mesh->SetVertices(v);
  mesh->SetTriangles(tris);
  SceneObject* o = SceneObject::Create("soup");
  o->GetTransform().SetPosition({1, 2, 3});
  o->GetTransform().SetEulerAngles({10, 20, 30});
  o->GetTransform().SetLocalScale({1, 2, 0.5f});
  auto* collider = o->AddComponent<MeshCollider>();
  collider->SetSharedMesh(mesh);
  // The reference search accepts triangles from both sides, so the query has to as well.
  Physics::SetQueriesHitBackfaces(true);

  const Matrix4x4 m = o->GetTransform().GetLocalToWorldMatrix();
  int hitsSeen = 0;
  for (int r = 0; r < 300; ++r) {
    const Ray ray(Vector3(u(rng), u(rng), u(rng)) * 3.0f, Vector3(u(rng), u(rng), u(rng)));
    // Reference: every triangle in world space.
    float best = Mathf::kInfinity;
    int bestTri = -1;
    for (int i = 0; i < 600; ++i) {
      const Vector3 a = m.MultiplyPoint3x4(v[3 * i]), b = m.MultiplyPoint3x4(v[3 * i + 1]), c = m.MultiplyPoint3x4(v[3 * i + 2]);
      const Plane plane(a, b, c);
      float t;
      // Dropping planes that are no nearer than the best hit so far leaves the nearest triangle at
      // the end of the loop.
      if (!plane.Raycast(ray, t) || t >= best) continue;
      const Vector3 p = ray.GetPoint(t);
      const Vector3 n = Vector3::Cross(b - a, c - a);
      // The point lies in the triangle when it is on the inner side of its three edges. Each cross
      // product is compared with the triangle's own normal, so the winding does not matter.
      if (Vector3::Dot(Vector3::Cross(b - a, p - a), n) < 0 || Vector3::Dot(Vector3::Cross(c - b, p - b), n) < 0 ||
          Vector3::Dot(Vector3::Cross(a - c, p - c), n) < 0)
        continue;
      best = t;
      bestTri = i;
    }
    RaycastHit hit;
    const bool any = Physics::Raycast(ray, hit, 1000, Physics::kAllLayers);
    ASSERT_EQ(any, bestTri >= 0) << r;
    if (!any) continue;
    ++hitsSeen;
    EXPECT_EQ(hit.triangleIndex, bestTri);
    EXPECT_NEAR(hit.distance, best, 1e-3f);
    const Vector3 w = hit.barycentricCoordinate;
    // The weights belong to the triangle's vertices in index order. Blending the local vertices
    // and then transforming the result must give the world hit point.
    ExpectNear(m.MultiplyPoint3x4(v[3 * bestTri] * w.x + v[3 * bestTri + 1] * w.y + v[3 * bestTri + 2] * w.z), hit.point, 1e-3f);
  }
  // Guards against a run in which nearly all rays miss and the comparisons above prove little.
  EXPECT_GT(hitsSeen, 20);

  // A changed mesh is seen by the next query.
  mesh->SetVertices(std::vector<Vector3>(v.size(), Vector3(100, 100, 100)));
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -20}, {0, 0, 1}), 100, Physics::kAllLayers));
  // The collider is still there and was not given another mesh; the query must simply find
  // nothing.
  Object::DestroyImmediate(mesh);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -20}, {0, 0, 1}), 100, Physics::kAllLayers));
}

TEST_F(PhysicsTest, PrimitivesCarryTheirColliders) {
  struct Case {
    PrimitiveType type;
    // The quad's -100 is a marker for no hit, not a height.
    float top;  // height of the first hit from above
  } cases[] = {{PrimitiveType::Cube, 0.5f},     {PrimitiveType::Sphere, 0.5f}, {PrimitiveType::Capsule, 1.0f},
               {PrimitiveType::Cylinder, 1.0f}, {PrimitiveType::Plane, 0.0f},  {PrimitiveType::Quad, -100.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(PrimitiveMesh::Name(c.type));
    SceneObject* o = Primitive::Create(c.type);
    EXPECT_EQ(o->GetName(), PrimitiveMesh::Name(c.type));
    EXPECT_NE(o->GetComponent<Collider>(), nullptr);
    RaycastHit hit;
    // The slight offset from the axis moves the ray off the quad's plane at z 0. On the sphere it
    // lowers the hit by about 0.0002, well within the tolerance of 2e-3.
    const bool any = Physics::Raycast(Ray({0.01f, 10, 0.01f}, {0, -1, 0}), hit, 100);
    EXPECT_EQ(any, c.top > -100.0f);  // the quad stands edge-on to this ray
    if (any) {
      EXPECT_NEAR(hit.point.y, c.top, 2e-3f);
    }
    // The primitives are created at the same place, so one left behind could be hit in the next
    // round.
    Object::DestroyImmediate(o);
  }
}

// Bit returns 0 for a layer outside 0 to 31, so such a layer adds nothing to a mask. Layer 31 uses
// the sign bit, and its mask is a negative int.
TEST(LayerMaskBit, NoLayerAndLayersOutOfRangeHaveNoBit) {
  const struct {
    int layer, bit;
  } cases[] = {{-1, 0}, {0, 1}, {9, 1 << 9}, {31, static_cast<int>(1u << 31)}, {32, 0}};
  for (const auto& c : cases) EXPECT_EQ(LayerMask::Bit(c.layer), c.bit) << c.layer;
}

}  // namespace
