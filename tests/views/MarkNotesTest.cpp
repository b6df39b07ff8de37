// 3D notes: creation from templates, placement toward the camera, lifetime, clicks, the record and
// its restore, and plain capped text.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonUtility.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"
#include "tests/views/MetricsFixture.h"
#include "views/metrics/MarkNotes.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;
using testing_support::ExpectNear;

// The manager with two note templates, ids 0 and 1. Their text has a known size of 14 and is
// black, so that the restore test can tell a template's value from a recorded one.
class MarkNotesTest : public DuduverudIzeriv::testing::MetricsFixture {
 protected:
  MarkNotesTest() {
    // The view mode is static and outlives a test, so it is set here and put back in the
    // destructor. New notes take their distance from it.
    PlanManager::currentViewMode = PlanViewMode::_2D;
    notes = engine::SceneObject::Create("Notes")->AddComponent<MarkNotesManager>();
    for (int i = 0; i < 2; ++i) {
      engine::SceneObject& prefab = engine::ui::CreateUIObject("Note" + std::to_string(i), nullptr);
      MarkNote* note = prefab.AddComponent<MarkNote>();
      engine::SceneObject& label = engine::ui::CreateUIObject("Text", &prefab.GetTransform());
      note->m_text = label.AddComponent<engine::ui::Text>();
      note->m_text->fontSize = 14;
      note->m_text->SetColor(engine::Color(0, 0, 0, 1));
      // The template stays inactive so that it is not a live note itself.
      prefab.SetActive(false);
      notes->markNotesPrefabs.emplace_back(&prefab);
    }
  }
  ~MarkNotesTest() override { PlanManager::currentViewMode = PlanViewMode::_2D; }
  MarkNotesManager* notes = nullptr;
};

// Valid ids are 0 and 1, and both sides of that range are tried. A bad id logs one error and
// returns null instead of throwing, so callers must check the result.
TEST_F(MarkNotesTest, NotesComeFromTemplatesAndABadIdMakesNone) {
  testing_support::LogCapture log;
  EXPECT_EQ(notes->CreateNewMarkNote(2), nullptr);
  EXPECT_EQ(notes->CreateNewMarkNote(-1), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Incorrect Prefab Id"), 2);
  MarkNote* note = notes->CreateNewMarkNote(1);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->PrefabID(), 1);
  EXPECT_EQ(note->Manager(), notes);
  EXPECT_EQ(note->GetTransform().GetParent(), &notes->GetTransform());
  // The copy must point to its own label. If it kept the template's, setting one note's text would
  // change the template and later notes.
  EXPECT_NE(note->m_text.Get(), notes->markNotesPrefabs[1]->GetComponent<MarkNote>()->m_text.Get());
  // The distance is chosen once, at creation, from the current view mode: -4 in 2D and 6 in 3D.
  EXPECT_FLOAT_EQ(note->m_fCamProjectDist, -4);
  PlanManager::currentViewMode = PlanViewMode::_3D;
  EXPECT_FLOAT_EQ(notes->CreateNewMarkNote(0)->m_fCamProjectDist, 6);
  // The two refused ids have added nothing to the list.
  EXPECT_EQ(notes->MarkNotes().size(), 2u);
}

// Place takes the elapsed time, and 0 moves the note without using up any lifetime.
TEST_F(MarkNotesTest, PlacementKeepsTheWorldPointIn2dAndProjectsIn3d) {
  MarkNote* note = notes->CreateNewMarkNote(0);
  note->m_vPosition3d = {0, 2, 10};
  note->Place(0);
  ExpectNear(note->GetTransform().GetPosition(), Vector3(0, 2, 10));
  note->SetDistanceForViewMode(PlanViewMode::_3D);
  camera->GetTransform().SetPosition({0, 2, 0});
  camera->SetNearClipPlane(0.3f);
  note->Place(0);
  // The note is drawn toward the camera along the line to its point, at the near plane plus the
  // distance: 0.3 + 6 = 6.3 from the camera at z 0.
  ExpectNear(note->GetTransform().GetPosition(), Vector3(0, 2, 6.3f));
  ExpectNear(note->GetTransform().GetLocalScale(), Vector3::One());
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  note->Place(0);
  // In an orthographic view distance does not change the apparent size, so the note stays at its
  // point and its scale follows the camera's size: 1.25 for a size of 5.
  ExpectNear(note->GetTransform().GetPosition(), Vector3(0, 2, 10));
  ExpectNear(note->GetTransform().GetLocalScale(), Vector3(1.25f, 1.25f, 1.25f));
  note->m_vPosition3d = {0, 2, -3};  // behind the camera: at its point, scale unchanged
  note->Place(0);
  ExpectNear(note->GetTransform().GetPosition(), Vector3(0, 2, -3));
  ExpectNear(note->GetTransform().GetLocalScale(), Vector3(1.25f, 1.25f, 1.25f));
}

