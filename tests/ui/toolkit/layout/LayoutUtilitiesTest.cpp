/*
 * Runs layout helpers in a small live world and checks the sizes, positions and enabled flags they
 * leave on engine UI components. A test builds objects through the fixture, attaches a helper,
 * sets its public fields and steps the world, because much of the work happens during a frame and
 * not when a field is assigned. The number of steps is therefore part of what is checked: some
 * results are due after one frame, others only after a wait. Direct calls such as Recalculate and
 * UpdateLayout are checked beside the per-frame work.
 */
#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/DragItemController.h"
#include "ui/toolkit/layout/AdjustGreedToPanel.h"
#include "ui/toolkit/layout/CustomCanvasScaler.h"
#include "ui/toolkit/layout/IGroupPanel.h"
#include "ui/toolkit/layout/LayoutElementSizeFitter.h"
#include "ui/toolkit/layout/LayoutGroupUtil.h"
#include "ui/toolkit/layout/LayoutUpdater.h"
#include "ui/toolkit/layout/OffsetFromPanel.h"
#include "ui/toolkit/layout/PanelGroups.h"
#include "ui/toolkit/layout/RectTransformSizeFitter.h"
#include "ui/toolkit/layout/ScrollRectUtil.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;

class LayoutUtilities : public ::testing::Test {
 protected:
  // The screen size is set and a frame is run before a test creates anything, so a test that sets
  // no size of its own starts from 1280 by 720. The canvas tests calculate their scales from that.
  LayoutUtilities() {
    drive.SetScreen(1280, 720);
    world.Step(0.02f);
  }
  // Without a parent the object becomes a root. The size delta is what Size reads back here, so
  // tests can write a size and compare it directly.
  RectTransform& Rect(const char* name, Vector2 size, RectTransform* parent = nullptr) {
    SceneObject& o = engine::ui::CreateUIObject(name, parent ? &parent->GetTransform() : nullptr);
    RectTransform& r = engine::ui::EnsureRectTransform(o);
    r.SetSizeDelta(size);
    return r;
  }
  static Vector2 Size(const RectTransform& r) { return {r.GetRect().width, r.GetRect().height}; }

  engine::World world;
  engine::InputDriver drive;
};

