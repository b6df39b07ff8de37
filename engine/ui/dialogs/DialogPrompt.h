#pragma once
// DialogPrompt: a modal dialog of the kit with one text input; the affirmative callback gets the
// text typed in. Same lifecycle as DialogAlert.
#include <functional>
#include <string>

#include "engine/ui/dialogs/DialogAlert.h"

namespace engine::ui {

class DialogPrompt : public DialogAlert {
 public:
  const std::string& GetInputText() const { return inputText_; }
  void SetInputText(std::string text) { inputText_ = std::move(text); }
  const std::string& GetHint() const { return hint_; }

 protected:
  void RunAffirmative() override;

 private:
  friend class DialogManager;
  std::string inputText_, hint_;
  std::function<void(const std::string&)> onSubmit_;
};

}  // namespace engine::ui
