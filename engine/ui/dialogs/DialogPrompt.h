#pragma once
// DialogPrompt: a modal dialog of the kit with one text input; the affirmative callback gets the
// text typed in. Same lifecycle as DialogAlert.
#include <functional>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/dialogs/DialogAlert.h"

namespace engine::ui {

class DialogPrompt : public DialogAlert {
 public:
  // The text of the input field.
  std::string GetInputText() const;
  void SetInputText(std::string text);
  InputField* GetInputField() const { return field_.Get(); }
  const std::string& GetHint() const { return hint_; }

 protected:
  void RunAffirmative() override;

 private:
  friend class DialogManager;
  std::string inputText_, hint_;
  std::function<void(const std::string&)> onSubmit_;
  Handle<InputField> field_;
};

}  // namespace engine::ui
