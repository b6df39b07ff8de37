// Tests of ScalePreserver: world-scale mode around a stretch of the skin, anchor mode against a
// box (faces kept, sizes kept on preserved axes, full-width parts), and parts without extent.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/IFurnitureRoomObject.h"
#include "furniture/resize/ScalePreserver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace DuduverudIzeriv::furniture_resize_scale_preserver_test_file {
namespace {

using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;

// A box object whose collider has `size`, centred on its origin.
class FakeBox : public engine::Component, public IFurnitureBox {
 public:
  Vector3 size{0.6f, 0.8f, 0.5f};
  engine::Component& BoxComponent() override { return *this; }
  Vector3 BoxLocalSize() const override { return size; }
  Vector3 BoxColliderSize() const override { return size; }
  void SetBoxScale(float, float, float) override {}
};

class ScalePreserverTest : public ::testing::Test {
 protected:
  // Declared first, since the initialisers below run in declaration order and create their objects
  // in this world.
  engine::World world;
  SceneObject* boxObject = SceneObject::Create("Модуль");
  FakeBox* box = boxObject->AddComponent<FakeBox>();
  SceneObject* skin = SceneObject::Create("Скин");

  ScalePreserverTest() { skin->GetTransform().SetParent(&boxObject->GetTransform(), false); }

