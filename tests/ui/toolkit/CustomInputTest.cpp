/*
 * Checks how CustomInput answers mouse, keyboard, touch and wheel queries depending on what lies
 * under the pointer, on its static switches and on elapsed time. The fixture puts a panel at the
 * canvas origin and parks the pointer outside it, so a test starts with the UI gate open. Tests
 * feed the driver, step the world and then query the static functions. The length of a step
 * matters, because the UI lookup and the UI block last for a fixed step and not for a frame. As
 * CustomInput's state is static, it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include "ui/toolkit/CustomInput.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::KeyCode;
using engine::SceneObject;

// Frames of 0.01 s: two frames share one fixed step of 0.02 s.
constexpr float kHalfFixed = 0.01f;

class CustomInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without this a switch such as disable, which one test sets and does not clear, would carry
    // over into the next test.
    CustomInput::ResetState();
    drive.SetScreen(800, 600);
    world.Step(0.02f);
    canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    events = SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    panel = &Box("Panel", {0, 0, 200, 200});
    drive.MoveMouse({500, 400});  // over the 3D view
    world.Step(0.02f);
  }
  void TearDown() override { CustomInput::ResetState(); }

  // Places a box by its corner and size, measured from the canvas origin: {300, 300, 300, 200}
  // covers x 300 to 600 and y 300 to 500.
  SceneObject& Box(const std::string& name, engine::Rect r) {
    SceneObject& o = engine::ui::CreateUIObject(name, &canvas->GetTransform());
    auto* rt = o.GetComponent<engine::ui::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(r.position());
    rt->SetSizeDelta(r.size());
    o.AddComponent<engine::ui::Image>();
    return o;
  }

  engine::World world;
  engine::InputDriver drive;
  engine::ui::Canvas* canvas = nullptr;
  // Some tests destroy the event system, which leaves this pointer dangling; they must not use it
  // after that.
  engine::ui::EventSystem* events = nullptr;
  SceneObject* panel = nullptr;
};

TEST_F(CustomInputTest, DisableSilencesGatedQueriesButNotKeyboardKeys) {
  drive.MouseDown(0);
  drive.KeyDown(KeyCode::Delete);
  world.Step(0.02f);
  EXPECT_TRUE(CustomInput::GetMouseButtonDown(0));
  // No frame runs between the checks, so the same press is read first with the switch off and then
  // with it on.
  CustomInput::disable = true;
  EXPECT_FALSE(CustomInput::GetMouseButtonDown(0));
  EXPECT_FALSE(CustomInput::GetMouseButton(0));
  EXPECT_FALSE(CustomInput::GetKeyDown(KeyCode::Delete));
  EXPECT_FLOAT_EQ(CustomInput::GetAxis("Mouse X"), 0.0f);
  EXPECT_TRUE(CustomInput::GetKeyboardKeyDown(KeyCode::Delete));
}

TEST_F(CustomInputTest, PointerOverTheUiGatesEveryQuery) {
  drive.MoveMouse({50, 50});
  drive.MouseDown(0);
  world.Step(0.02f);
  EXPECT_TRUE(CustomInput::IsPointerOverUI());
  EXPECT_FALSE(CustomInput::GetMouseButtonDown(0));
  // The pointer jumped from (500, 400) to (50, 50) in this frame, so the false answer comes from
  // the gate and not from a pointer at rest.
  EXPECT_FALSE(CustomInput::IsMouseMove());
  EXPECT_EQ(CustomInput::LastSelectedObject(), panel);
}

TEST_F(CustomInputTest, WithoutEventSystemThePointerCountsAsOverTheUi) {
  // With nothing to ask about the UI, the gate stays closed: mouse queries answer false and the
  // selection lookups null, while the keyboard query still works.
  engine::Object::DestroyImmediate(&events->GetSceneObject());
  drive.MouseDown(0);
  drive.KeyDown(KeyCode::Z);
  world.Step(0.02f);
  EXPECT_TRUE(CustomInput::IsPointerOverUI());
  EXPECT_FALSE(CustomInput::GetMouseButtonDown(0));
  EXPECT_EQ(CustomInput::GetSelectedObject(), nullptr);
  EXPECT_EQ(CustomInput::GetLastSelectedUIObject(), nullptr);
  EXPECT_TRUE(CustomInput::GetKeyboardKeyDown(KeyCode::Z));
}

TEST_F(CustomInputTest, OneUiRaycastPerFixedStep) {
  drive.MoveMouse({50, 50});
  world.Step(0.02f);  // a fixed step begins
  // Must hold before the panel goes away, or the later true answer would not prove that the old
  // result was kept.
  ASSERT_TRUE(CustomInput::IsPointerOverUI());
  // The element goes away within the same fixed step: the cached answer stands.
  panel->SetActive(false);
  world.Step(kHalfFixed);
  EXPECT_TRUE(CustomInput::IsPointerOverUI());
  world.Step(kHalfFixed);  // the next fixed step
  EXPECT_FALSE(CustomInput::IsPointerOverUI());
}

TEST_F(CustomInputTest, BlockUiHoldsUntilTheNextFixedStep) {
  drive.MouseDown(0);
  world.Step(0.02f);
  ASSERT_TRUE(CustomInput::GetMouseButton(0));
  // The block works at once, within the current frame. The button is held throughout, so only the
  // block can change the answers that follow.
  CustomInput::BlockUiForThisFrame();
  EXPECT_FALSE(CustomInput::GetMouseButton(0));
  world.Step(kHalfFixed);
  EXPECT_FALSE(CustomInput::GetMouseButton(0));
  world.Step(kHalfFixed);
  EXPECT_TRUE(CustomInput::GetMouseButton(0));
}

TEST_F(CustomInputTest, TaggedElementsDoNotCountAsUi) {
  panel->SetTag("Transparent");
  drive.MoveMouse({50, 50});
  world.Step(0.02f);
  // The argument names the tag to overlook. The second call, in the same frame but with another
  // tag, counts the panel again, so an answer for one tag must not be reused for another.
  EXPECT_FALSE(CustomInput::IsPointerOverUIObject("Transparent"));
  EXPECT_EQ(CustomInput::LastSelectedObject(), nullptr);
  EXPECT_TRUE(CustomInput::IsPointerOverUIObject("Other"));
  EXPECT_EQ(CustomInput::LastSelectedObject(), panel);
}

TEST_F(CustomInputTest, TheWheelPassesOverViewOverlaysThatDoNotScroll) {
  // An overlay over the view (its root tagged), a button in it, and a list in it that scrolls.
  SceneObject& overlay = Box("Overlay", {300, 300, 300, 200});
  // Only the root carries the tag; the button and the list inside do not, so the answer for the
  // button has to come from its parent.
  overlay.SetTag(std::string(CustomInput::kViewOverlayTag));
  // The button keeps its default rectangle; the case at (450, 400), the centre of the overlay,
  // aims at it.
  SceneObject& button = engine::ui::CreateUIObject("Button", &overlay.GetTransform());
  button.AddComponent<engine::ui::Image>();
  SceneObject& list = engine::ui::CreateUIObject("List", &overlay.GetTransform());
  auto* listRect = list.GetComponent<engine::ui::RectTransform>();
  listRect->SetAnchorMin({0, 0});
  listRect->SetAnchorMax({0, 0});
  listRect->SetPivot({0, 0});
  // Relative to the overlay's corner at (300, 300), the list covers x 500 to 600 and y 400 to 500,
  // so (550, 450) lies on it.
  listRect->SetAnchoredPosition({200, 100});
  listRect->SetSizeDelta({100, 100});
  list.AddComponent<engine::ui::Image>();
  // The scroll rectangle makes the list keep the wheel even though it sits inside a tagged
  // overlay.
  list.AddComponent<engine::ui::ScrollRect>();
  const struct {
    engine::Vector2 at;
    bool keptByUi;
    const char* what;
  } cases[] = {
      {{500, 150}, false, "the view"},
      {{50, 50}, true, "a panel that is no overlay"},
      {{310, 310}, false, "the overlay"},
      {{450, 400}, false, "a button in the overlay"},
      {{550, 450}, true, "a list in the overlay that scrolls"},
  };
  for (const auto& c : cases) {
    drive.MoveMouse(c.at);
    world.Step(0.02f);
    EXPECT_EQ(CustomInput::IsWheelOverUI(), c.keptByUi) << c.what;
  }
  engine::Object::DestroyImmediate(&events->GetSceneObject());
  EXPECT_TRUE(CustomInput::IsWheelOverUI()) << "without an event system";
}

TEST_F(CustomInputTest, KeyboardKeysAreIgnoredWhileAFieldHasFocus) {
  SceneObject& fieldObject = Box("Field", {300, 300, 100, 30});
  auto* field = fieldObject.AddComponent<engine::ui::InputField>();
  events->SetSelectedGameObject(&field->GetSceneObject());
  drive.KeyDown(KeyCode::Delete);
  world.Step(0.02f);
  EXPECT_FALSE(CustomInput::GetKeyboardKeyDown(KeyCode::Delete));
  // No frame runs after the focus is cleared, so the key press is still fresh and the focus must
  // be looked up at the time of the call.
  events->SetSelectedGameObject(nullptr);
  EXPECT_TRUE(CustomInput::GetKeyboardKeyDown(KeyCode::Delete));
}

TEST_F(CustomInputTest, SingleTouchOnAPhone) {
  drive.TouchDown(0, {500, 400});
  world.Step(0.02f);
  EXPECT_TRUE(CustomInput::IsSingleTouch("Fire1", true));
  // Two fingers: the first finger still reads as the left mouse button.
  drive.TouchDown(1, {600, 400});
  world.Step(0.02f);
  EXPECT_TRUE(CustomInput::IsSingleTouch("Fire1", true));
  // A second finger was accepted above, but a pressed right button is not.
  drive.MouseDown(1);
  world.Step(0.02f);
  EXPECT_FALSE(CustomInput::IsSingleTouch("Fire1", true));
  // Over the UI the gate answers first.
  drive.MouseUp(1);
  drive.TouchUp(1, {600, 400});
  drive.TouchMove(0, {50, 50});
  world.Step(0.02f);
  EXPECT_FALSE(CustomInput::IsSingleTouch("Fire1", true));
  // Same frame and same finger: passing false as the second argument leaves out the UI gate.
  EXPECT_TRUE(CustomInput::IsSingleTouch("Fire1", false));
}

TEST_F(CustomInputTest, TimedMoveNeedsTheTimeThresholdAfterAKeyRead) {
  drive.KeyDown(KeyCode::Z);
  world.Step(0.1f);
  // Reading the key is what restarts the timer, so this line is part of the setup as well as a
  // check.
  ASSERT_TRUE(CustomInput::GetKeyDown(KeyCode::Z));  // restarts the timer
  std::vector<bool> moves;
  for (int frame = 0; frame < 4; ++frame) {
    drive.MoveMouseBy({1, 0});  // 0.1 on "Mouse X"
    world.Step(0.1f);
    moves.push_back(CustomInput::IsMouseMove(3.0f));
  }
  // At 0.1 s a frame, the moves 0.1 s and 0.2 s after the key read are refused, and the one at 0.3
  // s is the first to pass.
  EXPECT_EQ(moves, (std::vector<bool>{false, false, true, true}));
  // Below the movement threshold nothing moves.
  world.Step(0.1f);
  EXPECT_FALSE(CustomInput::IsMouseMove(3.0f));
}

TEST_F(CustomInputTest, MoveThresholds) {
  struct Case {
    float pixels;
    float threshold;
    bool moved;
  };
  // One pixel is 0.1 on the axis, so 0.2 px gives 0.02, below 0.025, and 0.3 px gives 0.03, above
  // it. Four pixels give exactly 0.4 and do not count: the value has to exceed the threshold.
  const Case cases[] = {{0.2f, 0.025f, false}, {0.3f, 0.025f, true}, {5, 0.4f, true}, {4, 0.4f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixels);
    drive.MoveMouseBy({0, c.pixels});
    world.Step(0.02f);
    // The value 0.025 selects the call without an argument, whose built-in threshold the first two
    // rows enclose. Comparing floats exactly works here because both sides come from the same
    // literal.
    if (c.threshold == 0.025f)
      EXPECT_EQ(CustomInput::IsMouseMove(), c.moved);
    else
      EXPECT_EQ(CustomInput::IsMouseMoveEnough(c.threshold), c.moved);
  }
}

TEST_F(CustomInputTest, GlobalLockClearsHalfASecondLater) {
  CustomInput::globalLockInput = true;
  CustomInput::ResetGlobalLock();
  // Twenty frames make 0.4 s, still locked; six more make 0.52 s, just past the half second.
  for (int i = 0; i < 20; ++i) world.Step(0.02f);
  EXPECT_TRUE(CustomInput::globalLockInput);
  for (int i = 0; i < 6; ++i) world.Step(0.02f);
  EXPECT_FALSE(CustomInput::globalLockInput);

  engine::Object::DestroyImmediate(&events->GetSceneObject());
  CustomInput::globalLockInput = true;
  // Without an event system there is no delay: the lock is already open when the call returns.
  CustomInput::ResetGlobalLock();
  EXPECT_FALSE(CustomInput::globalLockInput);
}

}  // namespace
