// Placing the furniture on a detected plane: the marker, the tap, dragging with one finger,
// twisting with two, the reset, the menu's reactions and the furniture put back on hiding.

#include <cmath>

#include "editor/RoomTestGUI.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/CustomInput.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "scene/room/RoomObject.h"

#include "tests/support/VectorExpect.h"
#include "tests/views/xr/ArFixture.h"

namespace ar_testing {
namespace {

using testing_support::ExpectNear;

// Gives the AR camera a view that the expected facing can be worked out from, and helpers for taps
// and for the marker.
class ArPlacement : public ArTest {
 protected:
  ArPlacement() {
    // Looking down at the floor, heading along +x.
    arcore->arCamera->GetTransform().SetPositionAndRotation({0, 1.5f, 0}, engine::Quaternion::Euler(45, 90, 0));
  }
  void Tap(engine::Vector2 at) {
    // Press and release get a frame each. Without the Step between them, both would fall into one
    // frame and the press might not be seen as held.
    drive.TouchDown(0, at);
    Step();
    drive.TouchUp(0, at);
    Step();
  }
  bool Shown() const { return furniture->ActiveSelf(); }
  SceneObject* Marker() const { return controller->placementTarget.Get(); }
};

TEST_F(ArPlacement, ATapWithoutAPlanePlacesNothing) {
  ShowWithSofa();
  EXPECT_FALSE(Shown());
  // The sofa already hangs under the placement object while it is hidden, so waiting for a plane
  // leaves it out of sight but in place for the tap.
  EXPECT_EQ(furniture->GetTransform().GetParent(), &controller->GetTransform());
  EXPECT_FALSE(Marker()->ActiveSelf());
  EXPECT_TRUE(menu->scan);
  EXPECT_FALSE(menu->instant);
  Tap({500, 250});
  EXPECT_FALSE(Shown());
}

TEST_F(ArPlacement, TheFirstTapOnAPlaneShowsTheFurnitureRaisedAndFacingTheView) {
  ShowWithSofa();
  EXPECT_EQ(click.camera, arcore->arCamera.Get());
  ar.plane = true;
  Step();
  EXPECT_FALSE(menu->scan);
  EXPECT_TRUE(menu->instant);
  EXPECT_TRUE(Marker()->ActiveSelf());
  ExpectNear(Marker()->GetTransform().GetPosition(), {5, 0, 2.5f});
  // The fake plane would put this point at (1, 0, 1), yet the sofa appears at the marker, (5, 0.5,
  // 2.5). The first tap only confirms; the marker, at the centre of the screen, decides the place.
  Tap({100, 100});
  ASSERT_TRUE(Shown());
  ExpectNear(furniture->GetTransform().GetPosition(), {5, 0.5f, 2.5f});
  // The camera looks 45 degrees down, but the sofa's forward is level: only the heading is taken
  // over, so it does not tilt.
  ExpectNear(furniture->GetTransform().GetForward(), {1, 0, 0});
  EXPECT_FALSE(Marker()->ActiveSelf());
  EXPECT_FALSE(menu->scan);
  EXPECT_FALSE(menu->instant);
  EXPECT_TRUE(menu->reset);
  EXPECT_TRUE(menu->materials);
}

TEST_F(ArPlacement, OneFingerDragsTheFurnitureTwoFingersDoNot) {
  ar.plane = true;
  ShowWithSofa();
  Tap({500, 250});
  drive.TouchDown(0, {500, 250});
  Step();
  drive.TouchMove(0, {300, 200});
  Step();
  // The finger at (300, 200) meets the floor at (3, 0, 2), and the drag keeps the raise of 0.5.
  ExpectNear(furniture->GetTransform().GetPosition(), {3, 0.5f, 2});
  drive.TouchUp(0, {300, 200});
  Step();
  drive.TouchDown(0, {300, 200});
  drive.TouchDown(1, {400, 200});
  Step();
  // Following the first finger would give (7, 0.5, 4), so an unchanged position shows that a
  // second touch stops the drag.
  drive.TouchMove(0, {700, 400});
  drive.TouchMove(1, {800, 400});
  Step();
  ExpectNear(furniture->GetTransform().GetPosition(), {3, 0.5f, 2});
}

TEST_F(ArPlacement, AFingerOverTheMenuDoesNotDrag) {
  ar.plane = true;
  ShowWithSofa();
  Tap({500, 250});
  auto* canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
  SceneObject& bar = engine::ui::CreateUIObject("MenuBar", &canvas->GetTransform());
  auto* rect = bar.GetComponent<engine::ui::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  // With both anchors and the pivot at the corner this is the full size, so the bar covers y from
  // 0 to 100 and the touches at y = 50 and 60 are on it.
  rect->SetSizeDelta({1000, 100});
  bar.AddComponent<engine::ui::Image>();
  Step();
  drive.TouchDown(0, {500, 50});
  Step();
  drive.TouchMove(0, {600, 60});
  Step();
  ExpectNear(furniture->GetTransform().GetPosition(), {5, 0.5f, 2.5f});
  // The finger stays down throughout, so the menu is tested at each move and not just where the
  // touch began: (700, 70) then drags to (7, 0.5, 0.7).
  bar.SetActive(false);  // the same move away from the menu drags
  Step();
  drive.TouchMove(0, {700, 70});
  Step();
  ExpectNear(furniture->GetTransform().GetPosition(), {7, 0.5f, 0.7f});
}

TEST_F(ArPlacement, ATwistOfMoreThanADegreeTurnsTheFurniture) {
  ar.plane = true;
  ShowWithSofa();
  Tap({500, 250});
  controller->rotateController->rotateSpeed = 5;
  const float start = controller->rotateController->YRotation();
  // Two fingers turned by half a degree a frame: no turn.
  const engine::Vector2 c(500, 250);
  // Puts the fingers 100 pixels to either side of the centre, so their distance and midpoint stay
  // fixed and only the angle changes. At 0 degrees they are at the touch-down points.
  auto place = [&](float degrees) {
    const float a = degrees * 3.14159265f / 180;
    drive.TouchMove(0, {c.x - 100 * std::cos(a), c.y - 100 * std::sin(a)});
    drive.TouchMove(1, {c.x + 100 * std::cos(a), c.y + 100 * std::sin(a)});
  };
  drive.TouchDown(0, {c.x - 100, c.y});
  drive.TouchDown(1, {c.x + 100, c.y});
  Step();
  for (int i = 1; i <= 4; ++i) {
    place(0.5f * i);
    Step();
  }
  EXPECT_FLOAT_EQ(controller->rotateController->YRotation(), start);
  // The four small steps ended at 2 degrees, so this frame turns by 12 - 2 = 10. A result of 10
  // and not 12 shows that the ignored small steps are not saved up.
  place(12.0f);  // 10 degrees more in one frame
  Step();
  EXPECT_NEAR(std::fabs(controller->rotateController->YRotation() - start), 10.0f, 0.2f);
}

TEST_F(ArPlacement, AResetHidesTheFurnitureUntilTheNextTap) {
  ar.plane = true;
  ShowWithSofa();
  Tap({500, 250});
  ASSERT_TRUE(menu->resetAction);
  menu->resetAction();
  // Checked without a Step: the reset takes effect inside the callback, and only the marker needs
  // another frame.
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(menu->reset);
  EXPECT_FALSE(menu->materials);
  Step();
  EXPECT_TRUE(Marker()->ActiveSelf());
  EXPECT_TRUE(menu->instant);  // the plane is reported again
  Tap({500, 250});
  EXPECT_TRUE(Shown());
}

TEST_F(ArPlacement, HidingPutsTheFurnitureBackExactly) {
  ar.plane = true;
  // Taken before AR starts, because the tap turns the sofa to face the view and hiding has to undo
  // that.
  const engine::Quaternion rotation = furniture->GetTransform().GetRotation();
  ShowWithSofa();
  Tap({500, 250});
  arcore->Hide();
  EXPECT_EQ(furniture->GetTransform().GetParent(), &room->GetTransform());
  ExpectNear(furniture->GetTransform().GetPosition(), {2, 0, 3});
  EXPECT_NEAR(engine::Quaternion::Angle(furniture->GetTransform().GetRotation(), rotation), 0, 1e-3f);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(arcore->currentModel.Exists());
  EXPECT_EQ(click.camera, nullptr);
  EXPECT_FALSE(arcore->IsActive());
  EXPECT_EQ(controller->CurrentModel(), nullptr);
  // Dragging after AR left moves nothing.
  drive.TouchDown(0, {500, 250});
  Step();
  drive.TouchMove(0, {100, 100});
  Step();
  ExpectNear(furniture->GetTransform().GetPosition(), {2, 0, 3});
}

}  // namespace
}  // namespace ar_testing


