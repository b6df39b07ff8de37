// The selection's context menus as the start scene builds them: the ring's slots and order, its
// animation, placement and inner offset; the list menu and the fixed panel; the manager's items,
// cache, filters and switches; the two circular layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "core/base/Provider.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CircleLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "tests/support/LogCapture.h"
#include "ui/panels/CirclePointer.h"
#include "ui/panels/ContextMenu.h"
#include "ui/panels/ContextMenuManager.h"
#include "ui/panels/ContextMenusUi.h"
#include "ui/panels/ComplexObjectMenu.h"
#include "ui/panels/ObjectsToSelectMenu.h"
#include "scene/room/RoomObject.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using B = CircleButtons;

// Googletest constructs this fixture anew for each test, so every test starts with its own
// settings, world, canvas and set of menus, and nothing that one test binds, caches or hides can
// reach the next.
class ContextMenus : public ::testing::Test {
 protected:
  // The order counts here: the settings store is in place before the menus are built, the canvas
  // has its size before it is handed to the builder, and one more frame runs after building so
  // that the manager has read its switches before a test body starts.
  ContextMenus() {
    // A store in memory starts empty, so the menus come up with their default switches. It also
    // keeps values written by a test, such as the two in TheSwitchesAreStored, away from later
    // tests.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    world.Step(0.02f);
    canvasObject = &engine::ui::CreateUIObject("Canvas", nullptr);
    canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    auto* rect = engine::ui::RectTransform::Of(*canvasObject);
    // With both anchors at the same corner nothing stretches, so the size delta is the size
    // itself: 1280 by 720. The placement tests multiply viewport fractions by this size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({1280, 720});
    managers = SceneObject::Create("Managers");
    manager = &BuildContextMenus(*canvasObject, *managers);
    ring = manager->circlePointer.Get();
    world.Step(0.02f);
  }
  // Keeps the order of CurrentButtons, because the tests compare the ring's order and not just
  // which slots were picked. Inactive slots are listed too.
  std::vector<std::string> RingNames() const {
    std::vector<std::string> names;
    for (const SceneObject* o : ring->CurrentButtons()) names.push_back(o->GetName());
    return names;
  }
  static std::vector<std::string> Names(const std::vector<ContextMenuItem*>& items) {
    std::vector<std::string> names;
    for (const ContextMenuItem* i : items) names.push_back(i->Name);
    return names;
  }
  // Runs whole frames of 0.02 s until their sum reaches s, so 0.5 takes about 25 steps. Rounding
  // in the sum can add one frame, so the callers wait for longer than an animation lasts and don't
  // rely on an exact moment.
  void Seconds(float s) {
    for (float t = 0; t < s; t += 0.02f) world.Step(0.02f);
  }
  // The active buttons under a panel, in child order.
  static std::vector<std::string> ActiveChildren(const engine::Transform& panel) {
    // Looks at the direct children and at their own active flag. A button therefore counts even
    // while the panel above it is switched off.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < panel.GetChildCount(); ++i)
      if (const SceneObject& o = panel.GetChild(i)->GetSceneObject(); o.ActiveSelf()) names.push_back(o.GetName());
    return names;
  }

  // Declared first, so the world exists before the constructor body creates objects and is
  // destroyed after the log. The raw pointers below own nothing and are valid only while the world
  // lives.
  engine::World world;
  testing_support::LogCapture log;
  SceneObject* canvasObject = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  SceneObject* managers = nullptr;
  ContextMenuManager* manager = nullptr;
  CirclePointer* ring = nullptr;
};

/* THE RING */

TEST_F(ContextMenus, TheRingPicksItsSlotsInRingOrder) {
  struct Case {
    int flags;
    std::vector<std::string> names;
  };
  // The flags are written in a different order from the expected names on purpose: Delete comes
  // first in the expressions, yet DeleteButton follows the settings, copy and view slots, and
  // Group and Ungroup come after it. The first number has four bits set, 1 + 2048 + 4096 + 262144,
  // and yields four names.
  const std::vector<Case> cases = {
      {268289, {"ShowHide", "DeviderButton", "BendWall", "DeleteButton"}},
      {static_cast<int>(B::Rotation), {"CustomMoveButton"}},
      {static_cast<int>(B::Delete | B::Settings | B::Copy | B::View | B::ARButton),
       {"SettingsButton", "CopyButton", "ViewButton", "ArButton", "DeleteButton"}},
      {static_cast<int>(B::Delete | B::GroupObjects | B::UngroupObjects | B::SelectComplexObject | B::MaterialButton),
       {"SelectComplexObjectButton", "MaterialButton", "DeleteButton", "Group", "Ungroup"}},
      {static_cast<int>(B::Delete | B::Settings | B::Edit | B::FlipX), {"SettingsButton", "EditButton", "FlipX", "DeleteButton"}},
      {0, {}},
  };
  for (const Case& c : cases) {
    // The same ring takes all cases one after another, so each case also shows that Set replaces
    // the previous pick instead of adding to it. The last case, with no flags, must leave the ring
    // empty.
    ring->Set(c.flags);
    EXPECT_EQ(RingNames(), c.names) << c.flags;
    // Only the positioning slot is switched on by the pick itself.
    for (const SceneObject* o : ring->CurrentButtons()) {
      if (o->GetName() != "CustomMoveButton") {
        EXPECT_FALSE(o->ActiveSelf()) << "inactive until shown";
      }
    }
  }
}

TEST_F(ContextMenus, ThePositioningSlotFollowsTheHandleButtons) {
  // Slot 5 has no flag of its own in this test: it is active as long as at least one handle button
  // is enabled. Rotation enables one, so the slot is switched on by Set, before any Show.
  ring->Set(B::Rotation);
  EXPECT_TRUE(ring->buttons[5]->ActiveSelf()) << "the rotation handle button makes slot 5";
  EXPECT_FALSE(ring->customHandleButtons->IsAllButtonDisabled());
  // A second pick without a handle flag has to disable the handle buttons again. If one stayed
  // enabled from the first pick, slot 5 would stay active and turn up among the ring's names.
  ring->Set(B::Delete | B::Settings | B::Copy);
  EXPECT_FALSE(ring->buttons[5]->ActiveSelf());
  EXPECT_TRUE(ring->customHandleButtons->IsAllButtonDisabled());
  EXPECT_EQ(RingNames(), (std::vector<std::string>{"SettingsButton", "CopyButton", "DeleteButton"}));
}