  // A board of `size` at `position` in the box frame, made of one cube.
  SceneObject* Board(const Vector3& size, const Vector3& position) {
    // Earlier resizes leave the skin stretched. With its scale back at one, the size and position
    // given here are true in the box frame.
    skin->GetTransform().SetLocalScale(Vector3::One());
    SceneObject* b = engine::Primitive::Create(engine::PrimitiveType::Cube);
    b->GetTransform().SetParent(&skin->GetTransform(), false);
    b->GetTransform().SetLocalScale(size);
    b->GetTransform().SetLocalPosition(position);
    return b;
  }
  // The box object stays at the origin without rotation, so world bounds can be compared directly
  // with numbers in the box frame.
  static engine::Bounds WorldBox(SceneObject* o) { return o->GetComponent<engine::Renderer>()->GetBounds(); }
  // The box object's resize order with the skin stretched by `stretch` in between.
  void Resize(ScalePreserver* p, const Vector3& stretch) {
    // The two "before" hooks must see the skin unstretched, and the two "after" hooks the new
    // scale. A second call therefore starts from the same state as the first instead of stacking
    // stretches.
    skin->GetTransform().SetLocalScale(Vector3::One());
    p->OnBeforeCalculateBounds();
    p->OnBeforeChangeScale();
    skin->GetTransform().SetLocalScale(stretch);
    p->OnAfterChangeScale();
    p->OnAfterFixPosition();
  }
};

TEST_F(ScalePreserverTest, InWorldScaleModePreservedAxesKeepTheirWorldSize) {
  struct Case {
    const char* name;
    bool x, y, z;
    Vector3 expected;
  };
  // A free axis follows the stretch of {2, 3, 4}: with x only, y becomes 0.1 * 3 = 0.3 and z
  // becomes 0.03 * 4 = 0.12, while x stays 0.02.
  const Case cases[] = {{"all axes", true, true, true, {0.02f, 0.1f, 0.03f}},
                        {"x only", true, false, false, {0.02f, 0.3f, 0.12f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* handle = Board({0.02f, 0.1f, 0.03f}, {0.2f, 0.3f, 0.26f});
    handle->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
    auto* p = handle->AddComponent<ScalePreserver>();
    p->SetPreserveFlags(c.x, c.y, c.z);
    Resize(p, {2, 3, 4});
    ExpectNear(handle->GetTransform().GetLossyScale(), c.expected);
    // Only the size is preserved: the local position is unchanged, so in the world the handle
    // still moves with the skin, on x from 0.2 to 0.4.
    ExpectNear(handle->GetTransform().GetLocalPosition(), {0.2f, 0.3f, 0.26f});
    // Whatever the hooks do in between, the part has to end under the skin again, or later
    // stretches would miss it.
    EXPECT_EQ(handle->GetTransform().GetParent(), &skin->GetTransform());
    engine::Object::DestroyImmediate(handle);
  }
}

TEST_F(ScalePreserverTest, ATopWallKeepsItsThicknessAndItsDistanceFromTheTopFace) {
  struct Case {
    const char* name;
    Vector3 newBox, stretch, centre, size;
  };
  // The top face lies at half the height, 0.4, and the wall's centre at 0.39, an offset of -0.01.
  // At height 1.0 the face is at 0.5 and the centre belongs at 0.49; scaling alone would put it at
  // 0.4875 with a thickness of 0.025.
  const Case cases[] = {
      {"taller", {0.6f, 1.0f, 0.5f}, {1, 1.25f, 1}, {0, 0.49f, 0}, {0.6f, 0.02f, 0.5f}},
      {"wider", {0.8f, 0.8f, 0.5f}, {0.8f / 0.6f, 1, 1}, {0, 0.39f, 0}, {0.8f, 0.02f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case left its own box size behind, and the anchors must be taken against the
    // starting box.
    box->size = {0.6f, 0.8f, 0.5f};
    SceneObject* wall = Board({0.6f, 0.02f, 0.5f}, {0, 0.39f, 0});
    auto* p = wall->AddComponent<ScalePreserver>();
    p->SetPreserveFlags(false, true, false);
    // Called without a box, the preserver has to find the one above it in the hierarchy. The
    // anchors are recorded before the box grows, as they describe the old size.
    p->InitializeAnchors();
    EXPECT_TRUE(p->m_bUseAnchors);
    ExpectNear(p->m_anchor.m_vAnchor, {0, 1, 0});
    ExpectNear(p->m_anchor.m_vAnchorOffset, {0, -0.01f, 0});
    box->size = c.newBox;
    Resize(p, c.stretch);
    const engine::Bounds b = WorldBox(wall);
    ExpectNear(b.center, c.centre);
    ExpectNear(b.size(), c.size);
    engine::Object::DestroyImmediate(wall);
  }
}

TEST_F(ScalePreserverTest, ACentredPartitionKeepsItsOffsetFromTheCentre) {
  SceneObject* partition = Board({0.02f, 0.76f, 0.48f}, {0, 0, 0.01f});
  auto* p = partition->AddComponent<ScalePreserver>();
  p->SetPreserveFlags(true, false, false);
  p->InitializeAnchors(box);
  // A centre at x = 0 belongs to neither side face, so the anchor is 0 there and the doubled width
  // must not push the partition sideways.
  EXPECT_EQ(p->m_anchor.m_vAnchor.x, 0.0f);
  box->size = {1.2f, 0.8f, 0.5f};
  // A stretch of 2 would make the partition 0.04 thick; the preserved x axis has to bring it back
  // to 0.02.
  Resize(p, {2, 1, 1});
  const engine::Bounds b = WorldBox(partition);
  ExpectNear(b.center, {0, 0, 0.01f});
  ExpectNear(b.size(), {0.02f, 0.76f, 0.48f});
}

TEST_F(ScalePreserverTest, AFullWidthPartSpansTheBoxLessItsOverhang) {
  // Narrower than the box and off centre on purpose: x = 0.1 gives the anchor a side, and the
  // width of 0.3 shows that the recorded bounds are replaced rather than kept.
  SceneObject* shelf = Board({0.3f, 0.02f, 0.45f}, {0.1f, 0, 0});
  auto* p = shelf->AddComponent<ScalePreserver>();
  p->m_bResetAnchorWidth = true;
  p->m_fAnchorWidthOverhang = 0.01f;
  p->InitializeAnchors(box);
  // Half the box width less the overhang: 0.6 / 2 - 0.01 = 0.29 on both sides, whatever the
  // shelf's own width and position.
  EXPECT_NEAR(p->m_anchor.m_boLocalBounds.min().x, -0.29f, 1e-5f);
  EXPECT_NEAR(p->m_anchor.m_boLocalBounds.max().x, 0.29f, 1e-5f);
  ExpectNear(p->m_anchor.m_vAnchor, {1, 0, 0});  // recorded before the widening
  // Mirroring flips the sign of the x anchor, so a part held to the right face is held to the left
  // one.
  p->MirrorAnchorByX();
  ExpectNear(p->m_anchor.m_vAnchor, {-1, 0, 0});
}

TEST_F(ScalePreserverTest, WithoutABoxObjectTheWorldScaleModeStays) {
  SceneObject* loose = SceneObject::Create("Ручка");
  auto* p = loose->AddComponent<ScalePreserver>();
  p->InitializeAnchors();
  // With no box found, updating the anchor scale must do nothing harmful, and the anchor mode must
  // stay off.
  p->UpdateAnchorScale();
  EXPECT_FALSE(p->m_bUseAnchors);
  EXPECT_TRUE(p->m_boxObj.IsNull());
}

TEST_F(ScalePreserverTest, APartWithoutExtentKeepsItsScaleOnThatAxisAndSaysSoOnce) {
  testing_support::LogCapture log;
  SceneObject* plane = SceneObject::Create("Задняя стенка");
  plane->GetTransform().SetParent(&skin->GetTransform(), false);
  SceneObject* mesh = engine::Primitive::Create(engine::PrimitiveType::Cube);
  mesh->GetTransform().SetParent(&plane->GetTransform(), false);
  // The zero z scale gives the part no extent on z, where a ratio of new size to old size would
  // divide by zero.
  mesh->GetTransform().SetLocalScale({0.6f, 0.8f, 0});
  auto* p = plane->AddComponent<ScalePreserver>();
  p->SetPreserveFlags(false, false, false);
  p->InitializeAnchors(box);
  box->size = {0.8f, 1.0f, 0.5f};
  Resize(p, {0.8f / 0.6f, 1.25f, 1});
  // The second resize repeats the same condition, so the single warning counted below shows that
  // it is not logged per resize.
  Resize(p, {0.8f / 0.6f, 1.25f, 1});
  const Vector3 s = plane->GetTransform().GetLocalScale();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isfinite(s[i]));
  // The free axes still fill the box: 0.6 * (0.8 / 0.6) = 0.8 and 0.8 * 1.25 = 1.0, with z left at
  // 0.
  ExpectNear(WorldBox(mesh).size(), {0.8f, 1.0f, 0});
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no extent"), 1);
}

}  // namespace
}  // namespace DuduverudIzeriv::furniture_resize_scale_preserver_test_file