TEST_F(LayoutUtilities, CanvasScaleFollowsTheScreenOnPhonesOnly) {
  // By width the scale is screen width / 1920: 2400 gives 1.25 and 1280 gives 0.6667. By ratio the
  // expected values are the screen's aspect divided by 16:9: 2400 x 1080 gives 2.2222 / 1.7778 =
  // 1.25, 1280 x 720 gives exactly 1, and 1080 x 2400 gives 0.45 / 1.7778 = 0.2531. The small
  // screen is the case that tells the two rules apart.
  struct Case {
    const char* name;
    bool mobile;
    ScalerType type;
    int width, height;
    float scale;
  } cases[] = {
      {"phone off leaves the scale", false, ScalerType::Width, 2400, 1080, 1},
      {"wide screen by width", true, ScalerType::Width, 2400, 1080, 1.25f},
      {"wide screen by ratio", true, ScalerType::Ratio, 2400, 1080, 1.25f},
      {"small screen by width", true, ScalerType::Width, 1280, 720, 0.6667f},
      {"small screen by ratio", true, ScalerType::Ratio, 1280, 720, 1},
      {"portrait by ratio", true, ScalerType::Ratio, 1080, 2400, 0.2531f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The screen must have its size before the step below, in which the scaler reads it.
    drive.SetScreen(c.width, c.height);
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
    auto* custom = root->AddComponent<CustomCanvasScaler>();
    custom->mobile = c.mobile;
    custom->scalerType = c.type;
    world.Step(0.02f);
    EXPECT_NEAR(scaler->GetScaleFactor(), c.scale, 1e-3);
    // With mobile off the component switches itself off during the step and leaves the factor at
    // 1.
    EXPECT_EQ(custom->IsEnabled(), c.mobile);
    if (c.mobile) {
      EXPECT_FLOAT_EQ(scaler->GetReferencePixelsPerUnit(), 105);
    }
  }
}

TEST_F(LayoutUtilities, CanvasScaleIsRecomputedOnlyWhenTheScreenChanges) {
  SceneObject* root = SceneObject::Create("Canvas");
  root->AddComponent<engine::ui::Canvas>();
  auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
  // The scaler type keeps its default here, and the 0.6667 expected below is the width rule; the
  // ratio rule would give 1 on this screen.
  root->AddComponent<CustomCanvasScaler>()->mobile = true;
  world.Step(0.02f);
  EXPECT_NEAR(scaler->GetScaleFactor(), 1280.0f / 1920, 1e-4);
  scaler->SetScaleFactor(3);  // someone else's value survives while the screen stays
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(scaler->GetScaleFactor(), 3);
  drive.SetScreen(2400, 1080);
  world.Step(0.02f);
  EXPECT_NEAR(scaler->GetScaleFactor(), 1.25f, 1e-4);
}

TEST_F(LayoutUtilities, RectFitterSumsActiveContentsAndWritesOnlyOnChange) {
  RectTransform& target = Rect("target", {1, 1});
  RectTransform& a = Rect("a", {200, 50});
  RectTransform& b = Rect("b", {200, 50});
  auto* fitter = target.GetSceneObject().AddComponent<RectTransformSizeFitter>();
  fitter->targetRect = &target;
  fitter->offset = {10, 10};
  fitter->contents = {&a, &b};
  b.GetSceneObject().SetActive(false);
  world.Step(0.02f);
  EXPECT_EQ(Size(target), Vector2(200, 50));  // the offset counts only between contents
  b.GetSceneObject().SetActive(true);
  world.Step(0.02f);
  // Both axes are summed, with the offset added once between the two contents: 200 + 10 + 200 =
  // 410 wide and 50 + 10 + 50 = 110 high.
  EXPECT_EQ(Size(target), Vector2(410, 110));

  target.SetSizeDelta({5, 5});  // nothing changed in the contents: the fitter does not write
  world.Step(0.02f);
  EXPECT_EQ(Size(target), Vector2(5, 5));
  // A changed content size makes the fitter write again, which also replaces the 5 x 5 set from
  // outside: 100 + 10 + 200 = 310.
  a.SetSizeDelta({100, 50});
  world.Step(0.02f);
  EXPECT_EQ(Size(target), Vector2(310, 110));
}

TEST_F(LayoutUtilities, RectFitterConstraintsTextAndSpritelessImage) {
  RectTransform& target = Rect("target", {300, 40});
  RectTransform& a = Rect("a", {200, 50});
  RectTransform& b = Rect("b", {100, 70});
  auto* fitter = target.GetSceneObject().AddComponent<RectTransformSizeFitter>();
  fitter->targetRect = &target;
  fitter->contents = {&a, &b};
  fitter->constrainX = true;
  world.Step(0.02f);
  // The constrained axis keeps the target's own width of 300, while the height is still summed: 50
  // + 70 = 120, with no offset set.
  EXPECT_EQ(Size(target), Vector2(300, 120));

  // An image without a sprite suspends the fitter.
  auto* image = target.GetSceneObject().AddComponent<engine::ui::Image>();
  fitter->targetImage = image;
  fitter->constrainX = false;
  world.Step(0.02f);
  EXPECT_EQ(Size(target), Vector2(300, 120));
  image->SetSprite(engine::ui::Sprite::Create({}, {4, 4}, engine::Rect(0, 0, 4, 4)));
  world.Step(0.02f);
  EXPECT_EQ(Size(target), Vector2(300, 120));  // the last total was taken, so no change

  RectTransform& label = Rect("label", {80, 20});
  // Once a text is set, its rect alone decides the size and the two contents no longer count. The
  // offset is then added around the one text: 80 + 6 = 86 and 20 + 4 = 24. This write also shows
  // that the image, now with a sprite, no longer holds the fitter back.
  fitter->textContent = label.GetSceneObject().AddComponent<engine::ui::Text>();
  fitter->offset = {6, 4};
  world.Step(0.02f);
  EXPECT_EQ(Size(target), Vector2(86, 24));
}

TEST_F(LayoutUtilities, LayoutElementFitterRecalculatesFromPreferredHeights) {
  RectTransform& holder = Rect("holder", {100, 10});
  auto* element = holder.GetSceneObject().AddComponent<engine::ui::LayoutElement>();
  RectTransform& content = Rect("content", {100, 40});
  content.GetSceneObject().AddComponent<engine::ui::LayoutElement>()->preferredHeight = 40;
  auto* fitter = holder.GetSceneObject().AddComponent<LayoutElementSizeFitter>();
  fitter->contents = {&content};
  fitter->offset = 8;
  fitter->layoutElement = element;
  // The direct call needs no frame and adds the offset even for a single content: 40 + 8 = 48. It
  // writes the minimum and the preferred height alike.
  fitter->Recalculate();
  EXPECT_FLOAT_EQ(element->minHeight, 48);
  EXPECT_FLOAT_EQ(element->preferredHeight, 48);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(element->minHeight, 40);  // one content: no offset in the per-frame rule

  RectTransform& hidden = Rect("hidden", {100, 30});
  hidden.GetSceneObject().AddComponent<engine::ui::LayoutElement>()->preferredHeight = 30;
  hidden.GetSceneObject().SetActive(false);
  fitter->contents.push_back(&hidden);
  // The capture has to exist before the call below, whose messages it collects.
  testing_support::LogCapture log;
  fitter->RecalculateIncludeInactive();
  // The inactive content counts too, and the offset is added once for the whole list: 40 + 30 + 8
  // = 78. The call also logs each content's name with its height.
  EXPECT_FLOAT_EQ(element->minHeight, 78);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "content 40"));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "hidden 30"));
}

