/*
 * Carries edits from the notes panel into the selected note or dimension line. A selection event
 * reaches MarkNotesPanelManager, which has MarkNotesPanel switch the editor sections and bind them
 * to the selected object's graphics. The editors then write typed values straight into those
 * graphics through handles, so an edit made after the object is gone does nothing. Colours take a
 * longer way: an editor lends the panel a callback, and the panel feeds it from the one shared
 * picker. Hiding the panel raises onHide, which the manager turns into a deselection.
 */
#include "views/metrics/MarkNotesPanel.h"

#include <charconv>
#include <cmath>

#include "core/utils/UIExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

namespace {

// Narrows the view from both ends without copying, so the result points into the caller's text.
// Only spaces and tabs go; a line break stays and makes a following number read fail.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

MarkNotesPanel* FindPanel() { return engine::World::Current().FindObjectOfType<MarkNotesPanel>(true); }

}  // namespace

// The number must take up the whole text: " +12 " gives 12, while "12px" stops at the p and gives
// false. from_chars takes no leading plus, so it is removed by hand first. On "12px" value has
// already been written, so callers may use it only after true.
bool TryReadWhole(std::string_view text, int& value) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Parses as double and then narrows, which is why finiteness is checked twice: 1e39 is finite as a
// double but not as a float. In that case value has been written although the result is false.
bool TryReadDecimal(std::string_view text, float& value) {
  double d = 0;
  if (!UIExtensions::TryParseDecimal(text, d) || !std::isfinite(d)) return false;
  value = static_cast<float>(d);
  return std::isfinite(value);
}

/* SIZE EDITOR */

void SizeUI::InitSizeUI(ArrowMeter* arrowMeter, MarkNotesPanel* markNotesPanel) {
  // Unbound while the fields are filled, and bound to the new meter only at the end, so nothing
  // raised in between can write into the meter edited before.
  m_arrowMeter = {};
  const engine::ui::Text* label = arrowMeter ? arrowMeter->MText() : nullptr;
  if (engine::ui::Image* swatch = sizeColor.Get(); swatch && label) swatch->SetColor(label->GetColor());
  // The field shows ten times the label's fontSize, so a fontSize of 12 reads 120. OnSetTextSize
  // divides what is typed by 100, so that same 120 goes to the meter as 1.2.
  if (engine::ui::InputField* field = textSizeInput.Get(); field && label)
    field->SetTextWithoutNotify(engine::NumberFormat::ToText(static_cast<float>(label->fontSize) * 10));
  if (engine::ui::InputField* field = lineWidthInput.Get(); field && arrowMeter)
    field->SetTextWithoutNotify(engine::NumberFormat::ToText(arrowMeter->LineWidth()));
  m_arrowMeter = arrowMeter;
  m_notesPanel = markNotesPanel;
}

void SizeUI::OnSelectColor() {
  MarkNotesPanel* panel = m_notesPanel.Get();
  if (!m_arrowMeter.Exists() || !panel) return;
  // The picker starts from the swatch, which InitSizeUI and OnSetColor keep at the meter's colour;
  // without a swatch it starts from white.
  const engine::Color current = sizeColor ? sizeColor->GetColor() : engine::Color::White();
  // The panel keeps the callback until the next ShowColorPicker, possibly longer than this editor
  // lives, so it holds a handle and looks the editor up at each call.
  engine::Handle<SizeUI> self(this);
  panel->ShowColorPicker(
      [self](const engine::Color& c) {
        if (SizeUI* ui = self.Get()) ui->OnSetColor(c);
      },
      current);
}

// Lines, label and swatch change together. Without a meter the swatch keeps its colour too, so it
// does not show a colour that was applied to nothing.
void SizeUI::OnSetColor(const engine::Color& color) {
  ArrowMeter* meter = m_arrowMeter.Get();
  if (!meter) return;
  meter->SetLinesColor(color);
  meter->SetTextColor(color);
  if (engine::ui::Image* swatch = sizeColor.Get()) swatch->SetColor(color);
}

void SizeUI::OnSetTextSize(std::string_view text) {
  ArrowMeter* meter = m_arrowMeter.Get();
  int n = 0;
  if (meter && TryReadWhole(text, n)) meter->SetTextSize(static_cast<float>(n) / 100);
}

