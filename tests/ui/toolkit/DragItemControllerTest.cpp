// The drag protocol of catalog cards: a press makes a card current, only a horizontal move past
// 32.5 px drags it, the release over the scene (or a wall label) drops it, every end is reported,
// Escape calls it off, and the scene editor's ResetItem lets the drag run on without an item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/DragItemController.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector2;
using engine::Vector3;

// The payload of a drag; its id is what shows up in the noted events, as in "dragging 7".
struct Record {
  int id = 7;
};

// A minimal card that stores the position it is given and hands out its own record as the dragged
// data. It counts OnSelectItem calls, which is how a test sees that the card handled the drop
// itself.
class Card : public IDragItem {
 public:
  Record record;
  Vector2 position;
  int selected = 0;
  Vector2 DragingPosition() const override { return position; }
  void DragingPosition(Vector2 p) override { position = p; }
  void OnSelectItem() override { ++selected; }
  DraggedItem GetItemData() const override { return DraggedItem::Of(&record); }
};

class DragProtocol : public ::testing::Test {
 protected:
  DragProtocol() {
    drive.SetScreen(1000, 600);
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<engine::ui::Canvas>();
    // The catalog panel covers x 0 to 300 at full height, so a press at (150, 300) starts on it.
    // The label covers x 600 to 700 and y 500 to 560.
    Panel(canvas, "CatalogPanel", {0, 0}, {300, 600});
    Panel(canvas, "WallUI length", {600, 500}, {700, 560});
    world.Step(1.0f / 60);
    // These statics outlive a fixture, so they are cleared here and again in the destructor;
    // otherwise CurrentItem could point at a card destroyed with an earlier test.
    DragItemController::isDragging = false;
    DragItemController::CurrentItem = nullptr;
    DragItemController::CurrentController = nullptr;
    // Both listeners write to one list, so the tests can check the order of reports as well as
    // their number.
    controller.onCurrentItemDragging.Add([this](const DraggedItem& i) { Note("dragging", i); });
    controller.onCurrentItemCanceld.Add([this](const DraggedItem& i) { Note("cancelled", i); });
  }
  ~DragProtocol() override {
    DragItemController::isDragging = false;
    DragItemController::CurrentItem = nullptr;
    DragItemController::CurrentController = nullptr;
  }
  static void Panel(engine::SceneObject& canvas, const char* name, Vector2 min, Vector2 max) {
    engine::SceneObject& o = engine::ui::CreateUIObject(name, &canvas.GetTransform());
    auto* rect = engine::ui::RectTransform::Of(o);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition(min);
    // Since anchors and pivot are zero, the size is simply the distance between the two corners.
    rect->SetSizeDelta(max - min);
    o.AddComponent<engine::ui::Image>();
  }
  void Note(const char* what, const DraggedItem& item) {
    // The item may hold no record, as after ResetItem; it is then noted as "none".
    const Record* r = item.As<Record>();
    events.push_back(std::string(what) + (r ? " " + std::to_string(r->id) : " none"));
  }
  // One frame with the pointer at `p`.
  void Frame(Vector2 p, bool released = false) {
    // The world steps between the move and the controller's step, so the engine's input and the
    // position passed to the controller agree.
    drive.MoveMouse(p);
    world.Step(1.0f / 60);
    controller.Step(Vector3(p.x, p.y, 0), released);
  }
  // Makes the card current and gives the press position, from which the drag distance is measured.
  // It does not step the controller.
  void Press(Vector2 p) {
    drive.MoveMouse(p);
    world.Step(1.0f / 60);
    controller.SetCurrentItem(&card, Vector3(p.x, p.y, 0));
  }
  int Count(const std::string& what) const {
    int n = 0;
    // Searching backwards from index 0 can match only at the start, so this is a prefix test:
    // "dragging" counts both "dragging 7" and "dragging none".
    for (const auto& e : events) n += e.rfind(what, 0) == 0;
    return n;
  }

