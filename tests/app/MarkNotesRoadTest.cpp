// The room's notes through the program itself (its start scene, headless): notes made from the
// program's own templates are saved with the project, come back when it is opened from the store
// and from its file, and are written again by the next save, so that opening and saving a project
// never loses them. An object's title note is never saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/projects/RoomSaver.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "views/metrics/MarkNotes.h"

namespace app_MarkNotesRoadTest_file {

using DuduverudIzeriv::MarkNote;
using DuduverudIzeriv::MarkNotesManager;
using testing_support::StartSceneFixture;

MarkNotesManager* Notes() { return engine::World::Current().FindObjectOfType<MarkNotesManager>(true); }

// The live notes' texts and points, sorted.
std::vector<std::string> NotesSeen() {
  std::vector<std::string> seen;
  if (MarkNotesManager* notes = Notes())
    for (const MarkNote* note : notes->MarkNotes()) {
      const engine::Vector3 p = note->m_vPosition3d;
      seen.push_back(note->Text() + " @" + std::to_string(static_cast<int>(p.x * 100)) + "," +
                     std::to_string(static_cast<int>(p.y * 100)) + "," + std::to_string(static_cast<int>(p.z * 100)) +
                     " #" + std::to_string(note->PrefabID()));
    }
  std::sort(seen.begin(), seen.end());
  return seen;
}

TEST(MarkNotesRoad, NotesSurviveOpenAndSaveThroughTheStoreAndTheFile) {
  testing_support::TempDir data;
  const std::filesystem::path file = data / "Заметки.qzx";
  const std::vector<std::string> expected = {"Розетка 220 @120,80,-150 #0", "Щиток @-200,150,30 #1"};
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    MarkNotesManager* notes = Notes();
    ASSERT_NE(notes, nullptr);
    ASSERT_EQ(notes->markNotesPrefabs.size(), 3u) << "the program's note templates";
    MarkNote* socket = notes->CreateNewMarkNote(0);
    ASSERT_NE(socket, nullptr) << "a note from the program's first template";
    socket->SetText("Розетка 220");
    socket->m_vPosition3d = {1.2f, 0.8f, -1.5f};
    MarkNote* board = notes->CreateNewMarkNote(1);
    ASSERT_NE(board, nullptr);
    board->SetText("Щиток");
    board->m_vPosition3d = {-2, 1.5f, 0.3f};
    MarkNote* title = notes->CreateNewMarkNote(1);
    title->SetText("Заголовок");
    title->SetDoNotSerialize(true);
    program.Frames(2);
    // The program keeps its notes ordered farthest first, so the nearest is drawn over the others.
    if (const engine::Camera* eye = engine::Camera::GetMain()) {
      const engine::Transform& list = notes->GetTransform();
      const engine::Vector3 at = eye->GetTransform().GetPosition(), forward = eye->GetTransform().GetForward();
      for (std::size_t i = 1; i < list.GetChildCount(); ++i)
        EXPECT_GE(engine::Vector3::Dot(list.GetChild(i - 1)->GetPosition() - at, forward),
                  engine::Vector3::Dot(list.GetChild(i)->GetPosition() - at, forward))
            << "the note " << i << " is drawn under a farther one";
    } else {
      ADD_FAILURE() << "no main camera";
    }
    auto* saver = DuduverudIzeriv::ProjectSaver::RoomSaver::inst();
    ASSERT_NE(saver, nullptr);
    ASSERT_TRUE(saver->Save());
    saver->AutoSaveToFile(file.string());
    ASSERT_TRUE(std::filesystem::exists(file));
  }
  {
    // Opened from the store and saved again as it came.
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    DuduverudIzeriv::ProjectSaver::RoomSaver::inst()->LoadLastProject();
    program.Frames(90);
    EXPECT_EQ(NotesSeen(), expected) << "the notes of the opened project, the title not among them";
    ASSERT_TRUE(DuduverudIzeriv::ProjectSaver::RoomSaver::inst()->Save());
  }
  {
    // Opened again after that save: the notes were written back.
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    DuduverudIzeriv::ProjectSaver::RoomSaver::inst()->LoadLastProject();
    program.Frames(90);
    EXPECT_EQ(NotesSeen(), expected) << "the second save kept them";
  }
  {
    // The project file on the command line.
    StartSceneFixture program(data.Path(), {file.string()});
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(95);
    EXPECT_EQ(NotesSeen(), expected) << "the file's notes";
  }
}

}  // namespace app_MarkNotesRoadTest_file