void SizeUI::OnSetLineWidth(std::string_view text) {
  float w = 0;
  if (!TryReadDecimal(text, w)) return;
  if (ArrowMeter* meter = m_arrowMeter.Get()) meter->SetLinesWidth(w);
}

// Drops the meter only; the panel handle and the texts in the fields stay until the next
// InitSizeUI.
void SizeUI::ResetSizeUI() { m_arrowMeter = {}; }

/* TEXT EDITOR */

void TextUI::OnStart() { m_notesPanel = FindPanel(); }

MarkNotesPanel* TextUI::Panel() {
  if (!m_notesPanel.Exists()) m_notesPanel = FindPanel();
  return m_notesPanel.Get();
}

void TextUI::InitTextUI(engine::ui::InputField* inputField, engine::ui::Image* background, engine::ui::Text* text,
                        std::function<void(float)> onRotate) {
  // Clears everything taken from the former note first, because the steps below fill some handles
  // only under a condition and would otherwise leave the old note's picture editable.
  ResetTextUI();
  // An input field's own text component wins over the separate label, so size, alignment and
  // colour are applied to the text the user sees being typed.
  const engine::ui::Text* shown = inputField ? inputField->textComponent.Get() : text;
  if (shown) {
    if (engine::ui::InputField* f = textSize.Get()) f->SetTextWithoutNotify(std::to_string(shown->fontSize));
    if (engine::ui::InputField* f = textInput.Get())
      f->SetTextWithoutNotify(inputField ? inputField->GetText() : shown->GetText());
    if (engine::ui::Image* swatch = textColor.Get()) swatch->SetColor(shown->GetColor());
  }
  m_background = background;
  // The raw picture of the same note, which a chosen background picture goes into.
  const engine::Component* anchor = background ? static_cast<const engine::Component*>(background)
                                               : inputField ? static_cast<const engine::Component*>(inputField) : text;
  // Any graphic of the note will do to climb to its MarkNote: the background first, then the input
  // field, then the label. If none leads to one, m_backgroundRaw stays empty and choosing a
  // picture does nothing.
  if (const MarkNote* note = anchor ? anchor->GetComponentInParent<MarkNote>(true) : nullptr)
    m_backgroundRaw = note->rawBackground;
  m_textInput = inputField;
  m_text = inputField ? inputField->textComponent.Get() : text;
  m_onRotate = std::move(onRotate);
  if (engine::ui::Image* swatch = backgroundColor.Get(); swatch && background) swatch->SetColor(background->GetColor());
}

// With an input field the text goes through the field, so that its content and its text component
// stay in step. A bare label gets it directly, with rich text switched off so that typed tags are
// shown as characters.
void TextUI::OnSetText(std::string_view text) {
  const std::string plain = MarkNote::CappedText(std::string(text));
  if (engine::ui::InputField* input = m_textInput.Get()) {
    input->SetText(plain);
  } else if (engine::ui::Text* label = m_text.Get()) {
    label->supportRichText = false;
    label->SetText(plain);
  }
}

void TextUI::OnSetTextSize(std::string_view value) {
  int size = 0;
  engine::ui::Text* label = m_text.Get();
  // Zero and negative sizes are dropped and the label keeps its size; the field still shows what
  // was typed.
  if (label && TryReadWhole(value, size) && size > 0) label->fontSize = size;
}

void TextUI::OnSetTextAllignment(int index) {
  engine::ui::Text* label = m_text.Get();
  if (!label) return;
  switch (index) {
    case 0: label->alignment = engine::ui::TextAnchor::MiddleCenter; break;
    case 1: label->alignment = engine::ui::TextAnchor::MiddleLeft; break;
    case 2: label->alignment = engine::ui::TextAnchor::MiddleRight; break;
    default: break;
  }
}

void TextUI::OnSetTextRotation(std::string_view text) {
  float angle = 0;
  if (!TryReadDecimal(text, angle)) return;
  engine::Log::Info(engine::NumberFormat::ToText(angle));
  // The callback comes from OnSelectNote and turns the note's graphic; after ResetTextUI it is
  // empty and the angle goes no further than the log.
  if (m_onRotate) m_onRotate(angle);
}

void TextUI::OnSelectTextColor() {
  MarkNotesPanel* panel = Panel();
  engine::ui::Text* label = m_text.Get();
  if (!panel || !label) return;
  engine::Handle<TextUI> self(this);
  panel->ShowColorPicker(
      [self](const engine::Color& c) {
        if (TextUI* ui = self.Get()) ui->SetTextColor(c);
      },
      label->GetColor());
}

