#include "engine/ui/dialogs/DialogPrompt.h"

#include <exception>

#include "engine/core/Event.h"

namespace engine::ui {

void DialogPrompt::RunAffirmative() {
  if (!onSubmit_) return;
  try {
    onSubmit_(inputText_);
  } catch (...) {
    engine::detail::ReportHandlerException(std::current_exception(), "DialogPrompt affirmative");
  }
}

}  // namespace engine::ui
