// The floors list: one entry per floor, the top floor first, the selected floor marked; adding,
// removing, selecting and showing all floors.
#include "editor/plan/PlanFloorsUI.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/editor/plan/PlanEditorFixture.h"

namespace plan_editor_test {
namespace {

// Adds a floors list with a hand-made entry template to the plan editor's canvas, so the tests can
// compare the list with the floors of the plan area.
class PlanFloorsUITest : public PlanEditorTest {
 protected:
  PlanFloorsUITest() {
    engine::SceneObject& prefab = engine::ui::CreateUIObject("entry", &canvas->GetTransform());
    auto* entry = prefab.AddComponent<PlanFloorEntryUI>();
    entry->background = prefab.AddComponent<engine::ui::Image>();
    engine::SceneObject& label = engine::ui::CreateUIObject("label", &prefab.GetTransform());
    entry->m_nameText = label.AddComponent<engine::ui::Text>();
    // The template is switched off so that it does not show as an entry itself.
    prefab.SetActive(false);
    engine::SceneObject& listObject = engine::ui::CreateUIObject("floors", &canvas->GetTransform());
    // The list stays inactive until its entry template is assigned, so by the time it is activated
    // the template is in place.
    listObject.SetActive(false);
    list = listObject.AddComponent<PlanFloorsUI>();
    list->m_entryPrefab = &prefab;
    listObject.SetActive(true);
    Frame();
  }
  // Keeps the order of Entries(), which the tests expect to run from the top floor down.
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (PlanFloorEntryUI* e : list->Entries()) labels.push_back(e->Label());
    return labels;
  }
  PlanFloorsUI* list = nullptr;
};

TEST_F(PlanFloorsUITest, EntriesListTheFloorsTopFirstAndMarkTheSelectedOne) {
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Этаж 0"}));
  plan->Area()->AddNewFloor(2.7f);
  plan->Area()->AddNewFloor(2.7f);
  Frame();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Этаж 2", "Этаж 1", "Этаж 0"}));
  ASSERT_NE(list->SelectedEntry(), nullptr);
  // Compared with the area's own selection, so the test does not depend on which floor is selected
  // after floors are added directly to the area.
  EXPECT_EQ(list->SelectedEntry()->Floor(), plan->Area()->SelectedFloor());
  // Pressing an entry selects its floor; the marks follow.
  list->Entries()[0]->OnPress();
  // The list runs against the floor indices: with three floors, entry 0 stands for floor 2 and
  // entry 2 for floor 0.
  EXPECT_EQ(plan->Area()->SelectedFloor()->Index(), 2);
  EXPECT_EQ(list->SelectedEntry(), list->Entries()[0]);
  EXPECT_EQ(list->Entries()[0]->background->GetColor(), list->Entries()[0]->selectedColor);
  EXPECT_NE(list->Entries()[2]->background->GetColor(), list->Entries()[2]->selectedColor);
}

TEST_F(PlanFloorsUITest, AddingAFloorCopiesTheTopFloorsWallsAndSelectsIt) {
  AddWall({0, 0}, {4, 0});
  AddWall({0, 3}, {4, 3});
  // Goes through the list, unlike the area's AddNewFloor in the test above; the copied walls and
  // the new selection are checked for this path.
  list->AddNewFloor();
  Frame();
  ASSERT_EQ(plan->Area()->FloorsCount(), 2);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Этаж 1", "Этаж 0"}));
  EXPECT_EQ(plan->Area()->SelectedFloor()->Index(), 1);
  EXPECT_EQ(plan->Area()->SelectedFloor()->WallsCount(), 2);
  EXPECT_EQ(list->SelectedEntry(), list->Entries()[0]);
  // The editor's handles now stand for the new floor.
  EXPECT_EQ(ui->CurrentFloor(), plan->Area()->SelectedFloor());
}

TEST_F(PlanFloorsUITest, RemovingTheSelectedFloorLeavesOneAndTheOnlyFloorStays) {
  list->AddNewFloor();
  Frame();
  ASSERT_EQ(Labels().size(), 2u);
  // The added floor is the selected one, so this takes floor 1 away and floor 0 remains.
  list->RemoveSelectedFloor();
  Frame();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Этаж 0"}));
  // With a single floor left the call has no effect, so the plan keeps a floor to edit.
  list->RemoveSelectedFloor();
  Frame();
  EXPECT_EQ(plan->Area()->FloorsCount(), 1);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Этаж 0"}));
}

TEST_F(PlanFloorsUITest, ShowAllFloorsSelectsTheTopAndKeepsTheLowerFloorsShown) {
  list->AddNewFloor();
  list->AddNewFloor();
  Frame();
  // Moves the selection off the top floor first, so that showing all floors has to bring it back
  // to index 2.
  list->SelectFloorAt(0);
  list->ShowAllFloors(true);
  PlanArea* area = plan->Area();
  EXPECT_EQ(area->SelectedFloor()->Index(), 2);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(area->GetFloorAt(i)->trs->GetSceneObject().ActiveSelf()) << i;
  // Turning it off leaves just the selected top floor active. No frame runs in between, so the
  // floors must switch within the call.
  list->ShowAllFloors(false);
  EXPECT_TRUE(area->GetFloorAt(2)->trs->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(area->GetFloorAt(0)->trs->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(area->GetFloorAt(1)->trs->GetSceneObject().ActiveSelf());
}

TEST_F(PlanFloorsUITest, ANewPlanReplacesAllEntries) {
  list->AddNewFloor();
  Frame();
  ASSERT_EQ(Labels().size(), 2u);
  plan->ClearRoom();
  Frame();
  // Between ClearRoom and CreateRoom there are no floors, and the old entries must go rather than
  // wait for new ones.
  EXPECT_TRUE(Labels().empty());
  plan->CreateRoom();
  Frame();
  // Numbering starts again at 0; neither of the two old entries is left over.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Этаж 0"}));
}

}  // namespace
}  // namespace plan_editor_test