// Called for each change the picker reports, so label and swatch follow while the user is still
// choosing.
void TextUI::SetTextColor(const engine::Color& color) {
  if (engine::ui::Text* label = m_text.Get()) label->SetColor(color);
  if (engine::ui::Image* swatch = textColor.Get()) swatch->SetColor(color);
}

void TextUI::OnSelectBackgroundColor() {
  MarkNotesPanel* panel = Panel();
  engine::ui::Image* bg = m_background.Get();
  if (!panel || !bg) return;
  engine::Handle<TextUI> self(this);
  panel->ShowColorPicker(
      [self](const engine::Color& c) {
        if (TextUI* ui = self.Get()) ui->SetColorBackground(c);
      },
      bg->GetColor());
}

void TextUI::SetColorBackground(const engine::Color& color) {
  if (engine::ui::Image* bg = m_background.Get()) bg->SetColor(color);
  if (engine::ui::Image* swatch = backgroundColor.Get()) swatch->SetColor(color);
}

// Swaps the picture but keeps the size already set, whereas SelectBackground takes the size from
// the picture.
void TextUI::SetBackgroundTexture(engine::Handle<engine::Object> texture) {
  if (engine::ui::RawImage* raw = m_backgroundRaw.Get()) raw->SetTexture(texture, raw->GetTextureSize());
}

