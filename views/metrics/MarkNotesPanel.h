#pragma once
// The notes panel: the right-hand panel that edits the selected note (its text, leader line and
// background) or the selected dimension line (colour, label size, line width), with the editors
// SizeUI, TextUI, LineUI and BackgroundUI. MarkNotesPanelManager wires the panel to the notes
// manager and the dimensions creator at start. Typed numbers that do not read change nothing.
// Lifecycle: the editors find the panel at start (or at first use while inactive); MarkNotesPanel takes its rectangle at start;
// MarkNotesPanelManager subscribes at start and unsubscribes when destroyed.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/ShowHideAnimation.h"
#include "views/metrics/ArrowMeter.h"
#include "views/metrics/DimensionsCreator.h"
#include "views/metrics/MarkNotes.h"

namespace DuduverudIzeriv {

class MarkNotesPanel;

// Whole numbers and decimals as the editors read them; false for anything else.
bool TryReadWhole(std::string_view text, int& value);
bool TryReadDecimal(std::string_view text, float& value);

class SizeUI : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> sizeColor;
  engine::Handle<engine::ui::InputField> textSizeInput, lineWidthInput;

  void InitSizeUI(ArrowMeter* arrowMeter, MarkNotesPanel* markNotesPanel);
  void OnSelectColor();
  void OnSetColor(const engine::Color& color);
  // n / 100 as the label size.
  void OnSetTextSize(std::string_view text);
  void OnSetLineWidth(std::string_view text);
  void ResetSizeUI();
  ArrowMeter* Meter() const { return m_arrowMeter.Get(); }

 private:
  engine::Handle<ArrowMeter> m_arrowMeter;
  engine::Handle<MarkNotesPanel> m_notesPanel;
};

class TextUI : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> textInput, textSize, textRotation;
  engine::Handle<engine::ui::Image> textColor, backgroundColor;

  void InitTextUI(engine::ui::InputField* inputField, engine::ui::Image* background, engine::ui::Text* text,
                  std::function<void(float)> onRotate);
  void OnSetText(std::string_view text);
  void OnSetTextSize(std::string_view value);
  // 0 middle centre, 1 middle left, 2 middle right; others nothing.
  void OnSetTextAllignment(int index);
  void OnSetTextRotation(std::string_view text);
  void OnSelectTextColor();
  void SetTextColor(const engine::Color& color);
  void OnSelectBackgroundColor();
  void SetColorBackground(const engine::Color& color);
  void SetBackgroundTexture(engine::Handle<engine::Object> texture);
  // Puts the index-th of the notes panel manager's background pictures into the note's raw
  // background at the picture's own size; an index outside them changes nothing.
  void SelectBackground(int index);
  void ResetTextUI();
  engine::ui::Text* EditedText() const { return m_text.Get(); }

 protected:
  void OnStart() override;

 private:
  engine::Handle<engine::ui::Text> m_text;
  engine::Handle<engine::ui::RawImage> m_backgroundRaw;
  engine::Handle<engine::ui::Image> m_background;
  engine::Handle<engine::ui::InputField> m_textInput;
  engine::Handle<MarkNotesPanel> m_notesPanel;
  std::function<void(float)> m_onRotate;
  MarkNotesPanel* Panel();
};

class LineUI : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> lineColor;

  void InitLineUI(engine::ui::Image* line);
  void SetWidth(std::string_view text);
  void OnSelectLineColor();
  void SetColor(const engine::Color& color);

 protected:
  void OnStart() override;

 private:
  engine::Handle<engine::ui::Image> m_line;
  engine::Handle<MarkNotesPanel> m_notesPanel;
  MarkNotesPanel* Panel();
};

class BackgroundUI : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> m_background;
  engine::Handle<engine::ui::RawImage> m_backgroundRaw;

  // Takes the note's background pictures to edit (either may be null).
  void InitBackgroundUI(engine::ui::RawImage* rawImage) { m_backgroundRaw = rawImage; }
  void InitBackgroundUI(engine::ui::Image* image) { m_background = image; }
  void SetColor(const engine::Color& color);
  // The width or height of both pictures' rectangles; a negative or broken size changes nothing.
  void SetSizeX(float sizeX);
  void SetSizeY(float sizeY);
};

class SizeCapUI : public engine::Component {};

class MarkNotesPanel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> colorPicker;  // the colour picker window
  engine::Handle<ShowHideAnimation> showHideAnimation;
  engine::Handle<TextUI> m_textUI;
  engine::Handle<LineUI> m_lineUI;
  engine::Handle<SizeUI> m_sizeUI;
  engine::Handle<BackgroundUI> m_backgroundUI;
  engine::Event<> onDeleteButton;
  engine::Event<> onHide;

  void OnSelectNote(MarkNote* markNote);
  void OnSelectMeter(ArrowMeter* arrowMeter);
  void ShowPanel() { Show(); }
  void Show();
  // Then onHide.
  void Hide();
  void ShowHide();
  std::string GetPanelName() const { return ""; }
  engine::ui::RectTransform* GetRectTransform() const { return _rectTransform.Get(); }
  // With listeners: raises onDeleteButton, then hides the panel.
  void OnDeleteButton();
  // Shows the colour picker on `color`; its changes go to `callback`.
  void ShowColorPicker(std::function<void(const engine::Color&)> callback, const engine::Color& color);
  // The picker's colour changed.
  void OnPickerColor(const engine::Color& color);
  const engine::Color& PickerColor() const { return pickerColor_; }

 protected:
  void OnStart() override;

 private:
  engine::Handle<engine::ui::RectTransform> _rectTransform;
  std::function<void(const engine::Color&)> pickerCallback_;
  engine::Color pickerColor_;
};

class MarkNotesPanelManager : public engine::Component {
 public:
  engine::Handle<MarkNotesPanel> markNotesPanel;
  // The pictures a note's background can be chosen from (textures), in the order offered.
  std::vector<engine::Handle<engine::Object>> m_textBackgrounds;

  // The selected note and the selected dimension line both go.
  void OnDeleteCurrentMetricks();
  void OnDeselectMetricks();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Handle<DimensionsCreator> m_dimensionsCreator;
  engine::Handle<MarkNotesManager> m_notesManager;
  engine::Subscription noteSub_, meterSub_, deleteSub_, hideSub_;
};

}  // namespace DuduverudIzeriv
