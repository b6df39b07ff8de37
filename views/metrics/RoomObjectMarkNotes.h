#pragma once
// The room objects' own title notes: the materials manager's switch of the notes' titles shows or
// hides a note attached to each piece, made from the notes' template 1 on first use, titled with
// the piece's catalog name without its subcatalog's, and never saved with the user's notes.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class MarkNote;

// Shows or hides the title note of the room object on `object` (nothing for an object that is
// no room object, or without a notes manager); made on first use.
void SetActiveRoomObjectMarkNote(engine::SceneObject& object, bool active);
// The piece's title note; null before the first use.
MarkNote* RoomObjectMarkNote(const engine::SceneObject& object);
// Hands the materials manager the operation above (the start scene calls it once).
void InstallRoomObjectMarkNotes();

}  // namespace DuduverudIzeriv
