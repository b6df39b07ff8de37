#pragma once
// InputField: a one-line text entry. While focused it takes the text typed each frame
// (Backspace deletes, Return ends the edit, Escape restores the text from before the edit);
// characters the content type does not accept are dropped; a password's text is shown as one dot
// per character. Uses OnUpdate and OnDisable.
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
  std::string text_, textBeforeEdit_;
  ContentType contentType_ = ContentType::Standard;
  bool focused_ = false;
};

}  // namespace engine::ui