TEST_F(ContextMenus, TheRingGrowsShrinksAndStopsHidden) {
  ring->Set(B::Delete | B::Copy);
  EXPECT_FALSE(ring->IsShown());
  ring->Show();
  // One frame starts the grow animation, and IsShown is already true at that point. Other tests
  // step once after showing for the same reason.
  world.Step(0.02f);
  EXPECT_TRUE(ring->IsShown()) << "shown during the grow animation";
  // The radius is read from the layout and not written as a number, so the test holds when the
  // ring is given another size. The buttons' positions are relative to the ring's centre, which
  // makes their length the distance from it.
  const float radius = ring->activeButtonsParent->GetSceneObject().GetComponent<engine::ui::CircleLayoutGroup>()->radius;
  for (const SceneObject* o : ring->CurrentButtons()) {
    EXPECT_TRUE(o->ActiveSelf());
    const engine::Vector2 at = engine::ui::RectTransform::Of(*o)->GetAnchoredPosition();
    EXPECT_NEAR(std::hypot(at.x, at.y), radius, 0.01f) << o->GetName() << " lies on the ring";
  }
  // The loop above would also pass with both buttons on the same spot of the circle, so their
  // distance from each other is checked separately.
  const engine::Vector2 a = engine::ui::RectTransform::Of(*ring->CurrentButtons()[0])->GetAnchoredPosition();
  const engine::Vector2 b = engine::ui::RectTransform::Of(*ring->CurrentButtons()[1])->GetAnchoredPosition();
  EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 50.0f) << "apart from each other";
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(ring->GetTransform().GetLocalScale().x, 1);
  // Hide starts a shrink and doesn't end the showing at once, so the state is read after the
  // animation has had time to finish. ForceHide on the manager is the immediate way.
  ring->Hide();
  Seconds(0.5f);
  EXPECT_FALSE(ring->IsShown()) << "hidden once the shrink completed";
  // The pick survives hiding: CurrentButtons still lists the slots and just their active flags are
  // off. That is why the Show that follows needs no new Set.
  for (const SceneObject* o : ring->CurrentButtons()) EXPECT_FALSE(o->ActiveSelf());
  ring->Show();
  world.Step(0.02f);
  // Called one frame into the grow, while the animation is still running. Stopping hides the ring
  // immediately, and the wait after it proves that no leftover step or completion shows it again.
  ring->StopTween();
  EXPECT_FALSE(ring->IsShown());
  Seconds(0.3f);
  EXPECT_FALSE(ring->IsShown()) << "a stopped animation does not come back";
}

TEST_F(ContextMenus, TheRingIsPlacedOnlyWhileShownAndKeptFourSizesInside) {
  SceneObject* cameraObject = SceneObject::Create("Camera");
  // The tag makes this the main camera, which gives the ring something to project world points
  // with. The fixture itself creates none, so each placement test adds its own.
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  cameraObject->GetTransform().SetPosition({0, 0, -10});
  auto* rect = engine::ui::RectTransform::Of(ring->GetSceneObject());
  const engine::Vector2 before = rect->GetAnchoredPosition();
  ring->Set(B::Delete);
  // Set alone picks the slots without showing the ring, so this call has to leave the position as
  // it was. The same call after Show and one frame moves it.
  ring->SetPosition({0, 0, 0});
  EXPECT_EQ(rect->GetAnchoredPosition(), before) << "hidden: not moved";
  ring->Show();
  world.Step(0.02f);
  ring->SetPosition({0, 0, 0});
  const engine::Vector3 viewport = camera->WorldToViewportPoint({0, 0, 0});
  const engine::Rect area = canvas->GetRectTransform().GetRect();
  // The viewport gives fractions of the canvas: a point at (0.5, 0.5) on a 1280 by 720 canvas
  // lands at (640, 360), and the ring's own offset is added to that.
  EXPECT_NEAR(rect->GetAnchoredPosition().x, viewport.x * area.width + ring->offset.x, 0.5f);
  EXPECT_NEAR(rect->GetAnchoredPosition().y, viewport.y * area.height + ring->offset.y, 0.5f);
  // Far to the left: exactly four ring widths from the left edge.
  ring->SetPosition({-1000, 0, 0});
  // The projected point lies far outside the canvas, so the limit alone decides the result. The
  // tolerance can therefore be much tighter than for the projected positions above.
  EXPECT_NEAR(rect->GetAnchoredPosition().x, 4 * rect->GetRect().width, 0.01f);
}

