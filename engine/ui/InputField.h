#pragma once
// InputField: a one-line text entry. While focused it takes the text typed each frame at its caret
// (a thin bar drawn in the text, at its end when a click focuses the field, moved by the arrow
// keys, Home, End and a click in the focused field; Backspace deletes
// before it, Delete after it), Return ends the edit, Escape restores the text from before the edit;
// Shift with the arrow keys, Home or End selects from where the caret stood to where it goes, and
// Ctrl+A selects the whole text (drawn highlighted: what is typed replaces it, Backspace or Delete
// clear it, an arrow without Shift leaves it at its edge), Ctrl+C copies it and Ctrl+X cuts it to
// the clipboard, Ctrl+V types the clipboard's text over it; characters the content type does not accept are dropped; a password's text is shown as
// one dot per character (and is never copied). Uses OnUpdate and OnDisable.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Password };

class InputField final : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;
  Handle<Text> textComponent;
  Handle<Graphic> placeholder;
  Color selectionColor{0.66f, 0.81f, 1.0f, 0.75f};
  Color caretColor{0.2f, 0.2f, 0.2f, 1};
  int characterLimit = 0;  // 0: none
  bool readOnly = false;

  const std::string& GetText() const { return text_; }
  // Sets the text (kept to what the content type accepts) and raises onValueChanged on change.
  void SetText(std::string_view text) { Set(text, true); }
  void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
  ContentType GetContentType() const { return contentType_; }
  void SetContentType(ContentType type);
  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  // Ends the edit: raises onEndEdit with the text.
  void DeactivateInputField();

  // The caret's place: a byte offset into the text, at a character's start.
  std::size_t CaretPosition() const { return caret_; }
  // Whether the whole text is selected (Ctrl+A, or Shift with the caret's keys over all of it).
  bool IsAllSelected() const { return HasSelection() && SelectionStart() == 0 && SelectionEnd() == text_.size(); }
  // The selected text's byte range [SelectionStart, SelectionEnd), empty without a selection.
  bool HasSelection() const { return anchor_ != kNoAnchor && anchor_ != caret_; }
  std::size_t SelectionStart() const { return HasSelection() ? std::min(anchor_, caret_) : caret_; }
  std::size_t SelectionEnd() const { return HasSelection() ? std::max(anchor_, caret_) : caret_; }

  // Whether a focused field takes Ctrl+X this frame as the cut of its selection (a text selected
  // now, or cut in this frame): the program's own Ctrl+X then leaves it to the field.
  static bool TakesCutThisFrame();

  // The desktop's clipboard, handed by the program (no clipboard while unset).
  static inline std::function<bool(const std::string&)> clipboardWriter;
  static inline std::function<std::string()> clipboardReader;

  // The part of `text` a content type accepts, as if typed character by character.
  static std::string Validate(std::string_view text, ContentType type, int characterLimit = 0);

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void OnUpdate() override;
  void OnDisable() override;
  // A copy types into its own text and placeholder when they were inside the copied tree.
  void OnCloned(const CloneMap& map) override;

 private:
  void Set(std::string_view text, bool notify);
  void ShowText();
  // The caret's bar and the selection's highlight in the text, shown while focused.
  void ShowCaret();
  // The shown text's width up to byte `end` of the text, at the text's shown size.
  float ShownWidth(std::size_t end) const;
  // The text's left edge in its rectangle, by its alignment.
  float TextLeft() const;
  // What the keys held this frame do (the Ctrl shortcuts, the caret's keys); false when the
  // edit ended.
  bool TakeKeys(std::string& next);
  std::string text_, textBeforeEdit_;
  static constexpr std::size_t kNoAnchor = static_cast<std::size_t>(-1);
  std::size_t caret_ = 0;
  // Where the selection began (it runs to the caret); kNoAnchor without one.
  std::size_t anchor_ = kNoAnchor;
  bool focusedByPress_ = false;
  Handle<Graphic> caretBar_, selectionBar_;
  static inline std::int64_t cutFrame_ = -1;
  ContentType contentType_ = ContentType::Standard;
  bool focused_ = false;
};

}  // namespace engine::ui
