// The pieces' title notes in the program itself (its start scene, headless): the materials
// manager's switch of the notes' titles shows a note attached to each piece of the room, made once
// from the notes' title template and titled with the piece's name without its subcatalog's; it
// is not saved with the user's notes, the switch hides it again, and a complex object gets none.
#include <gtest/gtest.h>

#include "catalog/model/Furniture.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "materials/MaterialsManager.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObject.h"
#include "tests/support/start/StartSceneFixture.h"
#include "views/metrics/MarkNotes.h"
#include "views/metrics/RoomObjectMarkNotes.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_title_notes_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

constexpr int kPiecesLayer = 16;

TEST(TitleNotesRoad, TheTitlesSwitchShowsEachPiecesNoteWithItsNameAndHidesItAgain) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(2);
  auto* room = dynamic_cast<RoomArea*>(RoomTestGUI::inst()->CurrentArea());
  ASSERT_NE(room, nullptr);
  Furniture item;
  item.name = "Кресло Лофт";
  item.subCatalogName = "Лофт";
  item.legacyPathVersion = true;
  RoomObject* chair = room->CreateNewRoomObject(1, 1, 1, nullptr, RoomObjectPlacement::Floor, kPiecesLayer);
  ASSERT_NE(chair, nullptr);
  ASSERT_TRUE(chair->furnitureController.Exists());
  chair->furnitureController->furnitureModel = &item;
  chair->furnitureController->roomObject = chair;
  ComplexObject* set = room->CreateNewComplexObject(kPiecesLayer);
  ASSERT_NE(set, nullptr);
  MaterialsManager* materials = MaterialsManager::inst();
  ASSERT_NE(materials, nullptr);
  MarkNotesManager* notes = MarkNotesManager::inst();
  ASSERT_NE(notes, nullptr);

  materials->ShowMarkNotes(true);
  MarkNote* note = RoomObjectMarkNote(chair->GetSceneObject());
  ASSERT_NE(note, nullptr) << "the piece's title note";
  EXPECT_TRUE(note->GetSceneObject().ActiveSelf());
  EXPECT_EQ(note->m_trsAttach.Get(), &chair->GetTransform()) << "attached to the piece";
  EXPECT_EQ(note->Text(), "Кресло") << "its name without its subcatalog's";
  EXPECT_EQ(note->PrefabID(), 1);
  EXPECT_TRUE(note->DoNotSerialize()) << "not saved with the user's notes";
  EXPECT_EQ(RoomObjectMarkNote(set->GetSceneObject()), nullptr) << "a complex object has no title note";
  program.Frames(2);

  materials->ShowMarkNotes(false);
  EXPECT_FALSE(note->GetSceneObject().ActiveSelf()) << "the switch hides it";
  materials->ShowMarkNotes(true);
  EXPECT_EQ(RoomObjectMarkNote(chair->GetSceneObject()), note) << "made once, shown again";
  EXPECT_TRUE(note->GetSceneObject().ActiveSelf());
  materials->ShowMarkNotes(false);
  chair->furnitureController->furnitureModel = nullptr;
}

}  // namespace
}  // namespace app_title_notes_road_test_file
