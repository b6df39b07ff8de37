#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {

// Byte length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

void PopLastCodePoint(std::string& s) {
  if (s.empty()) return;
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  s.erase(i);
}

std::size_t CodePointCount(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool Accepts(const std::string& current, std::string_view ch, ContentType type) {
  if (type == ContentType::Standard || type == ContentType::Password) return ch != "\n" && ch != "\r";
  const char c = ch.size() == 1 ? ch[0] : '\0';
  if (c >= '0' && c <= '9') return true;
  if (c == '-') return current.empty();
  if (type == ContentType::DecimalNumber && (c == '.' || c == ','))
    return current.find('.') == std::string::npos && current.find(',') == std::string::npos;
  return false;
}

}  // namespace

std::string InputField::Validate(std::string_view text, ContentType type, int characterLimit) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string_view ch = text.substr(i, n);
    i += n;
    if (characterLimit > 0 && CodePointCount(out) >= static_cast<std::size_t>(characterLimit)) break;
    if (Accepts(out, ch, type)) out += ch;
  }
  return out;
}

void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  Set(text_, true);
}

void InputField::Set(std::string_view text, bool notify) {
  std::string valid = Validate(text, contentType_, characterLimit);
  if (valid == text_) {
    ShowText();
    return;
  }
  text_ = std::move(valid);
  ShowText();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
  if (Text* t = textComponent.Get()) {
    if (contentType_ == ContentType::Password) {
      std::string dots;
      for (std::size_t n = CodePointCount(text_); n > 0; --n) dots += "\u2022";
      t->SetText(dots);
    } else {
      t->SetText(text_);
    }
  }
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || readOnly) return;
  if (!focused_) textBeforeEdit_ = text_;
  focused_ = true;
  if (EventSystem* es = EventSystem::Current(); es && es->GetCurrentSelectedGameObject() != &GetSceneObject())
    es->SetSelectedGameObject(&GetSceneObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& data) {
  if (data.button == InputButton::Left) ActivateInputField();
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  textComponent = map.Remap(textComponent);
  placeholder = map.Remap(placeholder);
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnUpdate() {
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Escape)) {
    Set(textBeforeEdit_, true);
    DeactivateInputField();
    return;
  }
  std::string next = text_;
  if (Input::GetKeyDown(KeyCode::Backspace)) PopLastCodePoint(next);
  const std::string& typed = Input::InputString();
  for (std::size_t i = 0; i < typed.size();) {
    const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
    const std::string_view ch = std::string_view(typed).substr(i, n);
    i += n;
    if (ch == "\b") {
      PopLastCodePoint(next);
    } else if (ch == "\n" || ch == "\r") {
      Set(next, true);
      DeactivateInputField();
      return;
    } else if ((characterLimit <= 0 || CodePointCount(next) < static_cast<std::size_t>(characterLimit)) &&
               Accepts(next, ch, contentType_)) {
      next += ch;
    }
  }
  Set(next, true);
  if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

}  // namespace engine::ui
