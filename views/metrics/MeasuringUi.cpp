/*
 * Builds the measuring interface in code: the templates for notes, the toolbar that switches modes
 * of MetricsCreationUI, and the side panel whose fields, swatches and buttons drive the editors of
 * MarkNotesPanel. Small helpers make the rows, and the builders join them to the components by
 * handles, so a press that comes after an editor has gone does nothing. Templates, toolbar strip
 * and panel are left inactive; MeasuringToolbar::Show and the panel's own Show bring the last two
 * up. The panel's canvas has sorting order 4, above the toolbar's 3.
 */
#include "views/metrics/MeasuringUi.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/ColorPickerWidget.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/RightSlotPlacement.h"
#include "ui/toolkit/ToggleButton.h"
#include "views/metrics/MarkNotes.h"
#include "views/metrics/MarkNotesPanel.h"
#include "views/metrics/MetricsCreationUI.h"

namespace DuduverudIzeriv {

namespace ui = engine::ui;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

namespace {

// World units per canvas unit of a note's text box: a box 220 units wide is 1.54 m across, which
// the notes' projection toward the camera keeps at a readable size on screen.
constexpr float kNoteScale = 0.007f;
// Canvas units of paper round the text field: where a click selects the note (on the text, it
// edits the text).
constexpr Vector2 kNoteMargin{14, 12};
// With the margin taken off each side, the text field is 192 by 40. CardPicture draws its textures
// at this same 220 by 64, so a chosen card covers the paper exactly; change the two together.
constexpr Vector2 kNoteBox{220, 64};
const Color kInk(0.1f, 0.1f, 0.12f, 1);
const Color kPaper(1, 0.98f, 0.86f, 0.95f);
const Color kLineInk(0.15f, 0.2f, 0.35f, 1);
const Color kPanel(0.97f, 0.97f, 0.98f, 1);
const Color kPressed(0.55f, 0.75f, 1.0f, 1);

// Anchors the rectangle to all four sides of its parent, so the size delta is a difference from
// the parent's size. An inset of 14 and 12 in a 220 by 64 box gives -28 and -24, that is 192 by
// 40.
ui::RectTransform& Stretch(SceneObject& o, Vector2 inset = {0, 0}) {
  ui::RectTransform* rect = ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({-2 * inset.x, -2 * inset.y});
  rect->SetAnchoredPosition({0, 0});
  return *rect;
}

ui::Text& AddLabel(SceneObject& parent, const char* name, const std::string& text, int size, ui::TextAnchor anchor) {
  SceneObject& o = ui::CreateUIObject(name, &parent.GetTransform());
  Stretch(o, {6, 2});
  auto* label = o.AddComponent<ui::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->SetColor(kInk);
  label->alignment = anchor;
  // A label takes no clicks, so they land on the button, field or paper it lies on.
  label->SetRaycastTarget(false);
  return *label;
}

// One note template: the note's own world-space canvas at its point; its text box (scaled from
// canvas units to metres) with a paper background, a picture the panel can put over it and the
// text; a leader line from the point to the box when asked.
SceneObject& NoteTemplate(SceneObject& holder, const char* name, bool withInput, bool withLine) {
  SceneObject& root = ui::CreateUIObject(name, &holder.GetTransform());
  ui::RectTransform* rootRect = ui::RectTransform::Of(root);
  // The root has no extent of its own: it marks the note's point, and line and box are laid out
  // around it.
  rootRect->SetSizeDelta({0, 0});
  rootRect->SetPivot({0.5f, 0.5f});
  root.AddComponent<ui::Canvas>()->SetRenderMode(ui::RenderMode::WorldSpace);
  auto* group = root.AddComponent<ui::CanvasGroup>();
  auto* note = root.AddComponent<MarkNote>();
  note->canvasGroup = group;

  if (withLine) {
    SceneObject& line = ui::CreateUIObject("Line", &root.GetTransform());
    ui::RectTransform* lineRect = ui::RectTransform::Of(line);
    lineRect->SetPivot({0.5f, 0.5f});
    // The line hangs on the unscaled root, so its 0.012 is in world units, not in the box's canvas
    // units. It starts with no length.
    lineRect->SetSizeDelta({0.012f, 0});
    auto* image = line.AddComponent<ui::Image>();
    image->SetColor(kLineInk);
    image->SetRaycastTarget(false);
    note->m_line = lineRect;
  }

  SceneObject& box = ui::CreateUIObject("Graphic", &root.GetTransform());
  ui::RectTransform* boxRect = ui::RectTransform::Of(box);
  // The pivot is the middle of the lower edge, so the box stands on its position and grows upward
  // and to both sides when resized.
  boxRect->SetPivot({0.5f, 0});
  boxRect->SetSizeDelta(kNoteBox);
  box.GetTransform().SetLocalScale({kNoteScale, kNoteScale, kNoteScale});
  note->m_graphic = boxRect;
  // The paper is what a click selects the note by (the text field takes clicks on the text).
  auto* paper = box.AddComponent<ui::Image>();
  paper->SetColor(kPaper);
  note->background = paper;
  // Created after the paper and before the text, so it is drawn between them. It ignores clicks,
  // which leaves the paper beneath as the target for selecting the note.
  SceneObject& picture = ui::CreateUIObject("Picture", &box.GetTransform());
  ui::RectTransform* pictureRect = ui::RectTransform::Of(picture);
  pictureRect->SetPivot({0.5f, 0.5f});
  pictureRect->SetSizeDelta(kNoteBox);
  auto* raw = picture.AddComponent<ui::RawImage>();
  raw->SetRaycastTarget(false);
  note->rawBackground = raw;

  // A template gets either an input field or a plain label, never both. OnSelectNote and TextUI
  // take the field first and fall back to the label.
  if (withInput) {
    SceneObject& field = ui::CreateUIObject("Input", &box.GetTransform());
    Stretch(field, kNoteMargin);
    // Clear, but what a click on the text lands on.
    field.AddComponent<ui::Image>()->SetColor(Color(1, 1, 1, 0));
    ui::Text& text = AddLabel(field, "Text", "", 18, ui::TextAnchor::MiddleCenter);
    ui::Text& hint = AddLabel(field, "Placeholder", "Текст заметки", 18, ui::TextAnchor::MiddleCenter);
    hint.SetColor(Color(0.55f, 0.55f, 0.55f, 1));
    auto* input = field.AddComponent<ui::InputField>();
    input->textComponent = &text;
    input->placeholder = &hint;
    input->characterLimit = static_cast<int>(MarkNote::kMaxTextBytes);
    note->m_input = input;
  } else {
    note->m_text = &AddLabel(box, "Text", "", 18, ui::TextAnchor::MiddleCenter);
  }
  // Inactive itself and held under an inactive parent, so the template is not shown in the scene.
  root.SetActive(false);
  return root;
}

// A note's background picture: a soft card with a coloured edge, in canvas units of the box.
engine::Texture2D* CardPicture(const Color& face, const Color& edge) {
  constexpr int kWidth = 220, kHeight = 64, kEdge = 5;
  engine::Texture2D* texture = engine::Texture2D::Create(kWidth, kHeight, engine::TextureFormat::RGBA32, false);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // With an edge of 5 the border is columns 0 to 4 and 215 to 219, and rows 0 to 4 and 59 to
      // 63.
      const bool border = x < kEdge || y < kEdge || x >= kWidth - kEdge || y >= kHeight - kEdge;
      texture->SetPixel(x, y, border ? edge : face);
    }
  texture->Apply();
  return texture;
}

// The pivot is moved to the top left corner, so at is where that corner goes. Offsets downward are
// negative here: -102 lies 102 below the top, while Field and Swatch are given positive offsets.
SceneObject& PanelButton(SceneObject& parent, const char* label, Vector2 at, std::function<void()> onClick) {
  SceneObject& button = CreateLabelledButton(parent, label, at, {0, 1});
  ui::RectTransform::Of(button)->SetPivot({0, 1});
  button.AddComponent<ui::Button>()->onClick.AddListener(std::move(onClick));
  return button;
}

// A caption and its field on one row of the panel.
ui::InputField& Field(SceneObject& section, const char* caption, const char* name, float y, float width = 120) {
  SceneObject& row = form::Block(section, std::string(name) + "Row", {0, y}, {280, 30});
  AddLabel(row, "Caption", caption, 15, ui::TextAnchor::MiddleLeft);
  return form::AddInput(row, name, {280 - width - 6, 0}, {width, 28}, kInk);
}

// A swatch button: its colour is the edited colour; a press opens the picker for it.
ui::Image& Swatch(SceneObject& section, const char* caption, const char* name, float y, std::function<void()> onClick) {
  SceneObject& row = form::Block(section, std::string(name) + "Row", {0, y}, {280, 30});
  AddLabel(row, "Caption", caption, 15, ui::TextAnchor::MiddleLeft);
  SceneObject& swatch = ui::CreateUIObject(name, &row.GetTransform());
  form::Place(swatch, {280 - 60 - 6, -1}, {60, 28});
  auto* image = swatch.AddComponent<ui::Image>();
  image->SetColor(Color::White());
  swatch.AddComponent<ui::Button>()->onClick.AddListener(std::move(onClick));
  return *image;
}

// Turns an editor's method into a listener for a text field. The handle is resolved at each call,
// so a field that outlives its editor calls nothing.
template <class Editor, class Method>
std::function<void(const std::string&)> OnText(Editor* editor, Method method) {
  const engine::Handle<Editor> handle(editor);
  return [handle, method](const std::string& text) {
    if (Editor* e = handle.Get()) (e->*method)(text);
  };
}

}  // namespace

