#pragma once
// The screen of the measuring tools: the notes manager's note templates (a plain note, a note with a
// leader line, a chat bubble), the measuring toolbar's strip of mode buttons under the top bar
// (opened from the tools menu, closed by its own button), and the notes panel down the right edge
// that edits the selected note or dimension line. Built once by the views' installer.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class MarkNotesManager;
class MetricsCreationUI;
class MarkNotesPanel;
class MarkNotesPanelManager;

// The toolbar's strip: shown from the tools menu, hidden by its «Закрыть», which also ends the
// running mode.
class MeasuringToolbar : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> strip;
  engine::Handle<MetricsCreationUI> tools;

  // The world's toolbar, or null.
  static MeasuringToolbar* Find();
  bool IsShown() const;
  void Show();
  void Hide();
  void ShowHide() { IsShown() ? Hide() : Show(); }
};

// Template 0: a note of text in a box; 1: the same with a leader line; 2: a chat bubble (a label,
// no input). Kept inactive under the manager's own holder.
void BuildNoteTemplates(MarkNotesManager& notes);

// The strip of the toolbar's buttons on a canvas of its own, hidden until the menu shows it.
MeasuringToolbar& BuildMeasuringToolbar(MetricsCreationUI& tools);

// The notes panel at the right edge (hidden until a note or a line is selected), its editors, the
// colour picker they share and the background pictures a note can take; with its manager.
MarkNotesPanelManager& BuildMarkNotesPanel();

}  // namespace DuduverudIzeriv
