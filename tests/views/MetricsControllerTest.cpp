// The metrics display: full redraws over the plan's objects and wall sides, repeated sizes shown
// once, the permanent object sizes, the stored size type and the wall switches.
#include <gtest/gtest.h>

#include "tests/views/MeasuredPlanFixture.h"

namespace measured_plan {
namespace {

using engine::LogType;

// One priced object is enough to take the persistent sizes away from a free one: with b priced, a
// gives false and b true. With both free the static flag is false and both give true. The heights
// (0.9 and 0.8) and lengths (0.5 and 0.4) differ, so the rule that shows equal sizes once does not
// come into play.
TEST_F(MeasuredPlan, ShowingAllMetricsGivesSizeLinesToEstimateItemsOnlyWhenThereAreAny) {
  struct Case {
    const char* name;
    bool secondPriced;
    bool firstShown, secondShown;
  } cases[] = {{"one priced", true, false, true}, {"none priced", false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomObject* a = Cabinet("a", {2, 0, 2}, {0.6f, 0.9f, 0.5f}, &free);
    RoomObject* b = Cabinet("b", {4, 0, 2}, {0.6f, 0.8f, 0.4f}, c.secondPriced ? &priced : &free);
    controller->ShowAllMetrics(true, true, true);
    EXPECT_TRUE(controller->allMetricsShowen);
    EXPECT_EQ(MetricsController::HaveEstimatedMetrcis, c.secondPriced);
    EXPECT_EQ(a->ShowMetricsPersistent(), c.firstShown);
    EXPECT_EQ(b->ShowMetricsPersistent(), c.secondShown);
    EXPECT_TRUE(Shown(Lines(b)->widthMeter));
    controller->ShowAllMetrics(false, false, true);
    EXPECT_FALSE(Shown(Lines(b)->widthMeter));
    // Both objects go at once, before the next row builds its own pair. A priced b left over from
    // the first row would keep HaveEstimatedMetrcis true and break the second row.
    engine::Object::DestroyImmediate(&a->GetSceneObject());
    engine::Object::DestroyImmediate(&b->GetSceneObject());
  }
}

// Height and length are judged separately. The heights are 0.9, 0.9, 0.9, so the first object
// alone keeps that line; the lengths are 0.5, 0.5, 0.45, so the first and the third keep theirs.
TEST_F(MeasuredPlan, EqualHeightsAndLengthsAreMeasuredOnceInSceneOrder) {
  RoomObject* first = Cabinet("first", {2, 0, 2}, {0.6f, 0.9f, 0.5f}, &free);
  RoomObject* second = Cabinet("second", {3, 0, 2}, {0.6f, 0.9f, 0.5f}, &free);
  RoomObject* third = Cabinet("third", {4, 0, 2}, {0.6f, 0.9f, 0.45f}, &free);
  controller->ShowAllMetrics(true, true, true);
  EXPECT_TRUE(Shown(Lines(first)->heightMeter));
  EXPECT_TRUE(Shown(Lines(first)->lengthMeter));
  EXPECT_FALSE(Shown(Lines(second)->heightMeter));
  EXPECT_FALSE(Shown(Lines(second)->lengthMeter));
  EXPECT_TRUE(Shown(Lines(second)->widthMeter));  // widths are never compared
  EXPECT_FALSE(Shown(Lines(third)->heightMeter));
  EXPECT_TRUE(Shown(Lines(third)->lengthMeter));  // 0.45 is not 0.5
}

TEST_F(MeasuredPlan, AnObjectWithoutAFurnitureComponentIsLoggedAndSkipped) {
  // The object to be skipped is created first, so the check on piece proves that the pass carries
  // on after the error.
  RoomObject* bare = Cabinet("Голый", {2, 0, 2}, {0.6f, 0.9f, 0.5f}, nullptr);
  RoomObject* piece = Cabinet("piece", {4, 0, 2}, {0.6f, 0.9f, 0.5f}, &free);
  controller->ShowAllMetrics(true, true, true);
  EXPECT_TRUE(log.Has(LogType::Error, "no controller on Голый"));
  EXPECT_FALSE(bare->ShowMetricsPersistent());
  EXPECT_TRUE(piece->ShowMetricsPersistent());
}

TEST_F(MeasuredPlan, PermanentSizesKeepTheLinesOfEstimateItemsWhenAllAreHidden) {
  RoomObject* plain = Cabinet("plain", {2, 0, 2}, {0.6f, 0.9f, 0.5f}, &free);
  RoomObject* item = Cabinet("item", {4, 0, 2}, {0.6f, 0.7f, 0.4f}, &priced);
  controller->SetActiveObjectsMetricsPermanent(true);
  EXPECT_TRUE(controller->ShowObjectsMetricsPermanent());
  EXPECT_TRUE(item->ShowMetricsPersistent());
  EXPECT_FALSE(plain->ShowMetricsPersistent());
  // The permanent switch outranks this hide for the priced item: both its persistent state and its
  // width line stay on.
  controller->ShowAllMetrics(false, false, true);
  EXPECT_TRUE(item->ShowMetricsPersistent());
  EXPECT_TRUE(Shown(Lines(item)->widthMeter));

  // A new estimate item shows its sizes at once; a plain one does not.
  RoomObject* added = Cabinet("added", {6, 0, 2}, {0.6f, 0.7f, 0.4f}, &priced);
  RoomObject* addedPlain = Cabinet("addedPlain", {8, 0, 2}, {0.6f, 0.7f, 0.4f}, &free);
  controller->OnNewObjectCreated(&added->GetSceneObject());
  controller->OnNewObjectCreated(&addedPlain->GetSceneObject());
  // A null object must be accepted without a crash; nothing else is expected of the call.
  controller->OnNewObjectCreated(nullptr);
  EXPECT_TRUE(added->ShowMetricsPersistent());
  EXPECT_FALSE(addedPlain->ShowMetricsPersistent());
}

TEST_F(MeasuredPlan, TheStoredSizeTypeIsAppliedAfterEveryShowAndRefreshOnlyActsWhenShown) {
  RoomObject* ro = Cabinet("ro", {2, 0, 2}, {0.6f, 0.9f, 0.5f}, &free);
  int raised = 0;
  bool last = false;
  controller->onAllMetricsShowen.Add([&](bool shown) { ++raised, last = shown; });
  engine::Settings::SetInt(MetricsController::kBoundsMetricsTypeKey, 1);  // width only
  controller->ShowAllMetrics(true, true, true);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(last);
  EXPECT_FALSE(BoundsMetrics::s_bEnableHeight);
  EXPECT_TRUE(BoundsMetrics::s_bEnableWidth);
  EXPECT_TRUE(Shown(Lines(ro)->heightMeter));  // the type shows at the next redraw
  // The show above drew its lines before the stored type reached the static flags, which is why
  // the height line was still up. This redraw works with the new flags and takes it down.
  controller->RefreshMetrics();
  EXPECT_EQ(raised, 1);  // no event
  EXPECT_FALSE(Shown(Lines(ro)->heightMeter));
  EXPECT_TRUE(Shown(Lines(ro)->widthMeter));

  // Hidden: a refresh does nothing; an absent setting keeps the choice.
  controller->SetActiveWallsAndObjectsMetrics(false);
  EXPECT_FALSE(controller->allMetricsShowen);
  BoundsMetrics::EnableAll();
  // Had this refresh applied the stored type 1 while hidden, height would be off again, and the
  // show below, with the key deleted, would leave it off. The last check therefore covers both
  // calls.
  controller->RefreshMetrics();
  EXPECT_FALSE(ro->ShowMetricsPersistent());
  engine::Settings::DeleteKey(MetricsController::kBoundsMetricsTypeKey);
  controller->ShowAllMetrics(true, true, true);
  EXPECT_TRUE(BoundsMetrics::s_bEnableHeight);
}

TEST_F(MeasuredPlan, ComplexObjectsGetTheirBoundsAndTheSwitchButObjectSwitchesSkipThem) {
  ComplexObject* kit = area->CreateNewComplexObject(0);
  kit->furnitureController->furnitureModel = &free;
  controller->ShowAllMetrics(true, true, true);
  EXPECT_TRUE(kit->ShowMetricsPersistent());
  // The kit keeps its sizes through this call, so code that wants the sizes of complex objects off
  // cannot rely on it.
  controller->SetActiveObjectsMetrics(false);
  EXPECT_TRUE(kit->ShowMetricsPersistent());
}

}  // namespace
}  // namespace measured_plan