/* THE TOOLBAR */

MeasuringToolbar* MeasuringToolbar::Find() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<MeasuringToolbar>(true) : nullptr;
}

// Only the strip is switched on and off. The toolbar component sits on the canvas object above it,
// which stays active.
bool MeasuringToolbar::IsShown() const { return strip.Exists() && strip->ActiveSelf(); }

void MeasuringToolbar::Show() {
  if (SceneObject* s = strip.Get()) s->SetActive(true);
}

// The mode is ended before the strip disappears, so that no tool stays in use without the buttons
// that would end it.
void MeasuringToolbar::Hide() {
  if (MetricsCreationUI* t = tools.Get()) t->ChangeMode(nullptr);
  if (SceneObject* s = strip.Get()) s->SetActive(false);
}

// The position in the list matters: the toolbar's plain note button asks for template 0. Clearing
// first means a second call replaces the list and does not add to it. The last template has a
// label in place of an input field, so its text is changed through the panel.
void BuildNoteTemplates(MarkNotesManager& notes) {
  SceneObject& holder = ui::CreateUIObject("NoteTemplates", nullptr);
  holder.SetActive(false);
  notes.markNotesPrefabs.clear();
  notes.markNotesPrefabs.emplace_back(&NoteTemplate(holder, "Note", true, false));
  notes.markNotesPrefabs.emplace_back(&NoteTemplate(holder, "NoteWithLine", true, true));
  notes.markNotesPrefabs.emplace_back(&NoteTemplate(holder, "ChatBubble", false, false));
}