// The position of a following note is its object's plus the offset: (3, 0, 3) + (0.5, 1.2, 0) =
// (3.5, 1.2, 3).
TEST_F(MarkNotesTest, ALimitedNoteHidesItselfAndAFollowingNoteTracksItsObject) {
  MarkNote* note = notes->CreateNewMarkNote(0);
  engine::SceneObject* avatar = engine::SceneObject::Create("avatar");
  avatar->GetTransform().SetPosition({3, 0, 3});
  note->m_trsAttach = &avatar->GetTransform();
  note->m_offset = {0.5f, 1.2f, 0};
  note->SetLifetime(5);
  note->Place(4.5f);
  ExpectNear(note->GetTransform().GetPosition(), Vector3(3.5f, 1.2f, 3));
  EXPECT_TRUE(note->GetSceneObject().ActiveSelf());
  // 4.5 + 0.5 uses up the 5 exactly, and reaching zero is enough to hide the note. It is
  // deactivated, not destroyed, so a new lifetime can show it again.
  note->Place(0.5f);
  EXPECT_FALSE(note->GetSceneObject().ActiveSelf());
  note->SetLifetime(5);
  EXPECT_TRUE(note->GetSceneObject().ActiveSelf());
}

TEST_F(MarkNotesTest, AClickSelectsADoubleClickDeletes) {
  MarkNote* note = notes->CreateNewMarkNote(0);
  int selected = 0;
  auto sub = notes->onNoteSelected.Subscribe([&](MarkNote*) { ++selected; });
  engine::ui::PointerEventData click;
  click.clickCount = 1;
  note->OnPointerClick(click);
  EXPECT_EQ(notes->SelectedNote(), note);
  EXPECT_EQ(selected, 1);
  // Selecting the note that is already selected reports no change.
  EXPECT_FALSE(notes->ChangeSelectedNote(note));
  click.clickCount = 2;
  note->OnPointerClick(click);
  // The list is checked after a frame, which gives the deletion time to complete.
  world.StepFrames(1);
  EXPECT_TRUE(notes->MarkNotes().empty());
  // The selection has to be dropped along with the note, or it would refer to a deleted one.
  EXPECT_EQ(notes->SelectedNote(), nullptr);
}

TEST_F(MarkNotesTest, TheRecordKeepsUserNotesAndReadingItReplacesEveryNote) {
  MarkNote* user = notes->CreateNewMarkNote(1);
  user->m_vPosition3d = {1, 2, 3};
  user->SetText("Окно");
  user->m_text->fontSize = 20;
  MarkNote* title = notes->CreateNewMarkNote(0);
  // A note marked this way is left out of the record.
  title->SetDoNotSerialize(true);
  const std::string json = engine::JsonUtility::ToJson(notes->Serialize());
  // Position 0 means the text starts with this, which fixes the field names and their order as
  // well as the template id.
  EXPECT_EQ(json.find("{\"notes\":[{\"prefabId\":1,\"position3d\":{\"x\":1"), 0u) << json;
  auto data = engine::JsonUtility::FromJson<Serialization::MarkNotesManagerData>(json);
  // A second record is added and given an id outside the templates, to show that one bad entry
  // does not stop the others from loading.
  data.notes.push_back(data.notes[0]);
  data.notes.back().prefabId = 9;      // skipped
  data.notes[0].textSize = 0;          // keeps the template's size
  data.notes[0].textColor.a = 0;       // keeps the template's colour
  notes->Deserialize(&data);
  const std::vector<MarkNote*> now = notes->MarkNotes();
  // One note is left: the user's from the record. The title was not in it and is removed too.
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(now[0]->Text(), "Окно");
  // 14 is the template's size. The user's 20 was overwritten with 0 above.
  EXPECT_EQ(now[0]->m_text->fontSize, 14);
  EXPECT_EQ(now[0]->m_text->GetColor(), engine::Color(0, 0, 0, 1));
  ExpectNear(now[0]->m_vPosition3d, Vector3(1, 2, 3));
  // A null record means no notes and clears the list.
  notes->Deserialize(nullptr);
  EXPECT_TRUE(notes->MarkNotes().empty());
}

// Room data has no part for notes, so opening it must still clear those of the previous project,
// while plan data brings its own.
TEST_F(MarkNotesTest, OpeningAProjectWithoutNotesLeavesNone) {
  auto* rooms = engine::SceneObject::Create("Room")->AddComponent<RoomManager>();
  // The notes manager was created before there was a room manager to listen to, so a frame runs
  // before the event is raised.
  world.StepFrames(1);
  notes->CreateNewMarkNote(0);
  Serialization::RoomAreaData room;
  rooms->onDeserializeStart.Invoke(nullptr, &room);
  EXPECT_TRUE(notes->MarkNotes().empty());
  Serialization::PlanAreaData plan;
  plan.markNotesData.notes.resize(1);
  rooms->onDeserializeStart.Invoke(nullptr, &plan);
  EXPECT_EQ(notes->MarkNotes().size(), 1u);
}

TEST_F(MarkNotesTest, TextIsPlainAndCapped) {
  MarkNote* note = notes->CreateNewMarkNote(0);
  note->SetText("<b>жирный</b>");
  EXPECT_FALSE(note->m_text->supportRichText);
  EXPECT_EQ(note->m_text->PlainText(), "<b>жирный</b>");
  // The letters fill all but one byte of the cap and the last character needs two. Cutting at the
  // cap would leave half of it, so it is dropped whole and the text ends one byte short.
  std::string longText(MarkNote::kMaxTextBytes - 1, 'a');
  longText += "ж";  // two bytes that straddle the cap
  note->SetText(longText);
  EXPECT_EQ(note->Text().size(), MarkNote::kMaxTextBytes - 1);
}

}  // namespace
