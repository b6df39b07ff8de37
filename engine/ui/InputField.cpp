/*
 * Turns keys, clicks and clipboard text into edits of one UTF-8 line, and keeps the shown text,
 * the caret bar and the selection highlight in step with it. OnUpdate works on a copy of the text:
 * TakeKeys applies the shortcuts and caret keys, typed characters then go in one by one, and Set
 * stores the result, so a frame's input raises onValueChanged at most once. Set validates,
 * refreshes the display and only then notifies. Caret and anchor are byte offsets, while the limit
 * and the password dots count characters. Selecting the field starts an edit; deselecting,
 * disabling, Return or Escape ends it.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Byte length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  // A stray continuation byte or an invalid lead counts as one byte, so a loop stepping by this
  // length moves on. For 0xE2 the shift by 4 gives 0xE, hence 3 bytes.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Counts the bytes that are not continuation bytes (10xxxxxx), so a two-byte character counts
// once.
std::size_t CodePointCount(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The start of the character before byte `at` of `s`, and the end of the character at it.
std::size_t FieldPreviousStart(const std::string& s, std::size_t at) {
  if (at == 0) return 0;
  // An offset past the end is pulled back to it; the loop then skips continuation bytes until it
  // stands on a lead byte.
  std::size_t i = std::min(at, s.size()) - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return i;
}

// The result is cut at the string's end, for a sequence whose last bytes are absent. At the end it
// returns the size again, so a loop over it needs its own stop.
std::size_t FieldNextEnd(const std::string& s, std::size_t at) {
  if (at >= s.size()) return s.size();
  return std::min(s.size(), at + SequenceLength(static_cast<unsigned char>(s[at])));
}

bool FieldCtrlHeld() { return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl); }
bool FieldShiftHeld() { return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift); }

// Judges one character against the text accepted before it. The number types take a minus only as
// the first character, and DecimalNumber takes one separator, point or comma: "1.5,2" becomes
// "1.52". A multi-byte character turns into '\0' here and is refused by the number types.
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

// The limit counts accepted characters, not dropped ones: "12a45" as IntegerNumber with a limit of
// 3 gives "124". Valid text comes back unchanged, which OnUpdate relies on to test a single typed
// character.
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

// The text is put through the new type's rules, and listeners hear of it only if characters were
// dropped. The display is refreshed either way, so a change to or from Password shows at once.
void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  Set(text_, true);
}

void InputField::Set(std::string_view text, bool notify) {
  // Validate builds a new string before text_ is replaced, so `text` may be a view of text_
  // itself, as in SetContentType.
  std::string valid = Validate(text, contentType_, characterLimit);
  if (valid == text_) {
    ShowText();
    return;
  }
  text_ = std::move(valid);
  // Outside an edit the caret rests at the end and nothing is selected. During one both keep their
  // place unless the new text is too short for them.
  if (!focused_ || caret_ > text_.size()) caret_ = text_.size();
  if (!focused_ || (anchor_ != kNoAnchor && anchor_ > text_.size())) anchor_ = kNoAnchor;
  // The display is brought up to date before listeners run, so they see the new text in the text
  // component too.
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
  ShowCaret();
}

// Measures what is drawn, not what is stored: a password's prefix is turned into dots first, or
// the caret would not line up with them. Gives 0 without a text component or a font.
float InputField::ShownWidth(std::size_t end) const {
  const Text* t = textComponent.Get();
  if (!t) return 0;
  std::string shown = text_.substr(0, std::min(end, text_.size()));
  if (contentType_ == ContentType::Password) {
    std::string dots;
    for (std::size_t n = CodePointCount(shown); n > 0; --n) dots += "\u2022";
    shown = std::move(dots);
  }
  const std::shared_ptr<Font> font = t->font ? t->font : Font::Default();
  return font ? font->MeasureWidth(shown, t->GetShownFontSize()) : 0.0f;
}

// For a rectangle 200 wide and a text 60 wide this gives 0 when left-aligned, 70 when centred and
// 140 when right-aligned. A text wider than its rectangle gives a negative value for the last two.
float InputField::TextLeft() const {
  const Text* t = textComponent.Get();
  const RectTransform* rect = t ? RectTransform::Of(t->GetSceneObject()) : nullptr;
  if (!rect) return 0;
  const float room = rect->GetRect().width - ShownWidth(text_.size());
  switch (t->alignment) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter: return room / 2;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return room;
    default: return 0;
  }
}

void InputField::ShowCaret() {
  Text* t = textComponent.Get();
  const bool shown = focused_ && t && !readOnly;
  if (!shown) {
    if (Graphic* c = caretBar_.Get()) c->GetSceneObject().SetActive(false);
    if (Graphic* b = selectionBar_.Get()) b->GetSceneObject().SetActive(false);
    return;
  }
  // Both made once, in the text's rectangle, from its left edge at its middle.
  const auto bar = [&](Handle<Graphic>& kept, const char* name, const Color& color) -> RectTransform* {
    if (!kept.Exists()) {
      SceneObject& o = CreateUIObject(name, &t->GetSceneObject().GetTransform());
      auto* rect = RectTransform::Of(o);
      rect->SetAnchorMin({0, 0.5f});
      rect->SetAnchorMax({0, 0.5f});
      rect->SetPivot({0, 0.5f});
      auto* image = o.AddComponent<Image>();
      // The bars lie over the text, so they must not take the raycasts meant for the field.
      image->SetRaycastTarget(false);
      kept = image;
    }
    kept->SetColor(color);
    return RectTransform::Of(kept->GetSceneObject());
  };
  const float left = TextLeft();
  const float height = static_cast<float>(t->GetShownFontSize()) + 4;
  RectTransform* caret = bar(caretBar_, "Caret", caretColor);
  caret->SetAnchoredPosition({std::round(left + ShownWidth(caret_)), 0});
  caret->SetSizeDelta({2, height});
  caretBar_->GetSceneObject().SetActive(true);
  // The highlight is laid out even without a selection; both ends are then the caret, its width is
  // 0, and it is switched off below.
  const bool highlighted = HasSelection();
  Color highlight = selectionColor;
  highlight.a = std::min(highlight.a, 0.45f);  // drawn over the text, which shows through it
  RectTransform* selection = bar(selectionBar_, "Selection", highlight);
  const float from = ShownWidth(SelectionStart());
  selection->SetAnchoredPosition({left + from, 0});
  selection->SetSizeDelta({ShownWidth(SelectionEnd()) - from, height});
  selectionBar_->GetSceneObject().SetActive(highlighted);
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || readOnly) return;
  // Only the start of an edit takes the snapshot for Escape. Later calls, such as the one from
  // each click, must leave it and the caret alone.
  if (!focused_) {
    textBeforeEdit_ = text_;
    caret_ = text_.size();
    anchor_ = kNoAnchor;
    // Focused by a press: its click leaves the caret at the text's end.
    focusedByPress_ = Input::GetMouseButton(0);
  }
  // Set before the event system is told, because OnSelect calls this method again and must find
  // the edit already started.
  focused_ = true;
  ShowCaret();
  if (EventSystem* es = EventSystem::Current(); es && es->GetCurrentSelectedGameObject() != &GetSceneObject())
    es->SetSelectedGameObject(&GetSceneObject());
}

// Return, deselection and disabling can all arrive for the same edit; the first call clears
// focused_ and the others return here, so onEndEdit is raised once per edit.
void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  anchor_ = kNoAnchor;
  ShowCaret();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  ActivateInputField();
  // Still unfocused when the field is read-only or not interactable.
  if (!focused_) return;
  if (focusedByPress_) {
    focusedByPress_ = false;
    ShowCaret();
    return;
  }
  // A click in the focused field takes the caret to the character edge nearest it.
  anchor_ = kNoAnchor;
  const Text* t = textComponent.Get();
  const RectTransform* rect = t ? RectTransform::Of(t->GetSceneObject()) : nullptr;
  Vector2 local;
  if (rect && rect->ScreenPointToLocalPoint(data.position, local)) {
    // The click's distance from the text's left edge, the same origin ShownWidth measures from.
    const float x = local.x - rect->GetRect().x - TextLeft();
    std::size_t best = 0;
    float bestDistance = std::fabs(x);
    // Compares the click with the edge after each character, starting from the text's left edge.
    // With edges at 0, 10 and 20 a click at 14 picks 10. On a tie the earlier edge stays, and an
    // empty text leaves the caret at 0.
    for (std::size_t at = FieldNextEnd(text_, 0); at > 0 && at <= text_.size(); at = FieldNextEnd(text_, at)) {
      const float d = std::fabs(x - ShownWidth(at));
      if (d < bestDistance) {
        best = at;
        bestDistance = d;
      }
      // FieldNextEnd keeps returning the size at the end, so without this the loop would not
      // finish.
      if (at == text_.size()) break;
    }
    caret_ = best;
  }
  ShowCaret();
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
  // Ends the edit first, so that onEndEdit is raised even when the object is switched off in the
  // middle of it.
  DeactivateInputField();
  Selectable::OnDisable();
}

bool InputField::TakesCutThisFrame() {
  EventSystem* es = EventSystem::Current();
  SceneObject* selected = es ? es->GetCurrentSelectedGameObject() : nullptr;
  const InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
  if (!field || !field->IsFocused() || field->contentType_ == ContentType::Password) return false;
  // Holds whether the caller asks before or after the field's own update: once the cut is done the
  // selection is gone, but cutFrame_ still names this frame. The key itself is not checked here.
  return field->HasSelection() || cutFrame_ == Time::FrameCount();
}

// Edits the caller's copy `next` together with caret_ and anchor_; text_ is untouched until
// OnUpdate calls Set. The anchor is therefore checked against the size of `next`, which may
// already have changed.
bool InputField::TakeKeys(std::string& next) {
  const bool password = contentType_ == ContentType::Password;
  const auto selected = [&] { return anchor_ != kNoAnchor && anchor_ != caret_ && anchor_ <= next.size(); };
  const auto clearSelection = [&] {
    if (!selected()) return;
    const std::size_t from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    next.erase(from, to - from);
    caret_ = from;
    anchor_ = kNoAnchor;
  };
  if (FieldCtrlHeld()) {
    if (Input::GetKeyDown(KeyCode::A)) {
      anchor_ = next.empty() ? kNoAnchor : 0;
      caret_ = next.size();
    }
    if ((Input::GetKeyDown(KeyCode::C) || Input::GetKeyDown(KeyCode::X)) && !password && clipboardWriter) {
      const std::string copied =
          selected() ? next.substr(std::min(anchor_, caret_), std::max(anchor_, caret_) - std::min(anchor_, caret_))
                     : std::string();
      // The selection is removed only once the clipboard writer reports success, so a failed cut
      // loses no text.
      if (!copied.empty() && clipboardWriter(copied) && Input::GetKeyDown(KeyCode::X)) {
        clearSelection();
        cutFrame_ = Time::FrameCount();
      }
    }
    if (Input::GetKeyDown(KeyCode::V) && clipboardReader) {
      const std::string pasted = clipboardReader();
      if (!pasted.empty()) {
        clearSelection();
        std::string typed;
        for (char c : pasted)
          if (c != '\n' && c != '\r') typed += c;
        // Pasted text is not checked against the content type here; the Set in OnUpdate does that.
        // Pasting "3a" after "12" in an IntegerNumber field makes "123a" with the caret at 4, then
        // "123" with the caret at 3.
        next.insert(std::min(caret_, next.size()), typed);
        caret_ = std::min(caret_, next.size()) + typed.size();
        anchor_ = kNoAnchor;
      }
    }
  }
  // The caret's keys: with Shift they select from where the caret stood; without it a selection
  // goes, an arrow leaving the caret at its edge on the arrow's side.
  const bool extend = FieldShiftHeld();
  // `to` is where the caret goes by itself, `collapsedTo` the edge it takes when a selection is
  // dropped. In "abcd" with anchor 1 and caret 3, Left goes to 1, Right stays at 3, and Shift+Left
  // moves the caret to 2 and keeps the anchor.
  const auto moveTo = [&](std::size_t to, std::size_t collapsedTo) {
    if (extend) {
      if (anchor_ == kNoAnchor) anchor_ = caret_;
      caret_ = to;
    } else {
      caret_ = selected() ? collapsedTo : to;
      anchor_ = kNoAnchor;
    }
  };
  if (Input::GetKeyDown(KeyCode::LeftArrow)) moveTo(FieldPreviousStart(next, caret_), std::min(anchor_, caret_));
  // kNoAnchor is the largest value of its type, so the maximum must not see it; the minimum for
  // the left arrow passes over it by itself.
  if (Input::GetKeyDown(KeyCode::RightArrow)) moveTo(FieldNextEnd(next, caret_), std::max(anchor_ == kNoAnchor ? 0 : anchor_, caret_));
  if (Input::GetKeyDown(KeyCode::Home)) moveTo(0, 0);
  if (Input::GetKeyDown(KeyCode::End)) moveTo(next.size(), next.size());
  if (Input::GetKeyDown(KeyCode::Delete)) {
    if (selected()) {
      clearSelection();
    } else if (caret_ < next.size()) {
      next.erase(caret_, FieldNextEnd(next, caret_) - caret_);
    }
  }
  return true;
}

void InputField::OnUpdate() {
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // Restores before ending, so onEndEdit carries the text from before the edit. Other input of
    // this frame is ignored.
    Set(textBeforeEdit_, true);
    DeactivateInputField();
    return;
  }
  std::string next = text_;
  caret_ = std::min(caret_, next.size());
  const auto backspace = [&] {
    if (anchor_ != kNoAnchor && anchor_ != caret_ && anchor_ <= next.size()) {
      const std::size_t from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
      next.erase(from, to - from);
      caret_ = from;
      anchor_ = kNoAnchor;
      return;
    }
    if (caret_ == 0) return;
    const std::size_t from = FieldPreviousStart(next, caret_);
    next.erase(from, caret_ - from);
    caret_ = from;
  };
  TakeKeys(next);
  if (Input::GetKeyDown(KeyCode::Backspace)) backspace();
  // Characters come with Ctrl held only from the shortcuts' keys: none is typed then.
  const std::string typed = FieldCtrlHeld() ? std::string() : Input::InputString();
  for (std::size_t i = 0; i < typed.size();) {
    const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
    const std::string_view ch = std::string_view(typed).substr(i, n);
    i += n;
    if (ch == "\b") {
      backspace();
    } else if (ch == "\n" || ch == "\r") {
      // Stores what was typed before the line break, so that onEndEdit receives it; characters
      // after the break are dropped.
      Set(next, true);
      DeactivateInputField();
      return;
    } else {
      // What is typed over the selection replaces it.
      std::string without = next;
      std::size_t at = caret_;
      if (anchor_ != kNoAnchor && anchor_ != caret_ && anchor_ <= next.size()) {
        at = std::min(anchor_, caret_);
        without.erase(at, std::max(anchor_, caret_) - at);
      }
      std::string with = without;
      with.insert(at, ch);
      // The limit is checked without the selection, so a full field can still be typed over. The
      // whole result must pass unchanged, since a character's place matters: "-" is taken before
      // "12" but not after it, and "5" is refused before "-12".
      if ((characterLimit <= 0 || CodePointCount(without) < static_cast<std::size_t>(characterLimit)) &&
          Validate(with, contentType_, characterLimit) == with) {
        next = std::move(with);
        caret_ = at + ch.size();
        anchor_ = kNoAnchor;
      }
    }
  }
  // Set and the listeners it calls may move both, so they are kept here and put back within the
  // stored text's size.
  const std::size_t caret = caret_, anchor = anchor_;
  Set(next, true);
  // The text kept what the content type accepts: the caret stays where it was, within it.
  caret_ = std::min(caret, text_.size());
  anchor_ = anchor != kNoAnchor && anchor <= text_.size() ? anchor : kNoAnchor;
  ShowCaret();
  if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

}  // namespace engine::ui
