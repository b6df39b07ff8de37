// The user's lines and notes in the plan's project record: written when the plan is saved, read
// back when it is opened (red lines of width 1 without drag handles), object titles never saved.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonUtility.h"
#include "plan/PlanManager.h"
#include "plan/PlanSchemeData.h"
#include "tests/views/MetricsFixture.h"
#include "views/metrics/DimensionsCreator.h"
#include "views/metrics/MarkNotes.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;

// A plan with an open room, the lines' creator and a notes manager with one inactive template, id
// 0.
class MeasuringRecords : public DuduverudIzeriv::testing::MetricsFixture {
 protected:
  MeasuringRecords() {
    plan = engine::SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    creator = engine::SceneObject::Create("DimensionsCreator")->AddComponent<DimensionsCreator>();
    notes = engine::SceneObject::Create("Notes")->AddComponent<MarkNotesManager>();
    engine::SceneObject& prefab = engine::ui::CreateUIObject("Note", nullptr);
    MarkNote* note = prefab.AddComponent<MarkNote>();
    note->m_text = engine::ui::CreateUIObject("Text", &prefab.GetTransform()).AddComponent<engine::ui::Text>();
    prefab.SetActive(false);
    notes->markNotesPrefabs.emplace_back(&prefab);
    // The frame lets the new components start before the room is created, and the second one lets
    // the room settle before a test uses it.
    world.StepFrames(1);
    plan->CreateRoom();
    world.StepFrames(1);
  }

  PlanManager* plan = nullptr;
  DimensionsCreator* creator = nullptr;
  MarkNotesManager* notes = nullptr;
};

TEST_F(MeasuringRecords, SavingThePlanWritesTheLinesAndNotesAndOpeningItBringsThemBack) {
  // Both lines run 2 m along z, at x 1 and 3, so each can be told apart by its first point and
  // both should read "2".
  for (float x : {1.0f, 3.0f}) {
    ArrowMeter* line = creator->CreateNewMeter({0, 0, 1, 1}, 2);
    line->RecalculateSegment({x, 0, 0}, {x, 0, 2}, Vector3::Up(), 0.1f, nullptr);
  }
  MarkNote* note = notes->CreateNewMarkNote(0);
  note->SetText("Розетка");
  note->m_vPosition3d = {1, 1, 1};
  MarkNote* title = notes->CreateNewMarkNote(0);
  // This note must be missing from the record, which therefore holds one note out of two.
  title->SetDoNotSerialize(true);

  const auto written = std::dynamic_pointer_cast<Serialization::PlanAreaData>(plan->Serialize());
  ASSERT_NE(written, nullptr);
  ASSERT_EQ(written->dimensionsData.meters.size(), 2u);
  // The record keeps the order of creation: the second entry is the line at x 3.
  EXPECT_EQ(written->dimensionsData.meters[1].firstPoint, Vector3(3, 0, 0));
  ASSERT_EQ(written->markNotesData.notes.size(), 1u);
  EXPECT_EQ(written->markNotesData.notes[0].text, "Розетка");
  // The text is taken before the room is cleared and is the only thing the reopened plan is built
  // from.
  const std::string json = engine::JsonUtility::ToJson(*written);

  // Another project: its lines and notes go.
  plan->ClearRoom();
  EXPECT_TRUE(creator->Meters().empty());
  EXPECT_TRUE(notes->MarkNotes().empty());

  plan->CreateRoom();
  plan->DeserializeFromJson(json);
  // 80 frames of 1/60 s, about 1.3 s, leave time for any part of the opening that is spread over
  // frames.
  world.StepFrames(80, 1.0f / 60.0f);
  ASSERT_EQ(creator->Meters().size(), 2u);
  for (ArrowMeter* line : creator->Meters()) {
    // The lines were created blue and 2 wide but come back red and 1.5 wide: a user's line does
    // not regain its own look.
    EXPECT_EQ(line->CapLine()->GetStartColor(), engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(line->LineWidth(), 1.5f);
    EXPECT_FALSE(line->HasDragHandles());
    // The length is measured again from the two restored points.
    EXPECT_EQ(line->MText()->GetText(), "2");
  }
  ASSERT_EQ(notes->MarkNotes().size(), 1u);
  EXPECT_EQ(notes->MarkNotes()[0]->Text(), "Розетка");
}

// Both managers are optional to the plan: without them saving still succeeds and gives empty
// lists.
TEST_F(MeasuringRecords, WithoutTheCreatorAndNotesTheRecordKeepsEmptyParts) {
  // Destroyed at once, so they are gone before the save in the same frame. The fixture's two
  // pointers must not be used after this.
  engine::Object::DestroyImmediate(&creator->GetSceneObject());
  engine::Object::DestroyImmediate(&notes->GetSceneObject());
  const auto written = std::dynamic_pointer_cast<Serialization::PlanAreaData>(plan->Serialize());
  ASSERT_NE(written, nullptr);
  EXPECT_TRUE(written->dimensionsData.meters.empty());
  EXPECT_TRUE(written->markNotesData.notes.empty());
}

}  // namespace
