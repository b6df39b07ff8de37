/*
 * Turns one prefab object into different kinds of cell by switching its parts on and off. SetText
 * with `editable` picks label or input field, and the active flags it leaves decide where the
 * later SetText and GetText go. Because cells are reused, the Init overloads and Inint set the
 * visibility of every part, including those they do not need. Missing parts are skipped.
 */
#include "ui/toolkit/tables/TableCell.h"

#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

namespace {

template <class T>
void Show(const engine::Handle<T>& part, bool shown) {
  if (T* p = part.Get()) p->GetSceneObject().SetActive(shown);
}

template <class T>
bool Shown(const engine::Handle<T>& part) {
  // Looks at the object's own flag, not its parents', so a cell inside a hidden table can still be
  // read and written.
  T* p = part.Get();
  return p && p->GetSceneObject().ActiveSelf();
}

}  // namespace

void TableCell::OnCloned(const engine::CloneMap& map) {
  _text = map.Remap(_text);
  _image = map.Remap(_image);
  _rawImage = map.Remap(_rawImage);
  _input = map.Remap(_input);
  _background = map.Remap(_background);
  _button = map.Remap(_button);
  // The part handles follow the copy, but the row link is cleared so that the copy does not point
  // at the source's row.
  ParentRow.Reset();
}

std::string TableCell::Text() const { return _text.Exists() ? _text->GetText() : std::string(); }

// The text goes to the part about to be shown; the hidden one keeps its old content.
void TableCell::SetText(const std::string& text, bool editable) {
  if (editable) {
    if (engine::ui::InputField* input = _input.Get()) input->SetText(text);
  } else if (engine::ui::Text* label = _text.Get()) {
    label->SetText(text);
  }
  Show(_text, !editable);
  Show(_input, editable);
}

void TableCell::SetText(const std::string& text) {
  // When neither part is shown, as in a button cell, the text is dropped.
  if (Shown(_text))
    _text->SetText(text);
  else if (Shown(_input))
    _input->SetText(text);
}

std::string TableCell::GetText() const {
  if (Shown(_text)) return _text->GetText();
  if (Shown(_input)) return _input->GetText();
  return {};
}

float TableCell::GetCellHeight() const { return _text.Exists() ? _text->GetRectTransform().GetSizeDelta().y : 0; }

float TableCell::GetTextCellHeight() const { return _text.Exists() ? _text->PreferredHeight() : 0; }

void TableCell::SetTextCenterAligin() {
  engine::ui::Text* label = _text.Get();
  if (!label) return;
  label->alignment = engine::ui::TextAnchor::MiddleCenter;
  engine::ui::RectTransform& rect = label->GetRectTransform();
  // Anchors spanning the width at half height, a centred pivot and a zero position put the label
  // on the cell's horizontal midline.
  rect.SetAnchorMin({0, 0.5f});
  rect.SetAnchorMax({1, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({0, 0});
}

void TableCell::ShowTexture(engine::Texture2D* texture) {
  Show(_image, false);
  if (engine::ui::RawImage* raw = _rawImage.Get()) {
    // The pixel size goes along with the texture; a null texture passes a zero size.
    const engine::Vector2 size = texture ? engine::Vector2(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()))
                                         : engine::Vector2();
    raw->SetTexture(texture, size);
  }
  Show(_rawImage, true);
}

void TableCell::ShowSprite(std::shared_ptr<engine::ui::Sprite> sprite) {
  Show(_rawImage, false);
  if (engine::ui::Image* image = _image.Get()) image->SetSprite(std::move(sprite));
  Show(_image, true);
}

// A null colour means no background at all, which differs from a transparent one that stays
// active.
void TableCell::SetBackground(const engine::Color* color) {
  if (!color) {
    Show(_background, false);
    return;
  }
  if (engine::ui::RawImage* background = _background.Get()) background->SetColor(*color);
  // A cell the pool hands on may have had its ground hidden.
  Show(_background, true);
}

void TableCell::ShowButton(bool shown) { Show(_button, shown); }

void TableCell::Init(const std::string& text, engine::Texture2D* texture, engine::Color backgroundColor, bool editable) {
  SetText(text, editable);
  // The picture is set even when null, which clears one left by an earlier use of the cell.
  ShowTexture(texture);
  SetBackground(&backgroundColor);
  ShowButton(false);
}

void TableCell::Init(const std::string& text, std::shared_ptr<engine::ui::Sprite> icon, engine::Color backgroundColor, bool editable) {
  SetText(text, editable);
  ShowSprite(std::move(icon));
  SetBackground(&backgroundColor);
  ShowButton(false);
}

void TableCell::Init(const std::string& text, engine::Texture2D* icon, bool editable) {
  SetText(text, editable);
  ShowTexture(icon);
  SetBackground(nullptr);
  ShowButton(false);
}

void TableCell::Init(const std::string& text, std::shared_ptr<engine::ui::Sprite> icon, bool editable) {
  SetText(text, editable);
  ShowSprite(std::move(icon));
  SetBackground(nullptr);
  ShowButton(false);
}

void TableCell::Init(const std::string& text, bool editable) {
  SetText(text, editable);
  Show(_image, false);
  Show(_rawImage, false);
  SetBackground(nullptr);
  ShowButton(false);
}

void TableCell::Inint(const std::string& buttonText, std::function<void(TableCell*)> callback) {
  Show(_text, false);
  Show(_input, false);
  Show(_image, false);
  Show(_rawImage, false);
  SetBackground(nullptr);
  ShowButton(true);
  engine::ui::Button* button = _button.Get();
  if (!button) return;
  // A reused cell may still carry the listener of its last use; without this, one click would run
  // both callbacks.
  button->onClick.RemoveAllListeners();
  if (callback) {
    // The listener is stored in the button, so it holds a handle and does nothing once the cell is
    // gone.
    engine::Handle<TableCell> self = this;
    button->onClick.AddListener([self, callback] {
      if (TableCell* cell = self.Get()) callback(cell);
    });
  }
  if (auto* caption = button->GetComponentInChildren<engine::ui::Text>(true)) caption->SetText(buttonText);
}

}  // namespace DuduverudIzeriv