  engine::World world;
  engine::InputDriver drive;
  DragItemController controller;
  Card card;
  std::vector<std::string> events;
};

TEST_F(DragProtocol, GesturesThatAreNoDragEndWithOneCancelAndNoDrop) {
  struct Case {
    const char* name;
    // The second path ends 10 px to the side of the press, under the 32.5 px limit, so its 200 px
    // of vertical travel never makes it a drag.
    std::vector<Vector2> path;  // after the press at (150, 300); the last point is the release
  };
  const std::vector<Case> cases = {
      {"a tap", {{150, 300}}},
      {"a vertical swipe of 200 px with 10 px sideways", {{152, 250}, {156, 180}, {160, 100}}},
  };
  for (const Case& c : cases) {
    events.clear();
    int drops = 0;
    engine::Subscription dropped = controller.onCurrentItemSetToScene.Subscribe([&](const DraggedItem&) { ++drops; });
    Press({150, 300});
    for (std::size_t i = 0; i < c.path.size(); ++i) Frame(c.path[i], i + 1 == c.path.size());
    EXPECT_EQ(Count("dragging"), 0) << c.name;
    EXPECT_EQ(events, std::vector<std::string>{"cancelled 7"}) << c.name;
    EXPECT_EQ(drops, 0) << c.name;
    EXPECT_FALSE(DragItemController::isDragging) << c.name;
    // The card is forgotten only in the frame after the end, so one more frame without a release
    // is needed before this check.
    Frame(c.path.back());
    EXPECT_EQ(DragItemController::CurrentItem, nullptr) << c.name;
  }
}

TEST_F(DragProtocol, TheThresholdIsHorizontalAndCountsBothWays) {
  Press({150, 300});
  Frame({182, 300});  // 32 px: still the list's gesture
  EXPECT_FALSE(DragItemController::isDragging);
  Frame({183, 300});  // 33 px
  EXPECT_TRUE(DragItemController::isDragging);
  EXPECT_EQ(card.position.x, 183);
  // The distance is taken from the press and not from the last frame: at 160 it is 10 px again,
  // the drag flag drops, and the frame at 183 stays the only one reported.
  Frame({160, 300});  // back within it
  EXPECT_FALSE(DragItemController::isDragging);
  EXPECT_EQ(Count("dragging"), 1);
}

TEST_F(DragProtocol, AReleaseOverTheSceneDropsThenEndsAndForgetsTheCardAFrameLater) {
  engine::Subscription dropped =
      controller.onCurrentItemSetToScene.Subscribe([this](const DraggedItem& i) { Note("dropped", i); });
  Press({150, 300});
  Frame({250, 300});
  Frame({500, 300});
  Frame({520, 300}, true);
  // The release frame reports a drag move first, then the drop, then the end. The "cancelled"
  // report also follows a successful drop, so a listener must not read it as a failure.
  EXPECT_EQ(events, (std::vector<std::string>{"dragging 7", "dragging 7", "dragging 7", "dropped 7", "cancelled 7"}));
  // The controller's own item is cleared at once, while the static flag and item stay for one more
  // frame.
  EXPECT_EQ(controller.currentFurnitureItem, nullptr);
  EXPECT_TRUE(DragItemController::isDragging) << "until the next frame";
  EXPECT_EQ(DragItemController::CurrentItem, &card);
  Frame({520, 300});
  EXPECT_FALSE(DragItemController::isDragging);
  EXPECT_EQ(DragItemController::CurrentItem, nullptr);
  EXPECT_EQ(card.selected, 0) << "the listener took the drop";
}