// The ring's buttons keep off the panels that stand still: a wide panel at the bottom (or top)
// pushes the ring up (or down) where the buttons come over it, a tall one at a side pushes it
// sideways; where the free part is too small the ring stands in its middle.
TEST(RingPlacement, TheButtonsKeepOffTheStandingPanels) {
  const engine::Rect canvas(0, 0, 1920, 1080);
  // The extent of the buttons around the ring's point is uneven: 180 below it but 120 above it. A
  // ring pushed up therefore needs more distance from a panel than one pushed down, and the cases
  // tell the two apart.
  const engine::Rect buttons = engine::Rect::MinMaxRect(-120, -180, 120, 120);
  // The rectangles are given as x, y, width and height with y going up. The fixed menu thus covers
  // x 600 to 1320 and y 266 to 376, the right panel starts at x 1560, the left column ends at x
  // 330 and the top bar's foot is at y 1000.
  const engine::Rect fixedMenu(600, 266, 720, 110), bottomSlot(680, 56, 560, 150), rightPanel(1560, 100, 360, 900),
      leftColumn(0, 100, 330, 970), topBar(0, 1000, 1920, 80);
  struct Case {
    const char* what;
    engine::Vector2 wanted;
    std::vector<engine::Rect> panels;
    engine::Vector2 placed;
  };
  // For the first push, the ring at (960, 300) covers y 120 to 420 and crosses the menu, so it
  // rises to 376 + 180 = 556. At x 420 the buttons end at 540, short of the menu's 600, and
  // nothing moves. In the narrow case 200 units are free between y 500 and 700 but 300 are needed;
  // the middle is 600, and since the buttons' centre lies 30 below the ring's point, the ring goes
  // to 630.
  const Case cases[] = {
      {"no panel", {960, 300}, {}, {960, 300}},
      {"over the fixed menu: above it", {960, 300}, {fixedMenu, bottomSlot}, {960, 376 + 180}},
      {"beside the fixed menu: where it was", {300 + 120, 300}, {fixedMenu}, {420, 300}},
      {"under the right panel: left of it", {1800, 600}, {rightPanel}, {1560 - 120, 600}},
      {"under the catalog column: right of it", {100, 600}, {leftColumn}, {330 + 120, 600}},
      {"under the toolbar: below it", {960, 1000}, {topBar}, {960, 1000 - 120}},
      {"no room between: the middle", {960, 600}, {engine::Rect(0, 0, 1920, 500), engine::Rect(0, 700, 1920, 380)},
       {960, 600 + 30}},
      {"a hidden panel of no size keeps nothing", {960, 300}, {engine::Rect(0, 0, 0, 0)}, {960, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The calculation is static and works on plain rectangles, so it runs here without a world, a
    // canvas object or a shown ring.
    const engine::Vector2 at = CirclePointer::KeepOffPanels(c.wanted, buttons, canvas, c.panels);
    EXPECT_NEAR(at.x, c.placed.x, 0.01f);
    EXPECT_NEAR(at.y, c.placed.y, 0.01f);
  }
}

// Shown over the selection's fixed menu, the ring stands above it with every button clear of it.
TEST_F(ContextMenus, TheRingStandsAboveTheShownFixedMenu) {
  SceneObject* cameraObject = SceneObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  cameraObject->GetTransform().SetPosition({0, 0, -10});
  ContextMenuStatic* fixed = manager->contextMenuStatic.Get();
  ASSERT_NE(fixed, nullptr);
  // The menu's object is switched on directly, without ShowContextMenu, so the ring's pick and the
  // panel's contents stay out of this test and only the placement is exercised.
  fixed->GetSceneObject().SetActive(true);
  // Five buttons spread round the whole circle, so some of them sit below the ring's centre. Those
  // are the ones that would cover the menu if only the centre were kept clear.
  ring->Set(static_cast<int>(B::Delete) | static_cast<int>(B::Settings) | static_cast<int>(B::Edit) |
            static_cast<int>(B::Copy) | static_cast<int>(B::ARButton));
  ring->Show();
  // The ring must be shown before it can be placed, and the wait lets it grow to full size, so
  // that the buttons' screen rectangles measured later are the final ones.
  Seconds(0.3f);
  // A point just above the canvas's bottom, in the middle: where the menu is.
  const engine::Rect area = canvas->GetRectTransform().GetRect();
  engine::Vector3 low(0, 0, 0);
  // Walks down in small world steps until the projected point is less than 250 units above the
  // canvas's bottom. Searching this way avoids assumptions about the camera's field of view, and
  // the bound of -20 ends the loop in any case.
  for (float y = 0; y > -20; y -= 0.05f) {
    low = {0, y, 0};
    if (camera->WorldToViewportPoint(low).y * area.height < 250) break;
  }
  ring->SetPosition(low);
  world.Step(0.02f);
  // The menu and the buttons hang under different parents, so their anchored positions can't be
  // compared. Screen rectangles put both in one space.
  const engine::Rect menu = engine::ui::RectTransform::Of(fixed->GetSceneObject())->GetScreenRect();
  for (const SceneObject* button : ring->CurrentButtons()) {
    const engine::Rect b = engine::ui::RectTransform::Of(*button)->GetScreenRect();
    EXPECT_GE(b.yMin(), menu.yMax() - 0.5f) << button->GetName() << " under the fixed menu";
  }
  // With the menu closed the ring comes back down to its piece.
  fixed->GetSceneObject().SetActive(false);
  // The height is noted before the ring is placed again. The same world point must then give a
  // lower position, which shows that the earlier height came from the menu and not from the point
  // itself.
  const float above = engine::ui::RectTransform::Of(ring->GetSceneObject())->GetAnchoredPosition().y;
  ring->SetPosition(low);
  EXPECT_LT(engine::ui::RectTransform::Of(ring->GetSceneObject())->GetAnchoredPosition().y, above);
}

// A strip across the top of another canvas (the toolbar's rows) keeps the ring of a piece high on
// the screen under it, every button below its foot; hidden, it keeps nothing.
TEST_F(ContextMenus, TheRingOfAPieceHighOnTheScreenStandsUnderTheToolbarsStrip) {
  SceneObject* cameraObject = SceneObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  cameraObject->GetTransform().SetPosition({0, 0, -10});
  // A separate canvas of the same 1280 by 720 size: the ring has to avoid a panel that doesn't
  // share its parent, so the two can meet only in screen coordinates.
  SceneObject& frame = engine::ui::CreateUIObject("FrameCanvas", nullptr);
  frame.AddComponent<engine::ui::Canvas>();
  auto* frameRect = engine::ui::RectTransform::Of(frame);
  frameRect->SetAnchorMin({0, 0});
  frameRect->SetAnchorMax({0, 0});
  frameRect->SetSizeDelta({1280, 720});
  SceneObject& band = engine::ui::CreateUIObject("ToolbarRows", &frame.GetTransform());
  auto* bandRect = engine::ui::RectTransform::Of(band);
  // The anchors stretch the band along the top edge and the pivot sits on its own top, so a size
  // delta of (0, 90) means full width and 90 high. It covers y 630 to 720 of the frame.
  bandRect->SetAnchorMin({0, 1});
  bandRect->SetAnchorMax({1, 1});
  bandRect->SetPivot({0.5f, 1});
  bandRect->SetAnchoredPosition({0, 0});
  bandRect->SetSizeDelta({0, 90});
  // The strip is registered with the ring explicitly, unlike the fixed menu in the test before,
  // for which the test adds no entry.
  ring->keepClearOf.emplace_back(bandRect);
  ring->Set(static_cast<int>(B::Delete) | static_cast<int>(B::Settings) | static_cast<int>(B::Edit) |
            static_cast<int>(B::Copy) | static_cast<int>(B::ARButton));
  ring->Show();
  Seconds(0.3f);
  // A point just under the canvas's top, in the middle.
  const float height = canvas->GetRectTransform().GetRect().height;
  engine::Vector3 high(0, 0, 0);
  // Climbs until the projected point is within 60 units of the top. On a canvas 720 high that is
  // above 660, which is behind the strip whose foot is at 630, so the ring can't stand at its
  // wanted place.
  for (float y = 0; y < 20; y += 0.05f) {
    high = {0, y, 0};
    if (camera->WorldToViewportPoint(high).y * height > height - 60) break;
  }
  ring->SetPosition(high);
  world.Step(0.02f);
  const engine::Rect strip = bandRect->GetScreenRect();
  // A strip without a size would keep nothing clear, and the comparisons below would then say
  // nothing about it, so the test stops here if the band was not laid out.
  ASSERT_GT(strip.width, 0.0f);
  for (const SceneObject* button : ring->CurrentButtons()) {
    const engine::Rect b = engine::ui::RectTransform::Of(*button)->GetScreenRect();
    EXPECT_LE(b.yMax(), strip.yMin() + 0.5f) << button->GetName() << " over the toolbar's rows";
  }
  // With the strip hidden the ring comes back up to its piece.
  const float under = engine::ui::RectTransform::Of(ring->GetSceneObject())->GetAnchoredPosition().y;
  // The strip stays in keepClearOf and is merely inactive. The next SetPosition must ignore it, so
  // the ring's entries need no removal when a panel closes.
  band.SetActive(false);
  ring->SetPosition(high);
  EXPECT_GT(engine::ui::RectTransform::Of(ring->GetSceneObject())->GetAnchoredPosition().y, under);
}

TEST_F(ContextMenus, InsideCircleGivesHalfTheWidthTowardsThePointsSide) {
  const engine::Rect r = engine::ui::RectTransform::Of(ring->GetSceneObject())->GetRect();
  const float w = r.width;
  // A point left of the rectangle or past its right edge gives no offset at all, even though its y
  // is a valid one.
  EXPECT_EQ(ring->InsideCircle({-1, 5}), engine::Vector2(0, 0));
  EXPECT_EQ(ring->InsideCircle({w + 1, 5}), engine::Vector2(0, 0));
  // Each axis is decided by the half in which the point lies, but both parts of the result are
  // half the width; the height only tells the lower half from the upper. With a width of 200, a
  // point in the lower left quarter gives (-100, -100) and one in the upper right gives (100,
  // 100).
  EXPECT_EQ(ring->InsideCircle({w * 0.25f, r.height * 0.25f}), engine::Vector2(-w / 2, -w / 2));
  EXPECT_EQ(ring->InsideCircle({w * 0.75f, r.height * 0.75f}), engine::Vector2(w / 2, w / 2));
}

TEST_F(ContextMenus, ASlotCallbackReplacesTheButtonsListenersAndABadSlotBindsNothing) {
  int first = 0, second = 0;
  // Binding twice checks that the second callback takes the place of the first. If listeners piled
  // up, one click would run both actions and first would be 1.
  ring->SetDeleteButtonCallback([&] { ++first; });
  ring->SetDeleteButtonCallback([&] { ++second; });
  // The true argument includes inactive objects, which is needed because no pick was shown and the
  // slot is still switched off.
  ring->buttons[0]->GetComponentInChildren<engine::ui::Button>(true)->onClick.Invoke();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(ring->MapCallbacks().count(ring->buttons[0].Get()), 1u);
  // Both numbers lie outside the ring's slots. The call must return without binding and without
  // adding to the map, whose size stays at the one entry made for slot 0.
  ring->SetButtonCallback(22, [&] { ++first; });
  ring->SetButtonCallback(-1, [&] { ++first; });
  EXPECT_EQ(ring->MapCallbacks().size(), 1u);
}

/* THE MANAGER */

TEST_F(ContextMenus, WithTheRingSwitchedOffTheListMenuShowsTheRingsActionsInRingOrder) {
  // Written before the second manager exists. The fixture's manager has already run its first
  // frame and keeps the ring, so this test works with a manager of its own.
  engine::Settings::SetInt("CirclePointerButtons", 0);
  // A manager started afresh reads the switch on its first frame.
  SceneObject* again = SceneObject::Create("Managers2");
  engine::ui::CreateUIObject("Canvas2", nullptr).AddComponent<engine::ui::Canvas>();
  ContextMenuManager& second = BuildContextMenus(*canvasObject, *again);
  world.Step(0.02f);
  ASSERT_FALSE(second.UseCirclePointer());
  int deleted = 0;
  // Bound on the second manager's own ring. The list menu has no actions itself: its buttons run
  // what is bound to the ring's slots, which the click below proves through the counter.
  second.circlePointer->SetDeleteButtonCallback([&] { ++deleted; });
  second.ShowContextMenu(B::Delete | B::Copy | B::View | B::FlipX, nullptr);
  ContextMenu* list = second.contextMenu.Get();
  EXPECT_EQ(second.CurrentContextMenu(), list);
  // In the ring ViewButton stands before DeleteButton. The list keeps the ring's order for the
  // others and moves the view button behind them.
  EXPECT_EQ(ActiveChildren(list->horizontalPanel->GetTransform()),
            (std::vector<std::string>{"CopyButton", "FlipX", "DeleteButton", "ViewButton"}))
      << "ring order, the view button last";
  SceneObject* del = list->FindMenuItem("DeleteButton");
  ASSERT_NE(del, nullptr);
  EXPECT_EQ(del->GetComponentInChildren<engine::ui::Text>(true)->GetText(), "Удалить");
  del->GetComponentInChildren<engine::ui::Button>(true)->onClick.Invoke();
  EXPECT_EQ(deleted, 1);
  // Neither the click on an item nor the time that passes closes the menu; hiding it is left to
  // the caller.
  Seconds(0.4f);
  EXPECT_TRUE(second.IsShown());
}

TEST_F(ContextMenus, ShowingTwiceReusesTheCachedItemsWithTheCurrentActions) {
  int firstFlip = 0, secondFlip = 0;
  ring->SetFlipXCallback([&] { ++firstFlip; });
  // The comma makes Set run first, because FillContextMenu builds its items from the ring's
  // current pick. The returned pointers refer to items the manager keeps, so comparing the two
  // vectors compares object identity and not contents.
  const std::vector<ContextMenuItem*> once = (ring->Set(B::FlipX | B::Delete), manager->FillContextMenu());
  ring->SetFlipXCallback([&] { ++secondFlip; });
  const std::vector<ContextMenuItem*> twice = (ring->Set(B::FlipX | B::Delete), manager->FillContextMenu());
  ASSERT_EQ(once.size(), 2u);
  EXPECT_EQ(once, twice) << "the same item objects";
  EXPECT_EQ(Names(twice), (std::vector<std::string>{"FlipX", "DeleteButton"}));
  // The item was created while the first flip was bound. Since it runs the second one now, a
  // cached item must not hold on to the callback it was built with.
  twice[0]->onSelect();
  EXPECT_EQ(firstFlip, 0);
  EXPECT_EQ(secondFlip, 1) << "the cached flip acts on what the ring binds now";
  EXPECT_TRUE(twice[1]->sprite) << "the icon of the button's third child";
}

TEST_F(ContextMenus, AButtonWithoutAThirdChildGivesAnItemWithoutIcon) {
  // Slot 8 is the copy button. An item takes its icon from the slot's child at index 2, so
  // removing that child is enough to leave the item without a sprite.
  SceneObject& copy = *ring->buttons[8];
  // Destroyed immediately and not at the end of the frame, as the child count is checked on the
  // next line and no step runs before the items are filled.
  engine::Object::DestroyImmediate(&copy.GetTransform().GetChild(2)->GetSceneObject());
  ASSERT_EQ(copy.GetTransform().GetChildCount(), 2u);
  ring->Set(B::Copy | B::Delete);
  const auto items = manager->FillContextMenu();
  ASSERT_EQ(Names(items), (std::vector<std::string>{"CopyButton", "DeleteButton"}));
  EXPECT_FALSE(items[0]->sprite);
  EXPECT_TRUE(items[1]->sprite);
}

TEST_F(ContextMenus, AReplacementItemNamesTheActionAndIsBuiltOnce) {
  auto replacement = std::make_shared<ContextMenuItem>();
  replacement->Name = "EditButtonPlus";
  // This is the name the manager matches against the picked action, while Name is what the
  // resulting item is called. The pick of Edit therefore yields one item, under the new name, and
  // not both.
  replacement->replaceName = "EditButton";
  manager->replaceStaticContextButtons.push_back(std::move(replacement));
  ring->Set(B::Edit);
  const auto first = manager->FillContextMenu();
  ring->Set(B::Edit);
  const auto second = manager->FillContextMenu();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->Name, "EditButtonPlus");
  // The vectors hold pointers, so equality means the second fill returned the item of the first. A
  // replacement built on every fill would have the same name but another address.
  EXPECT_EQ(first, second);
}

TEST_F(ContextMenus, OrdinaryFurnitureSendsItsEditingActionsToTheFixedPanel) {
  // The null furniture counts as an ordinary piece here. With the manager's default of replacing,
  // actions that the fixed panel takes over are switched off in the ring.
  manager->ShowContextMenu(B::Delete | B::Settings | B::SelectComplexObject | B::FreeMovement | B::Copy, nullptr);
  ContextMenuStatic* fixed = manager->contextMenuStatic.Get();
  EXPECT_TRUE(fixed->IsShown());
  const std::vector<std::string> panel = ActiveChildren(fixed->horizontalPanel->GetTransform());
  // Guards the call to back() on the next line, which is undefined for an empty vector.
  ASSERT_FALSE(panel.empty());
  EXPECT_EQ(panel.back(), "CloseButton") << "the close button stays last";
  for (const char* name : {"SelectComplexObjectButton", "SettingsButton", "CustomMoveButton", "ResetObject", "FocusObject"})
    EXPECT_NE(std::find(panel.begin(), panel.end(), name), panel.end()) << name;
  EXPECT_EQ(std::find(panel.begin(), panel.end(), "DeleteButton"), panel.end());
  EXPECT_EQ(std::find(panel.begin(), panel.end(), "EditComplexObjectMaterials"), panel.end());
  // The moving ring keeps only what the panel did not take over.
  std::vector<std::string> shown;
  // The slots that went to the panel are filtered by their active flag, so this reads what the
  // user sees of the ring and not what was picked.
  for (const SceneObject* o : ring->CurrentButtons())
    if (o->ActiveSelf()) shown.push_back(o->GetName());
  EXPECT_EQ(shown, (std::vector<std::string>{"CopyButton", "DeleteButton"}));
}

// Every button shows its action's symbol: the ring's slots and the fixed panel's buttons each a
// symbol of their own, so the settings and edit buttons (both captioned «Редактировать») are told
// apart by their pictures.
TEST_F(ContextMenus, EveryButtonShowsTheSymbolOfItsAction) {
  // Finds the symbol either directly under the button or inside its icon. A missing child and a
  // missing text both come back as an empty string, so one check for emptiness covers both.
  const auto glyphOf = [](const SceneObject& button) -> std::string {
    const engine::Transform* glyph = button.GetTransform().Find("Glyph");
    if (!glyph) glyph = button.GetTransform().Find("Icon/Glyph");
    const auto* text = glyph ? glyph->GetSceneObject().GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->GetText() : std::string();
  };
  // Collects the symbols of the slots already visited, so each new slot is compared with all
  // before it and a repeated symbol is reported at the second slot that uses it.
  std::vector<std::string> seen;
  for (const auto& slot : ring->buttons) {
    ASSERT_TRUE(slot.Exists());
    const std::string glyph = glyphOf(*slot.Get());
    EXPECT_FALSE(glyph.empty()) << slot->GetName();
    EXPECT_EQ(std::find(seen.begin(), seen.end(), glyph), seen.end()) << slot->GetName() << " repeats " << glyph;
    seen.push_back(glyph);
  }
  // Without replacing, the settings action appears in the fixed panel and also stays in the ring,
  // which is the situation in which both menus must show it with the same symbol.
  manager->replaceButtonsWithStaticContextMenu = false;
  manager->ShowContextMenu(B::Delete | B::Settings | B::Edit | B::SelectComplexObject, nullptr);
  ContextMenuStatic* fixed = manager->contextMenuStatic.Get();
  SceneObject* settings = fixed->FindMenuItem("SettingsButton");
  ASSERT_NE(settings, nullptr);
  const engine::Transform* caption = settings->GetTransform().Find("Caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->GetSceneObject().GetComponent<engine::ui::Text>()->GetText(), "Редактировать");
  EXPECT_EQ(glyphOf(*settings), ContextMenu::ItemGlyph("SettingsButton"));
  EXPECT_FALSE(glyphOf(*settings).empty());
  EXPECT_EQ(glyphOf(*settings), glyphOf(*ring->buttons[1].Get())) << "the same symbol in both menus";
  EXPECT_NE(ContextMenu::ItemGlyph("SettingsButton"), ContextMenu::ItemGlyph("EditButton"));
  const engine::Transform* close = fixed->closeButton.Get();
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(glyphOf(close->GetSceneObject()).empty()) << "the close button has its symbol too";
}

TEST_F(ContextMenus, WithoutReplacingTheFixedPanelsActionsStayInBothMenus) {
  manager->replaceButtonsWithStaticContextMenu = false;
  manager->ShowContextMenu(B::Delete | B::Settings, nullptr);
  // The item's state records that it belongs to both menus. Had the panel taken the action over,
  // slot 1 would be switched off in the ring, as in the test for ordinary furniture.
  EXPECT_EQ(manager->CachedItem("SettingsButton")->contextMenuItemState, ContextMenuItemState::StaticDynamic);
  EXPECT_FALSE(manager->CachedItem("SettingsButton")->StaticMenuButton);
  EXPECT_TRUE(ring->buttons[1]->ActiveSelf());
  const auto panel = ActiveChildren(manager->contextMenuStatic->horizontalPanel->GetTransform());
  EXPECT_NE(std::find(panel.begin(), panel.end(), "SettingsButton"), panel.end());
}

TEST_F(ContextMenus, ComplexFurnitureGetsTheKitsMaterialsOnlyWithItsFlag) {
  Furniture kit("Кухня", Size());
  kit.type = FurnitureType::Complex;
  auto* fc = SceneObject::Create("Kit")->AddComponent<FurnitureController>();
  // The type is read from the model, so the controller needs this record before it is shown. The
  // pointer doesn't own the record, which is a local of this test.
  fc->furnitureModel = &kit;
  int edited = 0;
  manager->SetStaticContextButtonCallback("EditComplexObjectMaterials", [&] { ++edited; });
  // An unknown name must be ignored. Adding 100 instead of 1 makes a wrong binding visible: the
  // final count would be 100 or 101 and not 1.
  manager->SetStaticContextButtonCallback("NoSuchItem", [&] { edited += 100; });
  manager->ShowContextMenu(B::Delete | B::Settings | B::EditComplexObjectMaterials, fc);
  auto panel = ActiveChildren(manager->contextMenuStatic->horizontalPanel->GetTransform());
  EXPECT_NE(std::find(panel.begin(), panel.end(), "EditComplexObjectMaterials"), panel.end());
  EXPECT_NE(std::find(panel.begin(), panel.end(), "SettingsButton"), panel.end());
  EXPECT_EQ(std::find(panel.begin(), panel.end(), "DeleteButton"), panel.end()) << "delete stays in the ring";
  manager->contextMenuStatic->FindMenuItem("EditComplexObjectMaterials")
      ->GetComponentInChildren<engine::ui::Button>(true)
      ->onClick.Invoke();
  EXPECT_EQ(edited, 1);
  // The same furniture is shown again without the flag. The panel is filled anew for each showing,
  // so a button left over from the first one has to go.
  manager->ShowContextMenu(B::Delete | B::Settings, fc);
  panel = ActiveChildren(manager->contextMenuStatic->horizontalPanel->GetTransform());
  EXPECT_EQ(std::find(panel.begin(), panel.end(), "EditComplexObjectMaterials"), panel.end());
}

TEST_F(ContextMenus, ShownForFurnitureOnlyWhileShownAndForThatOne) {
  auto* chair = SceneObject::Create("Chair")->AddComponent<FurnitureController>();
  auto* table = SceneObject::Create("Table")->AddComponent<FurnitureController>();
  EXPECT_FALSE(manager->IsShownForFurniture(chair));
  manager->HideContextMenu();  // nothing current yet: nothing happens
  manager->ShowContextMenu(B::Delete, chair);
  // The ring counts as shown once its animation has begun, so the question is asked after a frame.
  // ForceHide further down needs no frame, since it takes effect at once.
  world.Step(0.02f);
  EXPECT_TRUE(manager->IsShownForFurniture(chair));
  EXPECT_FALSE(manager->IsShownForFurniture(table));
  manager->ForceHide();
  EXPECT_FALSE(manager->IsShownForFurniture(chair));
}

TEST_F(ContextMenus, TheSwitchesAreStored) {
  manager->SwitchContextMenuType(false);
  manager->SwitchStaticContextMenu(false);
  // The default passed here is 1, so a key that was never written would read as 1. Reading 0
  // proves that the switch really reached the store.
  EXPECT_EQ(engine::Settings::GetInt("CirclePointerButtons", 1), 0);
  EXPECT_EQ(engine::Settings::GetInt("StaticContextMenu", 1), 0);
  // The switches also act on the running manager: this showing already uses the list and leaves
  // the fixed panel closed, without a restart.
  manager->ShowContextMenu(B::Delete | B::Settings, nullptr);
  EXPECT_EQ(manager->CurrentContextMenu(), manager->contextMenu.Get());
  EXPECT_FALSE(manager->contextMenuStatic->IsShown());
}

/* THE LIST MENU */

TEST_F(ContextMenus, TheListMenuHasOneButtonPerKeyAndAnAnimationButtonStandsForAnimations) {
  ContextMenu* list = manager->contextMenu.Get();
  SceneObject& animation = engine::ui::CreateUIObject("AnimationButton", &list->GetTransform());
  animation.SetActive(false);
  list->animationButton = &animation;
  // Builds a bare item with just a name, which is all the list needs to choose a button. The items
  // are locals and are passed by address, so they have to outlive both calls to ShowButtons.
  const auto item = [](const char* name) {
    ContextMenuItem i;
    i.Name = name;
    return i;
  };
  ContextMenuItem anim = item("AnimationPanel"), copy = item("CopyButton"), sensors = item("SensorsManagerButton"),
                  view = item("ViewButton");
  // The view item is passed first on purpose, since the list must still put its button last. The
  // animation item gets no button of its own: it switches on the animation button instead.
  list->ShowButtons({&view, &anim, &copy, &sensors});
  EXPECT_TRUE(animation.ActiveSelf());
  EXPECT_EQ(list->FindMenuItem("AnimationPanel"), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No key SensorsManagerButton")) << "slot 17 has no caption";
  // The count is taken after the first showing. If the second call made buttons again instead of
  // finding them by name, the number would grow and each action would appear twice.
  const std::size_t made = list->MenuItems().size();
  list->ShowButtons({&view, &anim, &copy, &sensors});
  EXPECT_EQ(list->MenuItems().size(), made) << "reused by name";
  EXPECT_EQ(ActiveChildren(list->horizontalPanel->GetTransform()).back(), "ViewButton");
}

/* LAYOUTS */

TEST_F(ContextMenus, TheCircleLayoutPutsItsChildrenRoundTheCircle) {
  SceneObject& root = engine::ui::CreateUIObject("Circle", &canvasObject->GetTransform());
  auto* circle = root.AddComponent<engine::ui::CircleLayoutGroup>();
  circle->radius = 50;
  std::vector<engine::ui::RectTransform*> children;
  for (int i = 0; i < 4; ++i)
    children.push_back(engine::ui::RectTransform::Of(engine::ui::CreateUIObject("C" + std::to_string(i), &root.GetTransform())));
  // Called directly, so the positions are there without waiting for a frame.
  circle->SetLayoutHorizontal();
  // Four children share the circle in steps of 90 degrees, starting at the top and going
  // clockwise: top, right, bottom, left, each 50 from the centre.
  const engine::Vector2 expected[] = {{0, 50}, {50, 0}, {0, -50}, {-50, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(children[i]->GetAnchoredPosition().x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(children[i]->GetAnchoredPosition().y, expected[i].y, 1e-3f) << i;
  }
  auto* curve = engine::ui::CreateUIObject("Curve", &canvasObject->GetTransform()).AddComponent<engine::ui::CurvedLayoutGroup>();
  curve->radius = 100;
  curve->spacing = 10;
  // Of three places the one with index 1 is the middle and stands at x 0, while index 0 lies to
  // the left of it. PointOf calculates from the index and the count alone, so no children are
  // needed.
  const engine::Vector2 middle = curve->PointOf(1, 3), side = curve->PointOf(0, 3);
  EXPECT_NEAR(middle.x, 0, 1e-4f);
  EXPECT_LT(side.x, 0);
  EXPECT_LT(side.y, middle.y) << "the row bends down towards its ends";
}

/* THE OBJECTS-TO-SELECT MENU */

class ObjectsMenu : public ContextMenus {
 protected:
  // The base constructor has already built the menus, so the search finds this one. The argument
  // includes inactive objects, as the menu may not be switched on yet.
  ObjectsMenu() { menu = world.FindObjectOfType<ObjectsToSelectMenu>(true); }
  // A room object whose furniture has a catalog record of that name; none without a name.
  RoomObject* Piece(const std::string& name) {
    SceneObject* o = SceneObject::Create("Piece " + name);
    auto* ro = o->AddComponent<RoomObject>();
    if (name.empty()) return ro;
    // Each record is allocated on its own because the controllers keep raw pointers to it. Growing
    // the vector moves the owning pointers but leaves the records where they are.
    records.push_back(std::make_unique<Furniture>(name, Size()));
    auto* fc = o->AddComponent<FurnitureController>();
    fc->furnitureModel = records.back().get();
    ro->furnitureController = fc;
    return ro;
  }
  // Lists the rows in child order, so that the tests can check which row is last. A row without a
  // title is given by its object's name, which is how the group buttons can be recognised.
  std::vector<std::string> ShownRows() const {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < menu->GetTransform().GetChildCount(); ++i) {
      const SceneObject& o = menu->GetTransform().GetChild(i)->GetSceneObject();
      if (!o.ActiveSelf()) continue;
      const auto* row = o.GetComponent<ObjectsToSelectMenuItem>();
      rows.push_back(row && row->title.Exists() ? row->title->GetText() : o.GetName());
    }
    return rows;
  }
  ObjectsToSelectMenu* menu = nullptr;
  std::vector<std::unique_ptr<Furniture>> records;
};

TEST_F(ObjectsMenu, ObjectsWithoutCatalogRecordAreSkippedAndTheCloseRowIsLast) {
  ASSERT_NE(menu, nullptr);
  RoomObject* chosen = nullptr;
  int hidden = 0;
  const ObjectsToSelectMenuBase::Objects objects = {Piece("Стул"), Piece(""), Piece("Стол")};
  menu->SetFurnitures(objects, [&](RoomObject* ro) { chosen = ro; }, [&] { ++hidden; });
  menu->ActivateContextMenu(true);
  menu->Show();
  world.Step(0.02f);
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Стул", "Стол", "Закрыть"}));
  EXPECT_FALSE(menu->items[1]->GetSceneObject().ActiveSelf()) << "the row of the object without record stays hidden";
  // The rows keep the index of their objects: the skipped object in the middle leaves row 1
  // hidden, and row 2 still stands for the third object. Closing the gap would make a click choose
  // the wrong piece.
  menu->items[2]->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(chosen, objects[2].Get());
  menu->ActivateContextMenu(false);
  // The callback was given to SetFurnitures and has not run before this point, so it reports the
  // switching off exactly once and not the showing.
  EXPECT_EQ(hidden, 1) << "switching the menu off reports it";
  EXPECT_FALSE(menu->IsShown());
}

TEST_F(ObjectsMenu, MoreObjectsThanRowsAreCutOff) {
  ObjectsToSelectMenuBase::Objects objects;
  // Three objects more than there are rows. The surplus must be dropped without reaching past the
  // last row, and the close row is still there in addition.
  for (std::size_t i = 0; i < menu->items.size() + 3; ++i) objects.emplace_back(Piece("Шкаф " + std::to_string(i)));
  menu->ActivateContextMenu(true);
  menu->SetFurnitures(objects, {}, {});
  EXPECT_EQ(ShownRows().size(), menu->items.size() + 1) << "every row and the close row";
}

TEST_F(ObjectsMenu, AGroupsRowsRemoveOnlyWhenTheRemovalIsAccepted) {
  RoomObject* a = Piece("Кресло");
  RoomObject* b = Piece("Диван");
  menu->ActivateContextMenu(true);
  menu->SetFurnitures({a, b}, {}, {});
  int ungrouped = 0;
  bool accept = false;
  // The removal callback answers whether the row may go. It captures accept by reference, so
  // changing the variable between two clicks changes the answer without binding again.
  menu->SetGroupCallbacks([&] { ++ungrouped; }, [&](RoomObject*) { return accept; }, {}, {});
  menu->SetActiveUngroupObjectsButton(true);
  world.Step(0.02f);
  ASSERT_TRUE(menu->items[0]->onRemoveItemButton->GetSceneObject().ActiveSelf());
  // The row waits for the callback's answer before it hides, so a refusal leaves the list as it
  // was.
  menu->items[0]->onRemoveItemButton->onClick.Invoke();
  EXPECT_TRUE(menu->items[0]->GetSceneObject().ActiveSelf()) << "a refused remove keeps the row";
  accept = true;
  menu->items[0]->onRemoveItemButton->onClick.Invoke();
  EXPECT_FALSE(menu->items[0]->GetSceneObject().ActiveSelf());
  EXPECT_EQ(ShownRows().back(), "SaveGroupButton") << "the group buttons moved to the end";
  menu->ungroupButton->onClick.Invoke();
  EXPECT_EQ(ungrouped, 1);
}

TEST_F(ObjectsMenu, WithoutWorldPositionTheMenuStaysWhereItIs) {
  menu->ActivateContextMenu(true);
  menu->SetFurnitures({Piece("Стул")}, {}, {});
  menu->Show();
  world.Step(0.02f);
  menu->useWorldPosition = false;
  auto* rect = engine::ui::RectTransform::Of(menu->GetSceneObject());
  const engine::Vector2 before = rect->GetAnchoredPosition();
  // The ring's placement tests need a camera, but here the call is expected to do nothing, so none
  // is created. The position is compared exactly because not even a small move is allowed.
  menu->SetPosition({3, 0, 3});
  EXPECT_EQ(rect->GetAnchoredPosition(), before);
}

/* THE COMPOSITE'S MENU */

TEST_F(ContextMenus, TheCompositeMenuKeepsTheCurrentAndThePreviousComposite) {
  ComplexObjectMenu* kits = ComplexObjectMenu::inst();
  ASSERT_NE(kits, nullptr);
  auto* kit = SceneObject::Create("Kit")->AddComponent<FurnitureController>();
  EXPECT_FALSE(kits->IsComplexObjectActive());
  EXPECT_FALSE(kits->ShowComplexObjectMenu()) << "nothing current";
  kits->SetCurrentComplexObject(kit);
  EXPECT_TRUE(kits->IsComplexObjectActive());
  EXPECT_TRUE(kits->IsShownForObject(kit));
  EXPECT_TRUE(kits->ShowComplexObjectMenu()) << "nothing else is selected";
  // Passing null ends the active composite but doesn't forget it: IsComplexObjectActive turns
  // false, while GetCurrentActiveObject still returns the kit that was current before.
  kits->SetCurrentComplexObject(nullptr);
  EXPECT_FALSE(kits->IsComplexObjectActive());
  EXPECT_EQ(kits->GetCurrentActiveObject(), kit) << "the previous one";
  // The catalog's elements panel reaches this menu through its seam.
  EXPECT_EQ(Provider<IComplexObjectMenu>::Get(), static_cast<IComplexObjectMenu*>(kits));
}

TEST_F(ContextMenus, TheCompositeMenuShowsNothingWhileAWallIsSelected) {
  ComplexObjectMenu* kits = ComplexObjectMenu::inst();
  auto* editor = SceneObject::Create("Editor")->AddComponent<RoomTestGUI>();
  // The menu asks this editor what is selected. It is assigned before the composite is set, so
  // that the wall chosen below is seen by ShowComplexObjectMenu.
  kits->roomController = editor;
  auto* kit = SceneObject::Create("Kit")->AddComponent<FurnitureController>();
  auto* wall = SceneObject::Create("Wall")->AddComponent<FurnitureController>();
  kits->SetCurrentComplexObject(kit);
  editor->SetCurrentWall(wall);
  EXPECT_FALSE(kits->ShowComplexObjectMenu()) << "a wall is selected";
  // Clearing the wall is enough. The composite stayed current all along, so the menu can be shown
  // again without setting it a second time.
  editor->SetCurrentWall(nullptr);
  EXPECT_TRUE(kits->ShowComplexObjectMenu());
}

}  // namespace