TEST_F(LayoutUtilities, ACopiedLayoutElementFitterMeasuresTheCopysContentsAndSizesTheCopy) {
  RectTransform& holder = Rect("holder", {100, 10});
  auto* element = holder.GetSceneObject().AddComponent<engine::ui::LayoutElement>();
  // The content is a child of the holder, so instantiating the holder copies it as well and the
  // copied fitter has a content of its own to refer to.
  SceneObject& contentObject = engine::ui::CreateUIObject("content", &holder.GetTransform());
  engine::ui::RectTransform::Of(contentObject)->SetSizeDelta({100, 40});
  auto* fitter = holder.GetSceneObject().AddComponent<LayoutElementSizeFitter>();
  fitter->contents = {engine::ui::RectTransform::Of(contentObject)};
  fitter->layoutElement = element;
  SceneObject* copy = SceneObject::Instantiate(holder.GetSceneObject(), nullptr);
  auto* copied = copy->GetComponent<LayoutElementSizeFitter>();
  ASSERT_EQ(copied->contents.size(), 1u);
  // References inside the copied tree must lead to the copy's own objects. If they still led to
  // the source, resizing the copy would change the wrong layout element.
  EXPECT_EQ(copied->layoutElement.Get(), copy->GetComponent<engine::ui::LayoutElement>());
  EXPECT_EQ(&copied->contents[0]->GetSceneObject(), &copy->GetTransform().Find("content")->GetSceneObject());
  // This content has no layout element, so the per-frame rule takes its rect height. Only the
  // copy's content grows to 70; the source's stays at 40.
  engine::ui::RectTransform::Of(copy->GetTransform().Find("content")->GetSceneObject())->SetSizeDelta({100, 70});
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(copy->GetComponent<engine::ui::LayoutElement>()->minHeight, 70);
  EXPECT_FLOAT_EQ(element->minHeight, 40) << "the original keeps its own";
}

