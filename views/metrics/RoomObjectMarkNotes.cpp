/*
 * Keeps a list that pairs each piece with its title note, so a note is made once and then only
 * switched. Showing or hiding goes through a look-up, then creation if nothing was found, then the
 * note object's active state. The list holds handles and owns neither side.
 */
#include "views/metrics/RoomObjectMarkNotes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "catalog/model/Furniture.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "materials/MaterialsManager.h"
#include "scene/room/RoomObject.h"
#include "views/metrics/MarkNotes.h"

namespace DuduverudIzeriv {

namespace {

// The template of a piece's title note.
constexpr int kTitleNoteTemplate = 1;

// Each piece's note; entries of destroyed pieces or notes are dropped on the next look-up.
std::vector<std::pair<engine::Handle<RoomObject>, engine::Handle<MarkNote>>>& TitleNotes() {
  static std::vector<std::pair<engine::Handle<RoomObject>, engine::Handle<MarkNote>>> notes;
  return notes;
}

MarkNote* FindTitleNote(const RoomObject& ro) {
  auto& notes = TitleNotes();
  // Purging first means a piece whose note was destroyed finds nothing here, and the next switch
  // makes it a new one.
  std::erase_if(notes, [](const auto& entry) { return !entry.first.Exists() || !entry.second.Exists(); });
  for (const auto& [owner, note] : notes)
    if (owner.Get() == &ro) return note.Get();
  return nullptr;
}

// The manager's note from the title template, attached to the piece and titled with its name.
MarkNote* CreateTitleNote(RoomObject& ro) {
  MarkNotesManager* manager = MarkNotesManager::inst();
  if (!manager) return nullptr;
  MarkNote* note = manager->CreateNewMarkNote(kTitleNoteTemplate, false);
  if (!note) return nullptr;
  note->m_trsAttach = &ro.GetTransform();
  const FurnitureController* fc = ro.furnitureController.Get();
  // A piece without a furniture model keeps whatever text the template gave the note.
  if (fc && fc->furnitureModel) note->SetText(fc->furnitureModel->NameWithoutSubcatatlogName());
  note->SetDoNotSerialize(true);
  // Recorded last, once the note is attached, titled and excluded from saving.
  TitleNotes().emplace_back(&ro, note);
  return note;
}

}  // namespace

void SetActiveRoomObjectMarkNote(engine::SceneObject& object, bool active) {
  RoomObject* ro = object.GetComponent<RoomObject>();
  if (!ro) return;
  MarkNote* note = FindTitleNote(*ro);
  // Hiding also creates a missing note, which is then switched off at once.
  if (!note) note = CreateTitleNote(*ro);
  if (note) note->GetSceneObject().SetActive(active);
}

// Never creates a note, but the look-up still drops dead entries from the list.
MarkNote* RoomObjectMarkNote(const engine::SceneObject& object) {
  const RoomObject* ro = object.GetComponent<RoomObject>();
  return ro ? FindTitleNote(*ro) : nullptr;
}

void InstallRoomObjectMarkNotes() {
  MaterialsManager::setActiveMarkNote = [](engine::SceneObject& object, bool show) {
    SetActiveRoomObjectMarkNote(object, show);
  };
}

}  // namespace DuduverudIzeriv
