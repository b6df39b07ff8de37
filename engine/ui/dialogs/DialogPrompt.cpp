/*
 * Reads and writes the prompt's text through the live input field, falling back on a stored copy
 * when there is none.
 */
#include "engine/ui/dialogs/DialogPrompt.h"

#include <exception>

#include "engine/core/Event.h"

namespace engine::ui {

std::string DialogPrompt::GetInputText() const {
  if (InputField* f = field_.Get()) return f->GetText();
  return inputText_;
}

void DialogPrompt::SetInputText(std::string text) {
  inputText_ = std::move(text);
  if (InputField* f = field_.Get()) f->SetText(inputText_);
}

void DialogPrompt::RunAffirmative() {
  if (!onSubmit_) return;
  try {
    onSubmit_(GetInputText());
  } catch (...) {
    // A throwing callback is reported, not passed to the caller.
    engine::detail::ReportHandlerException(std::current_exception(), "DialogPrompt affirmative");
  }
}

}  // namespace engine::ui