TEST_F(LayoutUtilities, LayoutUpdaterRestartsTheFitterThenScrollsToZero) {
  RectTransform& list = Rect("list", {100, 100});
  auto* fitter = list.GetSceneObject().AddComponent<engine::ui::ContentSizeFitter>();
  auto* updater = list.GetSceneObject().AddComponent<LayoutUpdater>();
  SceneObject& barObject = engine::ui::CreateUIObject("bar", nullptr);
  auto* bar = barObject.AddComponent<engine::ui::Scrollbar>();
  bar->SetValue(0.7f);
  updater->scrollbar = bar;
  updater->UpdateLayout();
  EXPECT_TRUE(fitter->IsEnabled());
  world.Step(0.02f);  // rebuilt and switched off, on again at the end of the frame
  EXPECT_TRUE(fitter->IsEnabled());
  EXPECT_FLOAT_EQ(bar->GetValue(), 0.7f);
  // The scrollbar is reset two frames after the one with the rebuild. The value is checked after
  // each step, so a reset that comes too early fails as well as one that never comes.
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(bar->GetValue(), 0.7f);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(bar->GetValue(), 0);

  // Without a content size fitter the task ends after the rebuild.
  RectTransform& plain = Rect("plain", {100, 100});
  auto* other = plain.GetSceneObject().AddComponent<LayoutUpdater>();
  bar->SetValue(0.5f);
  other->scrollbar = bar;
  other->UpdateLayout();
  // Four frames are one more than the reset above needed, so an unchanged 0.5 means that no reset
  // is coming.
  world.StepFrames(4, 0.02f);
  EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
}

TEST_F(LayoutUtilities, LayoutGroupRunsForItsDelayThenSwitchesOff) {
  RectTransform& row = Rect("row", {100, 100});
  auto* group = row.GetSceneObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  // The group starts switched off to show that the helper itself switches it on in its first
  // frame.
  group->SetEnabled(false);
  auto* util = row.GetSceneObject().AddComponent<LayoutGroupUtil>();
  world.Step(0.02f);
  EXPECT_TRUE(group->IsEnabled());
  // With the first step this makes 91 frames, about 1.82 s, and the group must still run. The 15
  // frames after that bring it to about 2.12 s, by which time it must be off. The delay is thus
  // pinned between the two, with room for frame rounding.
  for (int i = 0; i < 90; ++i) world.Step(0.02f);
  EXPECT_TRUE(group->IsEnabled());
  for (int i = 0; i < 15; ++i) world.Step(0.02f);
  EXPECT_FALSE(group->IsEnabled());
  // A direct call switches the group on at once, without waiting for a frame.
  util->UpdateLayout();
  EXPECT_TRUE(group->IsEnabled());
}

TEST_F(LayoutUtilities, ElementMovesBesideAShownPanelAndBack) {
  RectTransform& panel = Rect("panel", {250, 500});
  RectTransform& element = Rect("element", {40, 40});
  element.SetAnchoredPosition({10, 20});
  auto* offset = element.GetSceneObject().AddComponent<OffsetFromPanel>();
  offset->panelToOffset = &panel;
  // The panel is hidden for the first frame, so the element keeps its place at (10, 20), the
  // position it must return to later.
  panel.GetSceneObject().SetActive(false);
  world.Step(0.02f);
  EXPECT_EQ(element.GetAnchoredPosition(), Vector2(10, 20));
  panel.GetSceneObject().SetActive(true);
  world.Step(0.02f);
  // Only x moves, to a point beyond the panel's width of 250; y stays at 20.
  EXPECT_EQ(element.GetAnchoredPosition(), Vector2(264, 20));
  panel.GetSceneObject().SetActive(false);
  world.Step(0.02f);
  EXPECT_EQ(element.GetAnchoredPosition(), Vector2(10, 20));

  // With a default panel the element rests beside that one.
  RectTransform& rail = Rect("rail", {60, 500});
  rail.SetAnchoredPosition({30, 0});
  offset->defaultPanelToOffset = &rail;
  offset->defaultOffset = {2, 1};
  // The panel is shown for a frame and then hidden for a frame, because the element is moved when
  // the panel's state changes.
  panel.GetSceneObject().SetActive(true);
  world.Step(0.02f);
  panel.GetSceneObject().SetActive(false);
  world.Step(0.02f);
  // The rest position is the rail's x plus its width plus the offset, 30 + 60 + 2 = 92, and the
  // element's own y plus the offset, 20 + 1 = 21.
  EXPECT_EQ(element.GetAnchoredPosition(), Vector2(92, 21));
  element.SetAnchoredPosition({0, 0});
  // The call takes the element's current position as the new default, replacing the one remembered
  // from the first frame.
  offset->UpdateOffset();
  EXPECT_EQ(offset->defaultAnchoredPosition, Vector2(0, 0));
}

