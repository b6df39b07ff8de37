// A pose that is no number never reaches a transform, whichever setter it comes through.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/support/VectorExpect.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using testing_support::ExpectNear;

// Each case starts from a known pose, passes one bad value to one setter and expects the whole
// pose back, so a setter that wrote part of it before refusing would show.
TEST(TransformPose, APoseThatIsNoNumberIsRefusedAndThePoseKept) {
  engine::World world;
  Transform& parent = engine::SceneObject::Create("Parent")->GetTransform();
  Transform& t = engine::SceneObject::Create("Child")->GetTransform();
  t.SetParent(&parent, false);
  parent.SetLocalScale({0, 1, 1});  // a parent squashed flat: world setters of the child divide by 0
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // Both kinds of bad value are needed: NaN is unequal even to itself, while an infinity compares
  // like a number and passes a test that looks for NaN alone.
  const struct {
    const char* name;
    std::function<void()> set;
  } cases[] = {
      {"local position NaN", [&] { t.SetLocalPosition({nan, 0, 0}); }},
      {"local position infinite", [&] { t.SetLocalPosition({0, -inf, 0}); }},
      {"local rotation NaN", [&] { t.SetLocalRotation({0, nan, 0, 1}); }},
      {"Euler angles infinite", [&] { t.SetLocalEulerAngles({inf, 0, 0}); }},
      {"local scale NaN", [&] { t.SetLocalScale({1, 1, nan}); }},
      {"world position NaN", [&] { t.SetPosition({1, nan, 1}); }},
      {"world rotation NaN", [&] { t.SetRotation({nan, nan, nan, nan}); }},
      {"translate infinite", [&] { t.Translate({inf, 0, 0}, engine::Space::World); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, so that a pose spoiled by one failure does not make the later cases
    // fail too.
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalRotation(Quaternion::Euler(0, 30, 0));
    t.SetLocalScale({2, 2, 2});
    c.set();
    ExpectNear(t.GetLocalPosition(), Vector3(1, 2, 3));
    // The angles pass through a quaternion and back, so 30 degrees returns only approximately and
    // gets its own tolerance.
    ExpectNear(t.GetLocalEulerAngles(), Vector3(0, 30, 0), 1e-3f);
    ExpectNear(t.GetLocalScale(), Vector3(2, 2, 2));
    // This vector hides the World of the same name until the end of the loop body.
    const Vector3 world = t.GetPosition();
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z));
  }
}

}  // namespace