namespace ar_testing {
namespace {

// Counts what the AR view does to the editor's selected object's size lines.
class CountingRoomObject : public RoomObject {
 public:
  int created = 0, destroyed = 0, shown = 0;
  void CreateMetrics() override { ++created; }
  void DestroyMetrics() override { ++destroyed; }
  // Counts only calls that show the lines; a call that hides them leaves the number alone.
  void ShowMetrics(bool show) override { shown += show ? 1 : 0; }
};

TEST_F(ArPlacement, TheEditorsMaterialsAndSizeLinesComeBackAfterAR) {
  auto* selected = SceneObject::Create("Selected")->AddComponent<CountingRoomObject>();
  // The editor's current object is how the AR view gets at the size lines, so it has to be set
  // before Show.
  SceneObject::Create("Editor")->AddComponent<RoomTestGUI>()->CurrentRoomObject = selected;
  auto* renderer = furniture->AddComponent<engine::MeshRenderer>();
  // Assigned before Show, which swaps the shader for Standard while AR runs; hiding must bring
  // Diffuse back.
  renderer->SetSharedMaterial(engine::Material::Create(engine::Shader::Find("Diffuse")));
  ShowWithSofa();
  EXPECT_EQ(renderer->GetSharedMaterial()->GetShader(), engine::Shader::Find("Standard"));
  EXPECT_EQ(selected->destroyed, 1);
  const int created = selected->created;  // a room object also makes its lines when it is made
  arcore->Hide();
  EXPECT_EQ(renderer->GetSharedMaterial()->GetShader(), engine::Shader::Find("Diffuse"));
  EXPECT_EQ(selected->created, created + 1);
  EXPECT_EQ(selected->shown, 1);
}

}  // namespace
}  // namespace ar_testing