TEST_F(LayoutUtilities, TwoColumnGridCellsFromThePanelWidth) {
  RectTransform& panel = Rect("panel", {301.7f, 400});
  RectTransform& gridRect = Rect("grid", {100, 100});
  auto* grid = gridRect.GetSceneObject().AddComponent<engine::ui::GridLayoutGroup>();
  auto* adjust = gridRect.GetSceneObject().AddComponent<AdjustGreedToPanel>();
  adjust->panel = &panel;
  adjust->grid = grid;
  world.Step(0.02f);  // start: the adjustment waits a frame
  EXPECT_EQ(grid->cellSize, Vector2(100, 100));
  world.Step(0.02f);
  // The cells are square and whole-numbered although the panel's width is not. Two of them and the
  // gap take 140 + 10 + 140 = 290 of the 301.7.
  EXPECT_EQ(grid->cellSize, Vector2(140, 140));
  EXPECT_EQ(grid->spacing, Vector2(10, 10));
}

// Keeps every SetActive call in order, so a test sees repeated or needless calls as well as the
// last state.
class CountingPanel : public engine::Component, public IGroupPanel {
 public:
  void SetActive(bool active) override { states.push_back(active); }
  std::vector<bool> states;
};

TEST_F(LayoutUtilities, PanelGroupsShowOneGroupOfTheCurrentPattern) {
  SceneObject* host = SceneObject::Create("groups");
  auto* groups = host->AddComponent<PanelGroups>();
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  auto* extra = host->AddComponent<CountingPanel>();
  // Object b is in a group of both patterns, while the extra panel belongs only to the walls of
  // "plan". Group names need to be unique only within their pattern: "walls" occurs in both.
  groups->panels = {{"plan", {{"walls", {a}, {extra}}, {"doors", {b}, {}}}}, {"room", {{"walls", {b}, {}}}}};

  groups->SetActivePanelObjects("walls");  // no current pattern yet
  EXPECT_EQ(groups->currentObjects(), nullptr);
  groups->SetCurrentPattern("plan");
  groups->SetActivePanelObjects("walls");
  EXPECT_TRUE(a->ActiveSelf());
  // A single entry also shows that choosing the pattern did not itself call the panel.
  EXPECT_EQ(extra->states, std::vector<bool>{true});
  // The index follows the order of the groups in the current pattern, so 1 is "doors". The group
  // shown before is switched off, its objects and its panels alike.
  groups->SetActivePanelObjects(1);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_EQ(extra->states, (std::vector<bool>{true, false}));
  // An index past the end and an unknown name are both ignored, and the current group stays.
  groups->SetActivePanelObjects(5);
  groups->SetActivePanelObjects("missing");
  EXPECT_EQ(groups->currentObjects()->name, "doors");
  // An unknown pattern name, unlike an unknown group name, clears the current choice. Showing a
  // group by index then does nothing, so b stays active.
  groups->SetCurrentPattern("nothing");
  EXPECT_EQ(groups->currentPanel(), nullptr);
  groups->SetActivePanelObjects(0);
  EXPECT_TRUE(b->ActiveSelf());
}

TEST_F(LayoutUtilities, ScrollAreaFreezesWhileSomethingIsDragged) {
  RectTransform& view = Rect("view", {100, 100});
  auto* scroll = view.GetSceneObject().AddComponent<engine::ui::ScrollRect>();
  view.GetSceneObject().AddComponent<ScrollRectUtil>();
  world.Step(0.02f);
  EXPECT_TRUE(scroll->IsEnabled());
  DragItemController::isDragging = true;
  world.Step(0.02f);
  EXPECT_FALSE(scroll->IsEnabled());
  // The flag is static and would carry over into later tests if it stayed set. Lowering it also
  // shows that the scroll area comes back by itself in the next frame.
  DragItemController::isDragging = false;
  world.Step(0.02f);
  EXPECT_TRUE(scroll->IsEnabled());
}

}  // namespace
