/*
 * Drives a small UI scene with simulated mouse and touch input and checks which elements receive
 * which pointer events. The fixture builds a screen, a canvas and an event system; the boxes made
 * on it write what they receive into one shared log as "name:event". A test queues input on the
 * driver and then steps the world, since the events arrive during the step, and afterwards
 * compares the log or looks entries up in it. Some tests skip the input and query the raycast
 * directly. The last test needs no scene and checks how an event treats its two kinds of listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine::ui::engine_ui_model_event_system_test_file {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Records every pointer event it gets.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerEnterHandler,
                  IPointerExitHandler, IBeginDragHandler, IDragHandler, IEndDragHandler, IScrollHandler {
  // Borrowed from the fixture and set by Box right after the component is added. Add writes
  // through it without a null check, so a recorder added by hand needs it set before the next
  // step.
  std::vector<std::string>* log = nullptr;
  void Add(const std::string& what) { log->push_back(GetSceneObject().GetName() + ":" + what); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  // The pointer id is part of the entry, so a test can tell buttons apart: button 0 is expected as
  // "click-1" and button 1 as "click-2".
  void OnPointerClick(PointerEventData& d) override { Add("click" + std::to_string(d.pointerId)); }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnBeginDrag(PointerEventData&) override { Add("begin-drag"); }
  // The int conversion cuts off fractions, so tests move the mouse by whole pixels to get exact
  // entries such as "drag 15".
  void OnDrag(PointerEventData& d) override { Add("drag " + std::to_string(int(d.delta.x))); }
  void OnEndDrag(PointerEventData&) override { Add("end-drag"); }
  void OnScroll(PointerEventData& d) override { Add("scroll " + std::to_string(int(d.scrollDelta.y))); }
};

struct EventFixture : ::testing::Test {
  World world;
  InputDriver drive;
  Canvas* canvas = nullptr;
  std::vector<std::string> log;
  void SetUp() override {
    drive.SetScreen(800, 600);
    world.Step(kDt);
    canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  // A graphic at the given screen rect, recording its events.
  SceneObject& Box(const std::string& name, Rect r, Transform* parent = nullptr) {
    // Without a parent the box hangs directly under the fixture's canvas, whose corner is taken as
    // the screen's origin.
    SceneObject& o = CreateUIObject(name, parent ? parent : &canvas->GetTransform());
    auto* rt = o.GetComponent<RectTransform>();
    // With anchors and pivot all at the parent's minimum corner, the anchored position is simply
    // the offset between the two corners and the size delta is the full size. That is what lets
    // callers pass plain screen rectangles.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    Vector2 origin;
    // A nested box is given in screen coordinates too, so the parent's corner is taken off: a
    // rectangle at (150, 150) under a parent at (100, 100) gets the anchored position (50, 50).
    // The parent must have a RectTransform.
    if (parent) origin = parent->GetSceneObject().GetComponent<RectTransform>()->GetScreenRect().position();
    rt->SetAnchoredPosition(r.position() - origin);
    rt->SetSizeDelta(r.size());
    o.AddComponent<Image>();
    o.AddComponent<Recorder>()->log = &log;
    return o;
  }
  // Press and release get a step each, so they are seen as two separate frames. The pointer stays
  // at the given place afterwards, which tests use to ask what it hovers over.
  void Click(Vector2 at, int button = 0) {
    drive.MoveMouse(at);
    drive.MouseDown(button);
    world.Step(kDt);
    drive.MouseUp(button);
    world.Step(kDt);
  }
  // Tells neither order nor number of entries; tests that care about order compare the whole log.
  bool Has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
};

TEST_F(EventFixture, RaycastOrdersTopmostFirstAndRespectsGroups) {
  SceneObject& back = Box("back", Rect(0, 0, 400, 400));
  Box("front", Rect(100, 100, 100, 100));
  SceneObject& other = SceneObject::Create("Overlay")->AddComponent<Canvas>()->GetSceneObject();
  // Lifts this canvas above the fixture's one, so its box must come first in the hits whatever the
  // order inside each canvas.
  other.GetComponent<Canvas>()->SetSortingOrder(5);
  Box("overlay", Rect(150, 150, 20, 20), &other.GetTransform());

  auto names = [](const std::vector<RaycastResult>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.gameObject->GetName());
    return out;
  };
  // (160, 160) lies in all three boxes: the overlay spans 150 to 170, the front box 100 to 200 and
  // the back box 0 to 400.
  EXPECT_EQ(names(EventSystem::RaycastAll({160, 160})), (std::vector<std::string>{"overlay", "front", "back"}));
  EXPECT_EQ(names(EventSystem::RaycastAll({10, 10})), (std::vector<std::string>{"back"}));
  EXPECT_TRUE(EventSystem::RaycastAll({500, 500}).empty());

  auto* group = back.AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_TRUE(EventSystem::RaycastAll({10, 10}).empty());
  // A group that ignores its parents decides for its own subtree.
  SceneObject& child = Box("child", Rect(10, 10, 10, 10), &back.GetTransform());
  auto* own = child.AddComponent<CanvasGroup>();
  own->ignoreParentGroups = true;
  EXPECT_EQ(names(EventSystem::RaycastAll({12, 12})), (std::vector<std::string>{"child"}));
  // With the flag off again, the blocked group on the parent counts for the child as well, so
  // neither box is hit.
  own->ignoreParentGroups = false;
  EXPECT_TRUE(EventSystem::RaycastAll({12, 12}).empty());

  // The group is set back to ignoring its parents below, which gave a hit before, so the raycast
  // target flag is the one reason left for the miss.
  child.GetComponent<Image>()->SetRaycastTarget(false);
  own->ignoreParentGroups = true;
  EXPECT_TRUE(EventSystem::RaycastAll({12, 12}).empty());
}

TEST_F(EventFixture, MaskClipsRaycastsOfItsChildren) {
  SceneObject& clip = Box("clip", Rect(0, 0, 100, 100));
  clip.AddComponent<Mask>();
  Box("wide", Rect(0, 0, 300, 50), &clip.GetTransform());
  // Shows first that the wide child can be hit inside the mask. The point (200, 10) below is still
  // within the child's 300 pixels but outside the mask's 100, so that miss comes from the
  // clipping.
  ASSERT_EQ(EventSystem::RaycastAll({50, 10}).size(), 2u);
  EXPECT_TRUE(EventSystem::RaycastAll({200, 10}).empty());
}

TEST_F(EventFixture, TopmostElementGetsTheClickAndABlockingGroupStopsIt) {
  SceneObject& back = Box("back", Rect(0, 0, 400, 400));
  SceneObject& front = Box("front", Rect(100, 100, 100, 100));
  Click({150, 150});
  EXPECT_TRUE(Has("front:click-1"));
  EXPECT_FALSE(Has("back:click-1"));

  // Entries of the first click would otherwise satisfy or break the checks that follow.
  log.clear();
  auto* group = front.AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;  // clicks fall through to what lies below
  Click({150, 150});
  EXPECT_TRUE(Has("back:click-1"));
  EXPECT_FALSE(Has("front:click-1"));

  log.clear();
  group->blocksRaycasts = true;
  Click({150, 150}, 1);  // right button
  EXPECT_TRUE(Has("front:click-2"));
  (void)back;
}

TEST_F(EventFixture, EnterExitDownUpAndNoClickWhenReleasedElsewhere) {
  Box("a", Rect(0, 0, 100, 100));
  Box("b", Rect(200, 0, 100, 100));
  drive.MoveMouse({50, 50});
  world.Step(kDt);
  drive.MouseDown(0);
  world.Step(kDt);
  // The pointer jumps 200 pixels in one frame with the button held, so the drag begins and reports
  // its first delta in that same frame. It goes to the pressed box although the pointer is now
  // over the other one.
  drive.MoveMouse({250, 50});
  world.Step(kDt);
  drive.MouseUp(0);
  world.Step(kDt);
  // Enter and exit come first in a frame; up goes to the pressed element, no click.
  EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:down", "a:exit", "b:enter", "a:begin-drag", "a:drag 200",
                                           "a:up", "a:end-drag"}));
}

TEST_F(EventFixture, DragStartsPastTheThresholdAndScrollGoesToTheHoveredElement) {
  Box("a", Rect(0, 0, 400, 400));
  drive.MoveMouse({50, 50});
  drive.MouseDown(0);
  world.Step(kDt);
  drive.MoveMouse({55, 50});  // inside the 10 pixel threshold
  world.Step(kDt);
  EXPECT_FALSE(Has("a:begin-drag"));
  // The delta counts from the previous frame, not from the press: 70 - 55 gives the "drag 15"
  // expected below, while the distance from the press is 20 and passes the threshold.
  drive.MoveMouse({70, 50});
  world.Step(kDt);
  EXPECT_TRUE(Has("a:begin-drag"));
  EXPECT_TRUE(Has("a:drag 15"));
  drive.MouseUp(0);
  world.Step(kDt);
  EXPECT_TRUE(Has("a:end-drag"));
  EXPECT_TRUE(Has("a:click-1"));  // the pressed element took the drag itself, so the click stands
  drive.Scroll(-2);
  world.Step(kDt);
  EXPECT_TRUE(Has("a:scroll -2"));
}

TEST_F(EventFixture, PressingMovesTheSelectionAndButtonsClick) {
  SceneObject& o = Box("button", Rect(0, 0, 100, 100));
  auto* button = o.AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  EventSystem* es = EventSystem::Current();
  ASSERT_NE(es, nullptr);
  Click({10, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(es->GetCurrentSelectedGameObject(), &o);
  EXPECT_TRUE(es->IsPointerOverGameObject());
  // A press on empty space has to clear the selection, not leave the button selected.
  Click({700, 500});
  EXPECT_EQ(es->GetCurrentSelectedGameObject(), nullptr);
  EXPECT_FALSE(es->IsPointerOverGameObject());

  button->SetInteractable(false);
  Click({10, 10});
  EXPECT_EQ(clicks, 1);
  // Made interactable again so that the group alone can be what holds back the next click.
  button->SetInteractable(true);
  o.AddComponent<CanvasGroup>()->interactable = false;
  Click({10, 10});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventFixture, AFingerClicksLikeTheMouse) {
  SceneObject& o = Box("button", Rect(0, 0, 100, 100));
  int clicks = 0;
  o.AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  drive.TouchDown(3, {20, 20});
  world.Step(kDt);
  drive.TouchUp(3, {20, 20});
  world.Step(kDt);
  EXPECT_EQ(clicks, 1);
}

TEST(UIEventTest, RemoveAllListenersKeepsPersistentOnes) {
  UIEvent<int> event;
  std::vector<std::string> calls;
  event.AddPersistentListener([&](int v) { calls.push_back("screen " + std::to_string(v)); });
  // Kept in a variable because RemoveListener has to be given the same delegate that was added.
  Delegate<void(int)> code = [&](int v) { calls.push_back("code " + std::to_string(v)); };
  event.AddListener(code);
  event.Invoke(1);
  event.RemoveListener(code);
  event.Invoke(2);
  // Added once more so that RemoveAllListeners has a code listener to drop; the third call then
  // reaches the persistent one alone.
  event.AddListener(code);
  event.RemoveAllListeners();
  event.Invoke(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"screen 1", "code 1", "screen 2", "screen 3"}));
  EXPECT_EQ(event.GetPersistentEventCount(), 1u);
}

}  // namespace
}  // namespace engine::ui::engine_ui_model_event_system_test_file
