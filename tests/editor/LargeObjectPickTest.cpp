// Picking through a large object: its box is under the pointer, but only its rendered triangles
// count; what is rendered behind them inside its box is picked instead.
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

class LargeObjectPickTest : public InputTest {
 protected:
  LargeObjectPickTest() {
    // A 3 m kit whose only rendered part is its right end; a small chair rendered inside its box.
    kitchen = Box("kitchen", {0, 1, 0}, 3);
    Rendered(*kitchen, {1.2f, 1, 0}, {0.6f, 1, 1});
    chair = Box("chair", {0, 1, 0.2f}, 0.3f);
    chair->GetBoxCollider()->SetSize({0.3f, 0.3f, 0.3f});
    Rendered(*chair, {0, 1, 0.2f}, {0.3f, 0.3f, 0.3f});
  }
  // A rendered cube without a collider under `owner`.
  static void Rendered(RoomObject& owner, const Vector3& at, const Vector3& size) {
    SceneObject* part = SceneObject::Create("part");
    part->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube));
    part->AddComponent<engine::MeshRenderer>();
    part->GetTransform().SetParent(&owner.GetTransform(), false);
    part->GetTransform().SetPosition(at);
    part->GetTransform().SetLocalScale(Vector3(size.x / owner.GetTransform().GetLossyScale().x, size.y, size.z));
  }
  void Click(engine::Vector2 at) {
    drive.MoveMouse(at);
    drive.MouseDown(0);
    Frame();
    drive.MouseUp(0);
    Frame();
  }
  RoomObject* kitchen = nullptr;
  RoomObject* chair = nullptr;
};

TEST_F(LargeObjectPickTest, AClickOnTheBoxOfALargeObjectPicksWhatIsRenderedInside) {
  ASSERT_GT(kitchen->LocalBounds().size().Magnitude(), RoomObjectsPositioningController::kLargeObjectSize);
  Click({500, 400});  // through the empty middle of the kit
  EXPECT_EQ(editor->CurrentRoomObject.Get(), chair);
}

TEST_F(LargeObjectPickTest, AClickOnItsRenderedPartSelectsTheLargeObject) {
  const engine::Vector3 end = cam->WorldToScreenPoint({1.2f, 1, -0.5f});
  Click({end.x, end.y});
  EXPECT_EQ(editor->CurrentRoomObject.Get(), kitchen);
}

TEST_F(LargeObjectPickTest, NothingRenderedBehindTheBoxMeansAClickOnNothing) {
  engine::Object::DestroyImmediate(&chair->GetSceneObject());
  Click({500, 400});
  EXPECT_TRUE(input->emptyObject);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
}

}  // namespace
}  // namespace editor_test
