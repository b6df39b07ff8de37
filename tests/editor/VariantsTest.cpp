// The editor's test variants: their raw-key frame updates in place of the pointer input.
#include "editor/BundleLoadTestGUI.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

// Feeds raw mouse, wheel and key input to the test GUIs and checks what their frame update does
// with the selection. The fixture swaps the editor component for the variant on the same scene
// object and points editor at it, so inherited helpers and the typed variant pointer reach the
// same object. Input is queued on drive first and takes effect in the Frame call that follows.
template <class Variant>
class VariantTest : public InputTest {
 protected:
  VariantTest() {
    input->SetEnabled(false);
    // The scene object is fetched while the old editor is alive, because that component is
    // destroyed before the variant takes its place.
    SceneObject& host = editor->GetSceneObject();
    engine::Object::DestroyImmediate(editor);
    variant = host.AddComponent<Variant>();
    editor = variant;
    Frame();
    box = Box("box", {0, 1, 0});
  }
  void Click(int button) {
    // Press and release get a frame each, so an update sees the button down before it goes up.
    drive.MouseDown(button);
    Frame();
    drive.MouseUp(button);
    Frame();
  }
  Variant* variant = nullptr;
  RoomObject* box = nullptr;
};

using BundleVariantTest = VariantTest<BundleLoadTestGUI>;
using KitchenVariantTest = VariantTest<KitchenTestGUI>;
using ComplexVariantTest = VariantTest<ComplexObjectTestGUI>;

TEST_F(BundleVariantTest, APressSelectsTheObjectUnderThePointerAndTheNextClearsIt) {
  Click(0);
  EXPECT_EQ(variant->CurrentRoomObject.Get(), box);
  drive.MoveMouse({50, 50});
  Click(0);
  EXPECT_FALSE(variant->CurrentRoomObject.Exists());
}

TEST_F(BundleVariantTest, DeleteRemovesTheSelectionAtOnceWithoutUndoAndKeepsItsRow) {
  variant->furnitures[box->UniqueName()] = box->furnitureController;
  variant->SelectRoomObject(box);
  // The frame below destroys the box, so its existence is asked through a handle and not through
  // the raw pointer.
  const engine::Handle<RoomObject> handle(box);
  drive.Tap(engine::KeyCode::Delete);
  Frame();
  EXPECT_FALSE(handle.Exists());
  EXPECT_TRUE(stack.commands.empty());
  EXPECT_EQ(variant->furnitures.size(), 1u);
}

TEST_F(BundleVariantTest, OneWheelNotchTurnsBy18DegreesInTheWheelsDirection) {
  variant->SelectRoomObject(box);
  drive.Scroll(1);
  Frame();
  EXPECT_NEAR(box->CurrentRotation(), 18, 1e-3f);
  drive.Scroll(-1);
  Frame();
  drive.Scroll(-1);
  Frame();
  // From 18 the first notch back gives 0 and the second -18, which reads as 360 - 18 = 342.
  EXPECT_NEAR(box->CurrentRotation(), 342, 1e-3f);
}

TEST_F(BundleVariantTest, RTogglesSimpleMoveAndTwiceRestoresIt) {
  drive.Tap(engine::KeyCode::R);
  Frame();
  EXPECT_TRUE(variant->simpleMove);
  drive.Tap(engine::KeyCode::R);
  Frame();
  EXPECT_FALSE(variant->simpleMove);
}

TEST_F(BundleVariantTest, SimpleMoveKeepsTheSelectionUnderThePointer) {
  variant->SelectRoomObject(box);
  variant->simpleMove = true;
  // No button is pressed: with simpleMove on, the pointer's motion alone carries the selected box.
  drive.MoveMouse({700, 150});
  Frame();
  const Vector3 p = box->GetTransform().GetPosition();
  EXPECT_GT(p.x, 0.5f);
  EXPECT_LT(p.z, 5);
}

TEST_F(KitchenVariantTest, UsesTheBundleVariantsUpdate) {
  variant->SelectRoomObject(box);
  drive.Scroll(1);
  Frame();
  EXPECT_NEAR(box->CurrentRotation(), 18, 1e-3f);
}

TEST_F(ComplexVariantTest, ASecondaryPressSelectsTheKitOfTheSelection) {
  ComplexObject* kit = room->CreateNewComplexObject(kObjectsLayer);
  box->parentComplexObj = kit;
  variant->SelectRoomObject(box);
  drive.MouseDown(1);
  Frame();
  EXPECT_EQ(variant->CurrentRoomObject.Get(), kit);
}

TEST_F(ComplexVariantTest, APrimaryPressSelectsOrClears) {
  Click(0);
  EXPECT_EQ(variant->CurrentRoomObject.Get(), box);
  // The pointer has not moved since it found the box, so a second press on the same object has to
  // clear the selection.
  Click(0);
  EXPECT_FALSE(variant->CurrentRoomObject.Exists());
}

}  // namespace
}  // namespace editor_test
