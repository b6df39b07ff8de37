// The saved views' list panel: an entry per view with its title and estimate toggle, the entry's
// click, save, delete and toggle reaching the controller, and the panel refilled when another
// project's views are read.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/views/SavedViewsFixture.h"

namespace room_camera_test {
namespace {

std::string Title(const CameraPositionItemView& entry) { return entry.title->GetText(); }

TEST_F(SavedViewsWithPanel, EachAddedViewGetsAnEntryWithItsTitleAndToggle) {
  EXPECT_TRUE(panel->Items().empty());
  views->OnAddCameraPosition();
  views->OnAddCameraPosition();
  views->OnAddCameraPosition();
  ASSERT_EQ(panel->Items().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const CameraPositionItemView* entry = panel->Items()[i].Get();
    // Ids start at 1 while the entries are indexed from 0. The two spaces are meant: the stored
    // name ends in a space, and the title adds another before the id.
    EXPECT_EQ(Title(*entry), "Позиция  " + std::to_string(i + 1));
    EXPECT_TRUE(entry->includeInEstimateToggle->GetIsOn());
    EXPECT_EQ(&entry->GetTransform().GetParent()->GetSceneObject(), panel->container.Get());
    EXPECT_TRUE(entry->GetSceneObject().ActiveSelf());
  }
  // The template itself stays hidden and is no entry.
  EXPECT_FALSE(panel->itemViewPrefab->ActiveSelf());
}

TEST_F(SavedViewsWithPanel, TheEntrysControlsReachTheControllerForItsOwnView) {
  MoveRig({1, 3, -2}, 40);
  views->OnAddCameraPosition();
  MoveRig({3, 1, 0}, 90);
  views->OnAddCameraPosition();
  // A copy, because view 1 is erased from the map further down.
  const CameraPosition first = views->cameraPositionDictionary.at(1);
  CameraPositionItemView* one = panel->FindItem(1);
  CameraPositionItemView* two = panel->FindItem(2);
  ASSERT_TRUE(one && two);

  one->GetComponent<engine::ui::Button>()->onClick.Invoke();  // the row
  ExpectSamePose(camera->GetCachedCameraPosition(), first);

  two->includeInEstimateToggle->SetIsOn(false);
  // Only the toggled entry's view may change, which shows that the callback carries its own entry
  // and not the last one added.
  EXPECT_FALSE(views->cameraPositionDictionary.at(2).showInEstimate);
  EXPECT_TRUE(views->cameraPositionDictionary.at(1).showInEstimate);
  EXPECT_EQ(views->GetVisiblePositionsAmount(), 1);

  MoveRig({-1, 4, 1}, -20);
  two->saveButton->GetComponent<engine::ui::Button>()->onClick.Invoke();
  // Saving overwrites the pose of view 2 with the rig's present one, but leaves the switch turned
  // off above as it was.
  ExpectSamePose(views->cameraPositionDictionary.at(2), camera->GetCachedCameraPosition());
  EXPECT_FALSE(views->cameraPositionDictionary.at(2).showInEstimate);

  // Gives view 1 a picture, so that the delete has one to drop along with the map entry.
  shots->SaveViewTexture(1, {1, 2, 3});
  one->deleteButton->onClick.Invoke();
  Step();
  EXPECT_EQ(views->cameraPositionDictionary.count(1), 0u);
  EXPECT_EQ(shots->GetViewScreenshot(1), std::nullopt);
  ASSERT_EQ(panel->Items().size(), 1u);
  // The remaining entry is the same object as before: a delete takes out one row and does not
  // rebuild the list.
  EXPECT_EQ(panel->Items()[0].Get(), two);
  EXPECT_EQ(panel->FindItem(1), nullptr);
  // A new view after the delete takes id 3 and its own entry.
  EXPECT_EQ(views->OnAddCameraPosition(), 3);
  EXPECT_EQ(Title(*panel->FindItem(3)), "Позиция  3");
}

TEST_F(SavedViewsWithPanel, ReadingAnotherProjectRefillsThePanelWithItsViews) {
  views->OnAddCameraPosition();
  views->OnAddCameraPosition();
  Serialization::CameraPositionsData record;
  for (int id : {4, 7}) {
    Serialization::CameraPositionData d;
    d.name = "Вид";
    d.id = id;
    // Only view 4 is marked, so the toggles have to follow the record and cannot all pass with one
    // default.
    d.showInEstimate = id == 4;
    record.positions.push_back(d);
  }
  // The two views added above have to go first, so that only the record's views are left in the
  // map and in the panel.
  views->ClearViews();
  views->DeserializeViews(record);
  Step();
  ASSERT_EQ(panel->Items().size(), 2u);
  EXPECT_EQ(Title(*panel->Items()[0].Get()), "Вид 4");
  EXPECT_EQ(Title(*panel->Items()[1].Get()), "Вид 7");
  EXPECT_FALSE(panel->Items()[0]->title->supportRichText);  // a name from a file is plain text
  EXPECT_TRUE(panel->Items()[0]->includeInEstimateToggle->GetIsOn());
  EXPECT_FALSE(panel->Items()[1]->includeInEstimateToggle->GetIsOn());
  // Counts the container's children as well as the list, so a row left behind in the scene would
  // be noticed.
  EXPECT_EQ(panel->container->GetTransform().GetChildCount(), 2u);
  // The next id follows the largest one read, 7 + 1 = 8, and not the number of views.
  EXPECT_EQ(views->OnAddCameraPosition(), 8);
}

TEST_F(SavedViewsWithPanel, APanelWithoutTemplateOrCallbacksChangesOnlyTheMap) {
  // With no template there is nothing to copy an entry from, yet the view itself still gets its id
  // and its place in the map.
  panel->itemViewPrefab.Reset();
  EXPECT_EQ(views->OnAddCameraPosition(), 1);
  EXPECT_TRUE(panel->Items().empty());
  CameraPositionItemView* none = nullptr;
  panel->InitCallbacks(nullptr, nullptr, nullptr, nullptr);
  // Null callbacks and a null entry are passed together; each call has to return without touching
  // the one stored view.
  panel->OnSelect(none);
  panel->OnToggle(none, true);
  panel->RemoveItem(none);
  views->OnClickDeleteButton(none);
  EXPECT_EQ(views->cameraPositionDictionary.size(), 1u);
}

}  // namespace
}  // namespace room_camera_test
