// The notes panel and its editors, the leader line and text box of a note, temporary notes and
// the depth order of notes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/NumberFormat.h"
#include "engine/render/Texture2D.h"
#include "tests/support/VectorExpect.h"
#include "tests/views/MeasuringToolbarFixture.h"
#include "views/metrics/MarkNotesPanel.h"

namespace toolbar_testing {
namespace {

using testing_support::ExpectNear;

// Wires the panel by hand: four editors under one root, with the input fields and the swatch that
// the tests read or write. The creator and the notes come from the base fixture. The panel starts
// hidden, so a test can see a selection open it.
class NotesPanel : public ToolbarTest {
 protected:
  NotesPanel() {
    engine::SceneObject& root = engine::ui::CreateUIObject("NotesPanel", nullptr);
    panel = root.AddComponent<MarkNotesPanel>();
    auto editor = [&root](const char* name) -> engine::SceneObject& { return engine::ui::CreateUIObject(name, &root.GetTransform()); };
    panel->m_textUI = editor("Text").AddComponent<TextUI>();
    panel->m_lineUI = editor("Line").AddComponent<LineUI>();
    panel->m_sizeUI = editor("Size").AddComponent<SizeUI>();
    panel->m_backgroundUI = editor("Background").AddComponent<BackgroundUI>();
    panel->m_sizeUI->sizeColor = editor("Swatch").AddComponent<engine::ui::Image>();
    panel->m_sizeUI->textSizeInput = editor("TextSize").AddComponent<engine::ui::InputField>();
    panel->m_sizeUI->lineWidthInput = editor("LineWidth").AddComponent<engine::ui::InputField>();
    panel->m_textUI->textSize = editor("NoteSize").AddComponent<engine::ui::InputField>();
    // The wiring sits on its own object outside the panel's root, so switching the root off does
    // not switch it off as well.
    wiring = engine::SceneObject::Create("Wiring")->AddComponent<MarkNotesPanelManager>();
    wiring->markNotesPanel = panel;
    root.SetActive(false);
    Step();
  }
  MarkNotesPanel* panel = nullptr;
  MarkNotesPanelManager* wiring = nullptr;
};

TEST_F(NotesPanel, ASelectedLineOpensTheSizeEditorAndItsInputsRestyleTheLine) {
  ArrowMeter* line = creator->CreateNewMeter({0, 0, 1, 1}, 1);
  line->RecalculateSegment({0, 0, 0}, {0.2f, 0, 0}, Vector3::Up(), 0, nullptr);
  // Selecting is the one action taken here. The panel opens because the wiring passes the
  // selection on to it.
  creator->SetSelectedMeter(line);
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
  SizeUI* size = panel->m_sizeUI.Get();
  EXPECT_TRUE(size->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(panel->m_textUI->GetSceneObject().ActiveSelf());
  EXPECT_EQ(size->textSizeInput->GetText(), "10");
  EXPECT_EQ(size->lineWidthInput->GetText(), engine::NumberFormat::ToText(1.5f));  // in the user culture
  const float before = line->MText()->GetTransform().GetLocalScale().y;
  // The typed size is a hundred times the label's scale: the 10 shown at first stands for 0.1, and
  // 20 gives 0.2.
  size->OnSetTextSize("20");
  EXPECT_NEAR(line->MText()->GetTransform().GetLocalScale().y, 0.2f, 1e-5f);
  EXPECT_NE(before, 0.2f);
  // Sizes must be whole numbers with nothing behind them, so "2x" and "1.5" are refused outright,
  // not cut to 2 or 1. A refused input leaves the last good size in place.
  for (const char* bad : {"", "abc", "2x", "1.5"}) size->OnSetTextSize(bad);
  EXPECT_NEAR(line->MText()->GetTransform().GetLocalScale().y, 0.2f, 1e-5f);
  // The typed width passes through the usual factor: 2.5 times 1.5 is 3.75. Text that is not a
  // number changes nothing.
  size->OnSetLineWidth("2,5");
  EXPECT_FLOAT_EQ(line->LineWidth(), 3.75f);
  size->OnSetLineWidth("wide");
  EXPECT_FLOAT_EQ(line->LineWidth(), 3.75f);
  // The picker reports to whichever editor asked last, so this call must come before
  // OnPickerColor. The colour then reaches both the line's label and the editor's swatch.
  size->OnSelectColor();
  panel->OnPickerColor({0, 1, 0, 1});
  EXPECT_EQ(line->MText()->GetColor(), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(size->sizeColor->GetColor(), engine::Color(0, 1, 0, 1));

  // Delete removes the line, hiding clears the selection.
  panel->OnDeleteButton();
  Step();
  // Deleting has to clear three things together: the line in the creator's list, the open panel
  // and the selection. A selection left behind would point at a destroyed line.
  EXPECT_TRUE(creator->Meters().empty());
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
  EXPECT_EQ(creator->SelectedMeter(), nullptr);
}

TEST_F(NotesPanel, ASelectedNoteOpensTheTextAndLineEditorsThatEditIt) {
  MarkNote* note = notes->CreateNewMarkNote(1);
  note->m_lineEndLocalPos = {0.3f, 0.4f};
  note->UpdateLineAndGraphic();
  // A note opens two editors at once, text and line, where a measuring line opens the size editor
  // alone.
  notes->ChangeSelectedNote(note);
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(panel->m_textUI->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(panel->m_lineUI->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(panel->m_backgroundUI->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(panel->m_sizeUI->GetSceneObject().ActiveSelf());
  TextUI* text = panel->m_textUI.Get();
  text->OnSetText("<b>Окно</b>");
  EXPECT_EQ(note->Text(), "<b>Окно</b>");
  // Rich text is off, so typed tags appear as plain characters and cannot restyle the note.
  EXPECT_FALSE(note->m_text->supportRichText);
  text->OnSetTextSize("22");
  // A negative size is refused and 22 stays, which is also the size found in the saved record
  // further down.
  text->OnSetTextSize("-3");
  EXPECT_EQ(note->m_text->fontSize, 22);
  text->OnSetTextAllignment(2);
  EXPECT_EQ(note->m_text->alignment, engine::ui::TextAnchor::MiddleRight);
  // Index 2 is right alignment; 7 lies outside the choices and leaves the alignment as it was.
  text->OnSetTextAllignment(7);
  EXPECT_EQ(note->m_text->alignment, engine::ui::TextAnchor::MiddleRight);
  text->OnSetTextRotation("45");
  EXPECT_FLOAT_EQ(note->m_fGraphicRotation, 45);
  text->OnSelectTextColor();
  panel->OnPickerColor({1, 0, 0, 1});
  EXPECT_EQ(note->m_text->GetColor(), engine::Color(1, 0, 0, 1));
  // The width goes unscaled into the x of the line's rectangle. Its y is the line's length and is
  // not touched by this editor.
  panel->m_lineUI->SetWidth("0.05");
  EXPECT_FLOAT_EQ(note->m_line->GetSizeDelta().x, 0.05f);
  // Moves the picker's target from the text to the line. Without this call the blue would go to
  // the text.
  panel->m_lineUI->OnSelectLineColor();
  panel->OnPickerColor({0, 0, 1, 1});
  EXPECT_EQ(note->LineImage()->GetColor(), engine::Color(0, 0, 1, 1));

  // The saved record keeps the restyled text and line.
  const Serialization::MarkNoteData data = note->Serialize();
  EXPECT_EQ(data.textSize, 22);
  EXPECT_FLOAT_EQ(data.lineWidth, 0.05f);
  EXPECT_EQ(data.lineColor, engine::Color(0, 0, 1, 1));

  panel->OnDeleteButton();
  Step();
  EXPECT_TRUE(notes->MarkNotes().empty());
}

TEST_F(NotesPanel, ABackgroundPictureIsChosenForTheNoteAndTheBackgroundEditorSizesIt) {
  engine::Texture2D* paper = engine::Texture2D::Create(4, 2);
  engine::Texture2D* board = engine::Texture2D::Create(8, 6);
  // The pictures belong to the wiring, not to the note. The text editor picks from them by index.
  wiring->m_textBackgrounds = {paper, board};
  MarkNote* note = notes->CreateNewMarkNote(0);
  engine::SceneObject& raw = engine::ui::CreateUIObject("RawBackground", &note->GetTransform());
  note->rawBackground = raw.AddComponent<engine::ui::RawImage>();
  engine::SceneObject& image = engine::ui::CreateUIObject("Background", &note->GetTransform());
  note->background = image.AddComponent<engine::ui::Image>();
  notes->ChangeSelectedNote(note);
  TextUI* text = panel->m_textUI.Get();
  ASSERT_TRUE(text->GetSceneObject().ActiveSelf());

  struct Case {
    int index;
    engine::Object* picture;  // what the note's raw background shows afterwards
    engine::Vector2 size;
  };
  const Case cases[] = {
      {1, board, {8, 6}},
      {2, board, {8, 6}},   // past the list: unchanged
      {-1, board, {8, 6}},
      {0, paper, {4, 2}},
  };
  // The rows share one note and build on each other: index 1 sets the board first, so the rows for
  // 2 and -1 can show that a bad index keeps it. The last row proves that index 0 still works
  // afterwards.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    text->SelectBackground(c.index);
    EXPECT_EQ(note->rawBackground->GetTexture().Get(), c.picture);
    EXPECT_EQ(note->rawBackground->GetTextureSize(), c.size);
  }

  // The background editor: both pictures take the size and the colour.
  BackgroundUI* bg = panel->m_backgroundUI.Get();
  bg->InitBackgroundUI(note->rawBackground.Get());
  // The second call adds the plain image beside the raw one instead of replacing it, so one size
  // or colour change reaches both.
  bg->InitBackgroundUI(note->background.Get());
  const auto* rawRect = raw.GetComponent<engine::ui::RectTransform>();
  const auto* imageRect = image.GetComponent<engine::ui::RectTransform>();
  bg->SetSizeX(120);
  bg->SetSizeY(40);
  // A negative or NaN size is dropped, so both rectangles keep 120 by 40.
  bg->SetSizeX(-5);
  bg->SetSizeY(std::nanf(""));
  EXPECT_EQ(rawRect->GetSizeDelta(), engine::Vector2(120, 40));
  EXPECT_EQ(imageRect->GetSizeDelta(), engine::Vector2(120, 40));
  bg->SetColor({0, 1, 0, 1});
  EXPECT_EQ(note->background->GetColor(), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(note->rawBackground->GetColor(), engine::Color(0, 1, 0, 1));
}

TEST_F(NotesPanel, TheLeaderLineRunsToItsEndAndAShortOneIsHidden) {
  MarkNote* note = notes->CreateNewMarkNote(1);
  Step();
  EXPECT_FALSE(note->m_line->GetSceneObject().ActiveSelf());  // hidden at set-up
  note->m_lineEndLocalPos = {0, 2};
  note->UpdateLineAndGraphic();
  EXPECT_TRUE(note->m_line->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(note->m_line->GetSizeDelta().y, 2);
  // The picture is placed by its middle: a line from the origin to (0, 2) has length 2 and its
  // centre at (0, 1).
  ExpectNear(note->m_line->GetTransform().GetLocalPosition(), Vector3(0, 1, 0), 1e-4f);
  note->m_lineEndLocalPos = {0.000001f, 0};
  // A line of length 1e-6 counts as none. It is hidden, and the graphic returns to the origin
  // without a direction being taken from so short a vector.
  note->UpdateLineAndGraphic();
  EXPECT_FALSE(note->m_line->GetSceneObject().ActiveSelf());
  ExpectNear(note->m_graphic->GetTransform().GetLocalPosition(), Vector3::Zero(), 1e-6f);
  EXPECT_FALSE(notes->CreateNewMarkNote(0)->SetLineEndPosition(engine::Ray({0, 0, -1}, Vector3::Forward())));
}

TEST_F(NotesPanel, ATemporaryNoteFollowsItsObjectHidesAfterItsLifetimeAndGoesWithTheObject) {
  engine::SceneObject* avatar = engine::SceneObject::Create("avatar");
  MarkNote* bubble = notes->GetOrCreateTempNote(&avatar->GetTransform(), 0, 0.05f);
  ASSERT_NE(bubble, nullptr);
  // An object has one temporary note, and a repeated call returns it with a new lifetime. The
  // later 0.05 replaces the 5 set here; otherwise the note would still be showing after four
  // frames.
  EXPECT_EQ(notes->GetOrCreateTempNote(&avatar->GetTransform(), 0, 5), bubble);
  EXPECT_EQ(notes->GetOrCreateTempNote(nullptr, 0, 5), nullptr);
  EXPECT_EQ(notes->GetOrCreateTempNote(&avatar->GetTransform(), 0, 0.05f), bubble);
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_FALSE(bubble->GetSceneObject().ActiveSelf());
  // A note that has timed out is hidden but kept, and the next request shows the same one again.
  EXPECT_EQ(notes->GetOrCreateTempNote(&avatar->GetTransform(), 0, 5), bubble);
  EXPECT_TRUE(bubble->GetSceneObject().ActiveSelf());
  // The handle can tell that the note is gone, which the raw pointer cannot once the avatar has
  // taken the note with it.
  const engine::Handle<MarkNote> kept(bubble);
  engine::Object::Destroy(avatar);
  Step();
  Step();
  EXPECT_FALSE(kept.Exists());
  EXPECT_TRUE(notes->Serialize().notes.empty());
}

TEST_F(NotesPanel, NearerNotesAreDrawnOverFartherOnes) {
  auto* sorting = notes->GetSceneObject().AddComponent<NotesZSorting>();
  MarkNote* far = notes->CreateNewMarkNote(0);
  MarkNote* near = notes->CreateNewMarkNote(0);
  far->m_vPosition3d = {0, 2, 20};
  near->m_vPosition3d = {0, 2, 0};
  // Equal projection distances leave the position as the one difference between the two notes.
  far->m_fCamProjectDist = near->m_fCamProjectDist = -4;
  Step();
  sorting->Sort();
  // Later siblings are drawn over earlier ones, so the nearer note needs the higher index.
  EXPECT_EQ(far->GetTransform().GetSiblingIndex(), 0u);
  EXPECT_EQ(near->GetTransform().GetSiblingIndex(), 1u);
}

}  // namespace
}  // namespace toolbar_testing