MeasuringToolbar& BuildMeasuringToolbar(MetricsCreationUI& tools) {
  SceneObject& canvasObject = ui::CreateUIObject("MeasuringCanvas", nullptr);
  canvasObject.AddComponent<ui::Canvas>()->SetSortingOrder(3);
  SceneObject& strip = ui::CreateUIObject("MeasuringToolbar", &canvasObject.GetTransform());
  // Centred just under the top bar with a gap of 4. The width of 100 is provisional; the real one
  // is set once the buttons have been placed.
  form::Place(strip, {0, -kTopBarHeight - 4}, {100, 44}, {0.5f, 1});
  strip.AddComponent<ui::Image>()->SetColor(kPanel);
  auto* toolbar = canvasObject.AddComponent<MeasuringToolbar>();
  toolbar->strip = &strip;
  toolbar->tools = &tools;

  const engine::Handle<MetricsCreationUI> handle(&tools);
  // At most one mode's toggle is on: the group turns the one before off when another is pressed.
  auto* group = strip.AddComponent<ToggleButtonGroup>();
  group->deactivateOnHide = true;
  // One list shared by all the listeners and filled as the toggles are made. The first toggle's
  // listener therefore also sees those added after it, which a copy of the list would miss.
  const auto all = std::make_shared<std::vector<engine::Handle<ToggleButton>>>();
  float x = 6;
  // Lays the buttons from left to right and moves x past each one: starting at 6, a button 100
  // wide puts the next at 112. The button must have its final width before it is placed.
  auto place = [&](SceneObject& o) {
    ui::RectTransform* rect = ui::RectTransform::Of(o);
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({x, -4});
    x += rect->GetSizeDelta().x + 6;
  };
  // A toggle of one mode: on starts it, off ends it unless another toggle of the group is on (its
  // mode takes over: the group turns this one off as the other goes on).
  auto toggle = [&](const char* label, void (*start)(MetricsCreationUI&)) -> ToggleButton* {
    SceneObject& o = CreateLabelledButton(strip, label, {0, 0}, {0, 1});
    place(o);
    auto* button = o.AddComponent<ToggleButton>();
    button->target = o.GetComponent<ui::Image>();
    button->enabledColor = kPressed;
    button->disabledColor = Color(0.95f, 0.95f, 0.95f, 1);
    button->hoverColor = Color(0.85f, 0.85f, 0.85f, 1);
    button->sendEventAtStart = false;
    all->emplace_back(button);
    const engine::Handle<ToggleButton> self(button);
    button->toggleEvent.AddListener([handle, start, all, self](bool on) {
      MetricsCreationUI* t = handle.Get();
      if (!t) return;
      // With the size mode on, pressing the note toggle sends off to the size toggle, which finds
      // the note toggle on and leaves the mode alone. Pressing the size toggle itself finds no
      // other on, and ChangeMode(nullptr) ends the mode.
      if (!on) {
        for (const engine::Handle<ToggleButton>& other : *all)
          if (other.Get() != self.Get() && other.Exists() && other->isOn) return;
        t->ChangeMode(nullptr);
        return;
      }
      start(*t);
    });
    return button;
  };
  // Four of the toggles are handed to tools as well; the selection toggle is not, and is known
  // only to this toolbar.
  tools.sizeButton = toggle("Размер", [](MetricsCreationUI& t) { t.StartCreateLinearDimension(); });
  tools.sizeWithCapButton = toggle("Размер с выносом", [](MetricsCreationUI& t) { t.StartCreateLinearDimensionWithCap(); });
  toggle("Выбор размеров", [](MetricsCreationUI& t) { t.StartSelectLinearDimensions(); });
  tools.textButton = toggle("Заметка", [](MetricsCreationUI& t) { t.StartCreateMarkNote(0); });
  tools.noteButton = toggle("Заметка с линией", [](MetricsCreationUI& t) { t.StartCreateMarkNoteWithLine(); });
  const engine::Handle<MeasuringToolbar> bar(toolbar);
  SceneObject& close = CreateLabelledButton(strip, "Закрыть", {0, 0}, {0, 1});
  place(close);
  close.AddComponent<ui::Button>()->onClick.AddListener([bar] {
    if (MeasuringToolbar* b = bar.Get()) b->Hide();
  });
  // By now x is 6 past the last button, so the strip ends with the same margin it begins with.
  ui::RectTransform::Of(strip)->SetSizeDelta({x, 44});
  strip.SetActive(false);
  return *toolbar;
}