TEST_F(DragProtocol, WhereTheReleaseHappensDecidesTheDrop) {
  struct Case {
    const char* name;
    Vector2 release;
    bool listener;
    int drops, selected;
  };
  // All three releases lie more than 32.5 px to the side of the press, so each one ends a real
  // drag: (100, 300) is 50 px to the left but still on the catalog panel. Only the place and the
  // listener decide the outcome.
  const std::vector<Case> cases = {
      {"over the catalog panel", {100, 300}, true, 0, 0},
      {"over a wall's label", {650, 530}, true, 1, 0},
      {"over the scene with nobody listening", {800, 200}, false, 0, 1},
  };
  for (const Case& c : cases) {
    events.clear();
    card.selected = 0;
    int drops = 0;
    // Declared inside the loop so that each case starts without a listener; the last one needs
    // that for the card to select itself.
    engine::Subscription dropped;
    if (c.listener) dropped = controller.onCurrentItemSetToScene.Subscribe([&](const DraggedItem&) { ++drops; });
    Press({150, 300});
    Frame({250, 300});
    Frame(c.release, true);
    EXPECT_EQ(drops, c.drops) << c.name;
    EXPECT_EQ(card.selected, c.selected) << c.name;
    EXPECT_EQ(Count("cancelled"), 1) << c.name;
    // Lets the controller clear the static flag and item before the next case presses again.
    Frame(c.release);
  }
}

TEST_F(DragProtocol, AfterResetItemTheDragRunsOnWithoutAnItemUntilTheRelease) {
  Press({150, 300});
  Frame({400, 300});
  // Only the item goes; the drag itself continues, so later reports, including the final one,
  // carry no record.
  DragItemController::ResetItem();  // the editor made the object; it follows the pointer now
  Frame({450, 300});
  Frame({460, 300}, true);
  EXPECT_EQ(events, (std::vector<std::string>{"dragging 7", "dragging none", "dragging none", "cancelled none"}));
  EXPECT_EQ(card.selected, 1) << "nobody listens to drops here, so the card placed itself";
}

TEST_F(DragProtocol, TheDirectDriveOfCardsThatFollowThePointerThemselves) {
  int drops = 0;
  engine::Subscription dropped = controller.onCurrentItemSetToScene.Subscribe([&](const DraggedItem&) { ++drops; });
  // The dragged item is made from this object's address, so the object has to live until the drag
  // has ended.
  Record element{9};
  controller.BeginDrag(DraggedItem::Of(&element));
  EXPECT_TRUE(DragItemController::isDragging);
  controller.Drag();
  // Ending the drag this way reports the drop but no "cancelled", and the flag is down as soon as
  // the call returns, not a frame later as with a release through Step.
  controller.EndDrag(false);
  EXPECT_EQ(events, std::vector<std::string>{"dragging 9"});
  EXPECT_EQ(drops, 1);
  EXPECT_FALSE(DragItemController::isDragging);
}

}  // namespace

// The fixture is still found from out here, because names in an unnamed namespace are visible in
// the scope around it.
TEST_F(DragProtocol, EscapeCallsTheDragOffWithNoDropAndTheReleaseAfterItDoesNothing) {
  int drops = 0;
  engine::Subscription dropped = controller.onCurrentItemSetToScene.Subscribe([&](const DraggedItem&) { ++drops; });
  Press({150, 300});
  Frame({400, 300});
  ASSERT_TRUE(DragItemController::isDragging);
  drive.MoveMouse({500, 300});
  world.Step(1.0f / 60);
  // The third argument stands for Escape. Frame does not pass it on, so its steps are written out
  // here.
  controller.Step(Vector3(500, 300, 0), false, true);
  // The move to 500 in the Escape frame is not reported: the cancel takes the place of the drag
  // report.
  EXPECT_EQ(events, (std::vector<std::string>{"dragging 7", "cancelled 7"}));
  EXPECT_EQ(controller.currentFurnitureItem, nullptr);
  // The item is already gone, so this release must cause neither a drop nor a second cancel.
  Frame({520, 300}, true);
  EXPECT_EQ(drops, 0);
  EXPECT_EQ(card.selected, 0);
  EXPECT_EQ(Count("cancelled"), 1);
  EXPECT_FALSE(DragItemController::isDragging);
}
