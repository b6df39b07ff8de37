#pragma once
// RightPanelTitle: the project title of the right panel, plain text or an editable input.

#include <string>

#include "core/app/Singleton.h"

namespace DuduverudIzeriv {

class RightPanelTitle : public Singleton<RightPanelTitle> {
 public:
  // The plain text when it is shown, else the input's text.
  std::string GetName() const { return editable_ ? input_ : text_; }
  std::string GetEditableName() const { return input_; }
  bool IsEditable() const { return editable_; }
  const std::string& PreviousName() const { return previousName_; }
  // Remembers the input's text as the previous name, then shows `title` as input or plain text.
  void SetName(const std::string& title, bool editable) {
    previousName_ = input_;
    editable_ = editable;
    (editable ? input_ : text_) = title;
  }

 private:
  std::string text_;
  std::string input_;
  std::string previousName_;
  bool editable_ = false;
};

}  // namespace DuduverudIzeriv