/* THE NOTES PANEL */

MarkNotesPanelManager& BuildMarkNotesPanel() {
  SceneObject& canvasObject = ui::CreateUIObject("MarkNotesCanvas", nullptr);
  canvasObject.AddComponent<ui::Canvas>()->SetSortingOrder(4);
  SceneObject& panelObject = ui::CreateUIObject("MarkNotesPanel", &canvasObject.GetTransform());
  ui::RectTransform* rect = ui::RectTransform::Of(panelObject);
  // Tied to the right edge over the full height: 300 wide, a size delta of 0 in height, and 8 in
  // from the edge.
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({1, 1});
  rect->SetSizeDelta({300, 0});
  rect->SetAnchoredPosition({-8, 0});
  panelObject.AddComponent<ui::Image>()->SetColor(kPanel);
  auto* slot = panelObject.AddComponent<RightSlotPlacement>();
  slot->bottomMargin = kRightSlotBottomMargin;
  auto* panel = panelObject.AddComponent<MarkNotesPanel>();
  const engine::Handle<MarkNotesPanel> panelHandle(panel);

  SceneObject& head = form::Block(panelObject, "Title", {10, 8}, {280, 28});
  AddLabel(head, "Text", "Заметка", 17, ui::TextAnchor::MiddleLeft);

  // The note's text, its size and turn, its alignment and colours, and the background pictures.
  SceneObject& textSection = form::Block(panelObject, "TextUI", {10, 40}, {280, 270});
  auto* text = textSection.AddComponent<TextUI>();
  text->textInput = &Field(textSection, "Текст", "TextInput", 0, 170);
  // The text is applied at every change, so the note follows the typing. The number fields below
  // wait for the end of editing, or typing 18 would first apply a size of 1.
  text->textInput->onValueChanged.AddListener(OnText(text, &TextUI::OnSetText));
  text->textSize = &Field(textSection, "Размер текста", "TextSize", 34);
  text->textSize->SetContentType(ui::ContentType::IntegerNumber);
  text->textSize->onEndEdit.AddListener(OnText(text, &TextUI::OnSetTextSize));
  text->textRotation = &Field(textSection, "Поворот, °", "TextRotation", 68);
  text->textRotation->onEndEdit.AddListener(OnText(text, &TextUI::OnSetTextRotation));
  const engine::Handle<TextUI> textHandle(text);
  float x = 0;
  // The buttons stand in reading order while the numbers are those OnSetTextAllignment expects, so
  // centre is 0 although it comes second.
  for (const auto& [label, index] : std::vector<std::pair<const char*, int>>{{"Слева", 1}, {"По центру", 0}, {"Справа", 2}}) {
    // The capture is written index = index because a name from a structured binding cannot be
    // captured directly in C++17.
    SceneObject& b = PanelButton(textSection, label, {x, -102}, [textHandle, index = index] {
      if (TextUI* t = textHandle.Get()) t->OnSetTextAllignment(index);
    });
    x += ui::RectTransform::Of(b)->GetSizeDelta().x + 6;
  }
  text->textColor = &Swatch(textSection, "Цвет текста", "TextColor", 142, [textHandle] {
    if (TextUI* t = textHandle.Get()) t->OnSelectTextColor();
  });
  text->backgroundColor = &Swatch(textSection, "Цвет фона", "BackgroundColor", 176, [textHandle] {
    if (TextUI* t = textHandle.Get()) t->OnSelectBackgroundColor();
  });
  SceneObject& pictures = form::Block(textSection, "Backgrounds", {0, 208}, {280, 60});
  AddLabel(form::Block(pictures, "Caption", {0, 0}, {280, 26}), "Text", "Фон", 15, ui::TextAnchor::MiddleLeft);
  // Each pair is face and edge colour. The order here becomes the index that SelectBackground
  // takes; the choices are built at the end, once there is a manager to hold the pictures.
  const std::vector<std::pair<Color, Color>> cards = {{Color(1, 1, 1, 1), Color(0.55f, 0.6f, 0.7f, 1)},
                                                      {Color(1, 0.95f, 0.6f, 1), Color(0.85f, 0.7f, 0.2f, 1)},
                                                      {Color(0.85f, 0.93f, 1, 1), Color(0.3f, 0.5f, 0.85f, 1)}};

  // The leader line's width and colour.
  SceneObject& lineSection = form::Block(panelObject, "LineUI", {10, 316}, {280, 70});
  auto* line = lineSection.AddComponent<LineUI>();
  Field(lineSection, "Толщина линии", "LineWidth", 0).onEndEdit.AddListener(OnText(line, &LineUI::SetWidth));
  const engine::Handle<LineUI> lineHandle(line);
  line->lineColor = &Swatch(lineSection, "Цвет линии", "LineColor", 34, [lineHandle] {
    if (LineUI* l = lineHandle.Get()) l->OnSelectLineColor();
  });

  // A dimension line's colour, label size and width (in place of the note's editors).
  SceneObject& sizeSection = form::Block(panelObject, "SizeUI", {10, 40}, {280, 110});
  auto* size = sizeSection.AddComponent<SizeUI>();
  size->textSizeInput = &Field(sizeSection, "Размер подписи", "LabelSize", 0);
  size->textSizeInput->onEndEdit.AddListener(OnText(size, &SizeUI::OnSetTextSize));
  size->lineWidthInput = &Field(sizeSection, "Толщина линии", "MeterWidth", 34);
  size->lineWidthInput->onEndEdit.AddListener(OnText(size, &SizeUI::OnSetLineWidth));
  const engine::Handle<SizeUI> sizeHandle(size);
  size->sizeColor = &Swatch(sizeSection, "Цвет", "MeterColor", 68, [sizeHandle] {
    if (SizeUI* s = sizeHandle.Get()) s->OnSelectColor();
  });
  sizeSection.SetActive(false);

  // A background's size, for a note without a text.
  SceneObject& backgroundSection = form::Block(panelObject, "BackgroundUI", {10, 316}, {280, 70});
  auto* background = backgroundSection.AddComponent<BackgroundUI>();
  const engine::Handle<BackgroundUI> backgroundHandle(background);
  // SetSizeX takes a number, not text, so the reading is done here and not through OnText. Text
  // that does not read leaves the size alone, and SetSizeX itself refuses negative values.
  Field(backgroundSection, "Ширина фона", "BackgroundWidth", 0).onEndEdit.AddListener([backgroundHandle](const std::string& t) {
    float v = 0;
    if (BackgroundUI* b = backgroundHandle.Get(); b && TryReadDecimal(t, v)) b->SetSizeX(v);
  });
  Field(backgroundSection, "Высота фона", "BackgroundHeight", 34).onEndEdit.AddListener([backgroundHandle](const std::string& t) {
    float v = 0;
    if (BackgroundUI* b = backgroundHandle.Get(); b && TryReadDecimal(t, v)) b->SetSizeY(v);
  });
  backgroundSection.SetActive(false);

  // The colour picker the editors share, under their sections.
  SceneObject& pickerObject = form::Block(panelObject, "ColorPicker", {10, 392}, {280, 170});
  SceneObject& square = form::Block(pickerObject, "Square", {0, 0}, {220, 160});
  SceneObject& strip = form::Block(pickerObject, "Strip", {228, 0}, {24, 160});
  SceneObject& swatch = form::Block(pickerObject, "Swatch", {258, 0}, {22, 22});
  auto* picker = pickerObject.AddComponent<ColorPickerWidget>();
  picker->square = square.AddComponent<ui::RawImage>();
  picker->strip = strip.AddComponent<ui::RawImage>();
  picker->swatch = swatch.AddComponent<ui::Image>();
  // The widget knows nothing of the editors: the panel passes each colour to whichever of them
  // opened the picker last.
  picker->onValueChanged.Add([panelHandle](engine::Color c) {
    if (MarkNotesPanel* p = panelHandle.Get()) p->OnPickerColor(c);
  });
  // Stays hidden until an editor asks for a colour through ShowColorPicker.
  pickerObject.SetActive(false);
  panel->colorPicker = &pickerObject;

  SceneObject& buttons = form::Block(panelObject, "Buttons", {10, 570}, {280, 40});
  PanelButton(buttons, "Удалить", {0, 0}, [panelHandle] {
    if (MarkNotesPanel* p = panelHandle.Get()) p->OnDeleteButton();
  });
  // Closing also deselects, since Hide raises onHide and the manager listens to it.
  PanelButton(buttons, "Закрыть", {120, 0}, [panelHandle] {
    if (MarkNotesPanel* p = panelHandle.Get()) p->Hide();
  });

  // OnSelectNote and OnSelectMeter skip a section whose handle is empty, so a new editor has to be
  // entered here to be shown and bound.
  panel->m_textUI = text;
  panel->m_lineUI = line;
  panel->m_sizeUI = size;
  panel->m_backgroundUI = background;
  panelObject.SetActive(false);

  // The manager is put on the canvas object and not on the panel, which has just been made
  // inactive; there it can start and subscribe to the selections that open the panel. Its
  // markNotesPanel must be set before OnStart, which otherwise subscribes to nothing.
  auto* manager = canvasObject.AddComponent<MarkNotesPanelManager>();
  manager->markNotesPanel = panel;
  x = 0;
  // The choices stand at 0, 90 and 180, each 80 wide, so the last ends at 260 within the 280 of
  // the section.
  for (std::size_t i = 0; i < cards.size(); ++i) {
    engine::Texture2D* card = CardPicture(cards[i].first, cards[i].second);
    manager->m_textBackgrounds.emplace_back(card);
    SceneObject& choice = form::Block(pictures, "Background" + std::to_string(i + 1), {x, 28}, {80, 28});
    // The button shows the whole 220 by 64 card squeezed into 80 by 28; the note gets the same
    // texture at its own size.
    choice.AddComponent<ui::RawImage>()->SetTexture(engine::Handle<engine::Object>(card), {80, 28});
    // The same position as in m_textBackgrounds, where the card was just added. Pictures and
    // buttons must be added in step, or a press would choose another card.
    const int index = static_cast<int>(i);
    choice.AddComponent<ui::Button>()->onClick.AddListener([textHandle, index] {
      if (TextUI* t = textHandle.Get()) t->SelectBackground(index);
    });
    x += 90;
  }
  return *manager;
}

}  // namespace DuduverudIzeriv