void TextUI::SelectBackground(int index) {
  const MarkNotesPanelManager* manager = engine::World::Current().FindObjectOfType<MarkNotesPanelManager>(true);
  // The sign is tested before the cast to size_t, where -1 would become a huge index. With three
  // pictures, 0 to 2 pass.
  if (!manager || index < 0 || index >= static_cast<int>(manager->m_textBackgrounds.size())) return;
  const engine::Handle<engine::Object>& picture = manager->m_textBackgrounds[static_cast<std::size_t>(index)];
  engine::ui::RawImage* raw = m_backgroundRaw.Get();
  if (!raw || !picture.Exists()) return;
  // The present size is the fallback for a picture that is not an engine::Texture and so has no
  // width and height to read.
  engine::Vector2 size = raw->GetTextureSize();
  if (const auto* texture = dynamic_cast<const engine::Texture*>(picture.Get()))
    size = engine::Vector2(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
  raw->SetTexture(picture, size);
}

// Forgets what belongs to one note. m_notesPanel is kept, since it does not depend on the
// selection.
void TextUI::ResetTextUI() {
  m_text = {};
  m_backgroundRaw = {};
  m_background = {};
  m_textInput = {};
  m_onRotate = nullptr;
}

/* LINE EDITOR */

void LineUI::OnStart() { m_notesPanel = FindPanel(); }

MarkNotesPanel* LineUI::Panel() {
  if (!m_notesPanel.Exists()) m_notesPanel = FindPanel();
  return m_notesPanel.Get();
}

// A null line unbinds the editor: SetWidth and OnSelectLineColor then return early, and the swatch
// keeps its last colour.
void LineUI::InitLineUI(engine::ui::Image* line) {
  m_line = line;
  if (engine::ui::Image* swatch = lineColor.Get(); swatch && line) swatch->SetColor(line->GetColor());
}

void LineUI::SetWidth(std::string_view text) {
  float w = 0;
  engine::ui::Image* line = m_line.Get();
  if (!line || !TryReadDecimal(text, w)) return;
  // Only x is the thickness; y is read back and kept. The template's line lies outside the scaled
  // text box and starts 0.012 wide, so typed widths are in those same units.
  if (auto* rect = line->GetComponent<engine::ui::RectTransform>())
    rect->SetSizeDelta(engine::Vector2(w, rect->GetSizeDelta().y));
}

void LineUI::OnSelectLineColor() {
  MarkNotesPanel* panel = Panel();
  engine::ui::Image* line = m_line.Get();
  if (!panel || !line) return;
  engine::Handle<LineUI> self(this);
  panel->ShowColorPicker(
      [self](const engine::Color& c) {
        if (LineUI* ui = self.Get()) ui->SetColor(c);
      },
      line->GetColor());
}

void LineUI::SetColor(const engine::Color& color) {
  if (engine::ui::Image* line = m_line.Get()) line->SetColor(color);
  if (engine::ui::Image* swatch = lineColor.Get()) swatch->SetColor(color);
}

/* BACKGROUND EDITOR */

void BackgroundUI::SetColor(const engine::Color& color) {
  if (engine::ui::RawImage* raw = m_backgroundRaw.Get()) raw->SetColor(color);
  if (engine::ui::Image* image = m_background.Get()) image->SetColor(color);
}

namespace {

// Changes one axis and reads the other back: a 220 by 64 rectangle with size 300 and width true
// becomes 300 by 64.
void SetRectSize(engine::Component* graphic, float size, bool width) {
  if (!graphic) return;
  auto* rect = graphic->GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  const engine::Vector2 now = rect->GetSizeDelta();
  rect->SetSizeDelta(width ? engine::Vector2(size, now.y) : engine::Vector2(now.x, size));
}

}  // namespace

void BackgroundUI::SetSizeX(float sizeX) {
  // Written as a negation so that NaN, which fails every comparison, is turned away along with
  // negatives; isfinite then stops infinity. Zero passes.
  if (!(sizeX >= 0.0f) || !std::isfinite(sizeX)) return;
  SetRectSize(m_backgroundRaw.Get(), sizeX, true);
  SetRectSize(m_background.Get(), sizeX, true);
}

void BackgroundUI::SetSizeY(float sizeY) {
  if (!(sizeY >= 0.0f) || !std::isfinite(sizeY)) return;
  SetRectSize(m_backgroundRaw.Get(), sizeY, false);
  SetRectSize(m_background.Get(), sizeY, false);
}

/* PANEL */

void MarkNotesPanel::OnStart() { _rectTransform = GetComponent<engine::ui::RectTransform>(); }

// Decides which sections fit the note and binds only those it shows. A null note returns at once
// and leaves the panel as it is.
void MarkNotesPanel::OnSelectNote(MarkNote* markNote) {
  if (!markNote) return;
  engine::ui::InputField* input = markNote->m_input.Get();
  engine::ui::Text* label = markNote->m_text.Get();
  const bool hasText = input || label;
  if (TextUI* text = m_textUI.Get()) {
    text->GetSceneObject().SetActive(hasText);
    if (hasText) {
      // TextUI keeps this callback after the call ends, so it holds a handle and not the raw
      // pointer.
      const engine::Handle<MarkNote> note(markNote);
      text->InitTextUI(input, markNote->background.Get(), label, [note](float angle) {
        if (MarkNote* n = note.Get()) n->SetGraphicRotation(angle);
      });
    }
  }
  if (LineUI* line = m_lineUI.Get()) {
    engine::ui::Image* image = markNote->LineImage();
    // A line that exists but is switched off counts as no line, so its editor is hidden too.
    const bool shown = image && image->GetSceneObject().ActiveSelf();
    line->GetSceneObject().SetActive(shown);
    if (shown) line->InitLineUI(image);
  }
  if (BackgroundUI* bg = m_backgroundUI.Get()) {
    const bool hasBackground = markNote->rawBackground.Exists() || markNote->background.Exists();
    // The text section already offers background colour and pictures, so this one appears only
    // when there is a background and the text section is not in use.
    const bool shown = !(m_textUI.Exists() && hasText) && hasBackground;
    bg->GetSceneObject().SetActive(shown);
    if (shown) {
      // The argument type picks the overload, one for the raw picture and one for the image. Both
      // run even with null, so a picture of the former note does not stay bound.
      bg->InitBackgroundUI(markNote->rawBackground.Get());
      bg->InitBackgroundUI(markNote->background.Get());
    }
  }
  if (SizeUI* size = m_sizeUI.Get()) size->GetSceneObject().SetActive(false);
  ShowPanel();
}

void MarkNotesPanel::OnSelectMeter(ArrowMeter* arrowMeter) {
  if (SizeUI* size = m_sizeUI.Get()) {
    // Passes itself along because SizeUI, unlike TextUI and LineUI, does not search for the panel.
    size->InitSizeUI(arrowMeter, this);
    size->GetSceneObject().SetActive(true);
  }
  if (LineUI* line = m_lineUI.Get()) line->GetSceneObject().SetActive(false);
  if (TextUI* text = m_textUI.Get()) text->GetSceneObject().SetActive(false);
  ShowPanel();
}

void MarkNotesPanel::Show() {
  if (ShowHideAnimation* anim = showHideAnimation.Get())
    anim->Show();
  else
    GetSceneObject().SetActive(true);
}

// onHide is raised right after hiding is requested, with or without an animation; the manager
// answers it by clearing the selection.
void MarkNotesPanel::Hide() {
  if (ShowHideAnimation* anim = showHideAnimation.Get())
    anim->Hide();
  else
    GetSceneObject().SetActive(false);
  onHide.Invoke();
}

// Switches visibility only and raises no onHide itself, so the manager's deselection is not run
// from here.
void MarkNotesPanel::ShowHide() {
  if (ShowHideAnimation* anim = showHideAnimation.Get()) {
    if (anim->IsShown())
      anim->Hide();
    else
      anim->Show();
    return;
  }
  GetSceneObject().SetActive(!GetSceneObject().ActiveSelf());
}

// The order matters: Hide raises onHide, which clears the selection, so the listeners must delete
// the selected object before that. With no listeners the panel stays open.
void MarkNotesPanel::OnDeleteButton() {
  if (onDeleteButton.Empty()) return;
  onDeleteButton.Invoke();
  Hide();
}

// There is one callback slot for all editors. Opening the picker for the background after the text
// colour replaces the text's callback, and later changes go to the background alone.
void MarkNotesPanel::ShowColorPicker(std::function<void(const engine::Color&)> callback, const engine::Color& color) {
  pickerColor_ = color;
  pickerCallback_ = std::move(callback);
  if (engine::SceneObject* picker = colorPicker.Get()) picker->SetActive(true);
}

void MarkNotesPanel::OnPickerColor(const engine::Color& color) {
  pickerColor_ = color;
  if (pickerCallback_) pickerCallback_(color);
}

/* WIRING */

void MarkNotesPanelManager::OnStart() {
  engine::World& world = engine::World::Current();
  m_notesManager = world.FindObjectOfType<MarkNotesManager>(true);
  m_dimensionsCreator = world.FindObjectOfType<DimensionsCreator>(true);
  MarkNotesPanel* panel = markNotesPanel.Get();
  // Without a panel nothing is subscribed. Below, the notes manager and the dimensions creator are
  // each optional, and a missing one does not stop the other from being connected.
  if (!panel) return;
  const engine::Handle<MarkNotesPanel> p(panel);
  if (MarkNotesManager* notes = m_notesManager.Get())
    noteSub_ = notes->onNoteSelected.Subscribe([p](MarkNote* note) {
      if (MarkNotesPanel* panel = p.Get()) panel->OnSelectNote(note);
    });
  if (DimensionsCreator* creator = m_dimensionsCreator.Get())
    meterSub_ = creator->onMeterSelected.Subscribe([p](ArrowMeter* meter) {
      if (MarkNotesPanel* panel = p.Get()) panel->OnSelectMeter(meter);
    });
  const engine::Handle<MarkNotesPanelManager> self(this);
  deleteSub_ = panel->onDeleteButton.Subscribe([self] {
    if (MarkNotesPanelManager* m = self.Get()) m->OnDeleteCurrentMetricks();
  });
  hideSub_ = panel->onHide.Subscribe([self] {
    if (MarkNotesPanelManager* m = self.Get()) m->OnDeselectMetricks();
  });
}

// Ends the subscriptions to the managers and the panel. If deleteSub_ was the only listener of
// onDeleteButton, the panel's delete button does nothing from then on.
void MarkNotesPanelManager::OnDestroy() {
  noteSub_.Reset();
  meterSub_.Reset();
  deleteSub_.Reset();
  hideSub_.Reset();
}

// Which kind of object is selected is not tracked here, so both owners are asked. After a deletion
// Hide leads on to OnDeselectMetricks, which therefore also runs when the selected object has just
// been removed.
void MarkNotesPanelManager::OnDeleteCurrentMetricks() {
  if (MarkNotesManager* notes = m_notesManager.Get()) notes->DeleteCurrentSelected();
  if (DimensionsCreator* creator = m_dimensionsCreator.Get()) creator->DestroySelectedMeter();
}

void MarkNotesPanelManager::OnDeselectMetricks() {
  if (DimensionsCreator* creator = m_dimensionsCreator.Get()) creator->SetSelectedMeter(nullptr);
  if (MarkNotesManager* notes = m_notesManager.Get()) notes->ChangeSelectedNote(nullptr);
}

}  // namespace DuduverudIzeriv
