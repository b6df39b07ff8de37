// Saved views: ids never reused after a delete, titles, the estimate switch, selecting and
// updating poses, the pictures taken with the camera put back, the slot operations, the project
// record and another project starting from its own views.
#include <gtest/gtest.h>

#include "engine/core/JsonUtility.h"
#include "engine/ui/Text.h"
#include "plan/PlanManager.h"
#include "scene/records/RoomAreaData.h"
#include "tests/views/SavedViewsFixture.h"

namespace room_camera_test {
namespace {

// The next id is computed from the ids still present, so a gap in the middle is not filled, while
// ids freed at the top are given out again.
TEST_F(SavedViews, NewViewsTakeTheLargestIdPlusOneAndAreTitledWithIt) {
  EXPECT_EQ(views->OnAddCameraPosition(), 1);
  EXPECT_EQ(views->OnAddCameraPosition(), 2);
  EXPECT_EQ(views->OnAddCameraPosition(), 3);
  for (int id : {1, 2, 3}) EXPECT_EQ(views->cameraPositionDictionary.at(id).Name(), "Позиция  " + std::to_string(id));
  views->OnDeleteCameraPosition(2);
  EXPECT_EQ(views->OnAddCameraPosition(), 4);  // the count + 1 (3) is still in use
  EXPECT_EQ(views->cameraPositionDictionary.size(), 3u);
  views->OnDeleteCameraPosition(4);
  views->OnDeleteCameraPosition(3);
  // With 4 and 3 gone the largest id left is 1, so the new view gets 2.
  EXPECT_EQ(views->OnAddCameraPosition(), 2);
  views->OnDeleteCameraPosition(42);  // unknown: nothing
  EXPECT_EQ(views->cameraPositionDictionary.size(), 2u);
}

TEST_F(SavedViews, TheEstimateSwitchCountsOnlyMarkedViews) {
  views->OnAddCameraPosition();
  views->OnAddCameraPosition();
  views->OnAddCameraPosition();
  views->OnSetActiveCameraPosition(2, false);
  // There is no view 9: the call must neither change the count nor add an entry, which the size of
  // 3 below confirms.
  views->OnSetActiveCameraPosition(9, false);
  EXPECT_EQ(views->GetVisiblePositionsAmount(), 2);
  // The picture set reports the same number as the controller, so a switched-off view is left out
  // of both.
  EXPECT_EQ(shots->GetPositionsForCameraAmount(), 2);
  EXPECT_EQ(views->cameraPositionDictionary.size(), 3u);  // the switched-off view stays
  views->OnSetActiveCameraPosition(2, true);
  EXPECT_EQ(shots->GetPositionsForCameraAmount(), 3);
}

TEST_F(SavedViews, SelectingMovesTheCameraAtOnceAndUpdatingKeepsNameIdAndSwitch) {
  MoveRig({1, 3, -2}, 40);
  const int first = views->OnAddCameraPosition();
  // Copied by value, so that the comparison below does not depend on later changes in the map.
  const CameraPosition saved = views->cameraPositionDictionary.at(first);
  MoveRig({-4, 2, 5}, -70);
  ASSERT_TRUE(views->OnSelectCameraPosition(first));
  ExpectSamePose(camera->GetCachedCameraPosition(), saved);  // no smoothing frame needed
  // An unknown id is answered with false.
  EXPECT_FALSE(views->OnSelectCameraPosition(7));

  // The name is changed by hand so that an update which rebuilt the view with the default name
  // would be caught.
  views->cameraPositionDictionary.at(first).name = "Кухня";
  views->OnSetActiveCameraPosition(first, false);
  // Another pose than the saved one, otherwise an update that did nothing would pass.
  MoveRig({2, 2, 2}, 10);
  ASSERT_TRUE(views->OnUpdateCameraPosition(first));
  const CameraPosition& updated = views->cameraPositionDictionary.at(first);
  ExpectSamePose(updated, camera->GetCachedCameraPosition());
  EXPECT_EQ(updated.name, "Кухня");
  EXPECT_EQ(updated.id, first);
  EXPECT_FALSE(updated.showInEstimate);
  EXPECT_FALSE(views->OnUpdateCameraPosition(7));
}

TEST_F(SavedViews, PicturesAreTakenForMarkedViewsAndTheCameraEndsWhereItWas) {
  MoveRig({1, 3, -2}, 40);
  views->OnAddCameraPosition();
  MoveRig({3, 1, 0}, 90);
  views->OnAddCameraPosition();
  views->OnAddCameraPosition();
  // Of the views 1 to 3 only 1 and 3 stay marked, and these are the keys expected for the
  // pictures.
  views->OnSetActiveCameraPosition(2, false);
  MoveRig({-1, 4, 1}, -20);
  // Taken at a pose that belongs to none of the views, so a camera left at the last picture's pose
  // would differ from it.
  const CameraPosition before = camera->GetCachedCameraPosition();
  shots->OnUpdateScreenshotsPositions();
  ExpectSamePose(camera->GetCachedCameraPosition(), before);
  ASSERT_EQ(shots->Views().size(), 2u);
  EXPECT_EQ(shots->Views()[0].key, 1);
  EXPECT_EQ(shots->Views()[1].key, 3);
  EXPECT_TRUE(shots->Slots().empty());  // fixed slots untouched
  // Deleting a view also drops its picture; the one for view 3 stays under its key.
  views->OnDeleteCameraPosition(1);
  ASSERT_EQ(shots->Views().size(), 1u);
  EXPECT_EQ(shots->Views()[0].key, 3);
}

TEST_F(SavedViews, ViewsWithoutARoomCameraAreNotMade) {
  engine::Object::DestroyImmediate(camera);
  // Zero stands for no view made; real ids begin at 1, so the two cannot be confused.
  EXPECT_EQ(views->OnAddCameraPosition(), 0);
  EXPECT_TRUE(views->cameraPositionDictionary.empty());
  // Without a camera this has to return quietly and leave the set empty.
  shots->OnUpdateScreenshotsPositions();
  EXPECT_TRUE(shots->Views().empty());
}

TEST_F(SavedViews, SlotOperationsKeepTheViewUnderTheSlotWithItsPicture) {
  auto* button = SceneObject::Create("slot")->AddComponent<SaveCameraPositionButton>();
  // The button reads its slot number from the text on its own object.
  auto* text = button->GetSceneObject().AddComponent<engine::ui::Text>();
  text->SetText("5");
  button->OnClickCameraPosition();
  EXPECT_EQ(views->SlotIndex(), 5);
  // The whole text has to be a number: empty text, a word, a trailing letter and a leading space
  // are each refused, and the slot chosen before stays at 5.
  for (const char* bad : {"", "пять", "5a", " 5"}) {
    text->SetText(bad);
    button->OnClickCameraPosition();
    EXPECT_EQ(views->SlotIndex(), 5) << bad;
  }
  MoveRig({1, 3, -2}, 40);
  // The map is empty here, so saving creates the view under the slot number itself, id 5, and
  // takes its picture in the same step.
  views->OnClickSaveButton();
  const CameraPosition saved = views->cameraPositionDictionary.at(5);
  EXPECT_EQ(saved.id, 5);
  EXPECT_EQ(shots->Views().size(), 1u);
  // Moves away first, so that looking at the slot has to bring the camera back.
  MoveRig({0, 1, 0}, 0);
  views->OnClickLookButton();
  ExpectSamePose(camera->GetCachedCameraPosition(), saved);
  // Slot 6 is chosen but has never been saved.
  views->SaveButtonIndex(6);
  views->OnClickLookButton();  // empty slot: the camera stays
  ExpectSamePose(camera->GetCachedCameraPosition(), saved);
  // Slots and added views share one numbering: the largest id is the slot's 5, so the new view
  // gets 6.
  EXPECT_EQ(views->OnAddCameraPosition(), 6);
}

TEST_F(SavedViews, TheRecordHoldsTheViewsAndReadsBackUnderTheirIds) {
  views->OnAddCameraPosition();
  views->OnAddCameraPosition();
  views->OnAddCameraPosition();
  views->OnDeleteCameraPosition(2);
  views->OnSetActiveCameraPosition(3, false);
  // A copy, since the map is cleared before the comparison.
  const CameraPosition third = views->cameraPositionDictionary.at(3);
  const std::optional<Serialization::CameraPositionsData> record = views->SerializeViews();
  ASSERT_TRUE(record);
  ASSERT_EQ(record->positions.size(), 2u);
  // The record lists the views by ascending id, with the gap left by view 2.
  EXPECT_EQ(record->positions[0].id, 1);
  EXPECT_EQ(record->positions[1].id, 3);
  // The record keeps the bare name with its trailing space; the id is joined to it only for the
  // title.
  EXPECT_EQ(record->positions[1].name, "Позиция ");
  EXPECT_FALSE(record->positions[1].showInEstimate);

  // Through the project's JSON and back.
  Serialization::RoomAreaData room;
  room.cameraPositionsData = *record;
  const auto read = engine::JsonUtility::FromJson<Serialization::RoomAreaData>(engine::JsonUtility::ToJson(room));
  // Emptied first, so that what is found afterwards can only come from the record.
  views->ClearViews();
  views->DeserializeViews(read.cameraPositionsData);
  ASSERT_EQ(views->cameraPositionDictionary.size(), 2u);
  // The comparison is exact, so the numbers must survive the way through JSON text without
  // rounding.
  ExpectSamePose(views->cameraPositionDictionary.at(3), third);
  EXPECT_FALSE(views->cameraPositionDictionary.at(3).showInEstimate);
  EXPECT_EQ(views->OnAddCameraPosition(), 4);
  views->OnDeleteCameraPosition(3);
  EXPECT_EQ(views->cameraPositionDictionary.count(3), 0u);
}

TEST_F(SavedViews, AnotherProjectOrAClearedPlanStartsWithoutTheOldViews) {
  auto* plan = SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
  // This controller is made after the plan manager and started by the step below, so it can follow
  // the manager's events. The fixture's own controller went through its first frame before there
  // was a plan.
  auto* again = SceneObject::Create("Views2")->AddComponent<SaveCameraPositionController>();
  Step();
  again->OnAddCameraPosition();
  again->OnAddCameraPosition();
  shots->OnUpdateScreenshotsPositions();
  ASSERT_FALSE(shots->Views().empty());
  // The event is raised directly, without a project being read, so the clearing is due to its
  // start alone.
  plan->onDeserializeStart.Invoke(nullptr, nullptr);
  EXPECT_TRUE(again->cameraPositionDictionary.empty());
  EXPECT_TRUE(shots->Views().empty());
  // With no views left the numbering begins again at 1.
  EXPECT_EQ(again->OnAddCameraPosition(), 1);
  // The second event is tested with a fresh view in the map, so that there is something to clear.
  plan->onAreaChanged.Invoke(nullptr);
  EXPECT_TRUE(again->cameraPositionDictionary.empty());
}

}  // namespace
}  // namespace room_camera_test
