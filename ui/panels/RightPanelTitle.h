#pragma once
// RightPanelTitle: the project title of the right panel, plain text or an editable input.
// Lifecycle: OnCreate (the Singleton step, then it hands itself as the IProjectTitle).

#include <string>

#include "core/base/Provider.h"
#include "core/base/Singleton.h"
#include "editor/IProjectTitle.h"

namespace DuduverudIzeriv {

class RightPanelTitle : public Singleton<RightPanelTitle>, public IProjectTitle {
 public:
  // The plain text when it is shown, else the input's text.
  std::string GetName() const override { return editable_ ? input_ : text_; }
  std::string GetEditableName() const { return input_; }
  bool IsEditable() const { return editable_; }
  const std::string& PreviousName() const { return previousName_; }
  // Remembers the input's text as the previous name, then shows `title` as input or plain text.
  void SetName(const std::string& title, bool editable) override {
    previousName_ = input_;
    editable_ = editable;
    (editable ? input_ : text_) = title;
  }

 protected:
  void OnCreate() override {
    Singleton::OnCreate();
    Provider<IProjectTitle>::Set([]() -> IProjectTitle* { return RightPanelTitle::inst(); });
  }

 private:
  std::string text_;
  std::string input_;
  std::string previousName_;
  bool editable_ = false;
};

}  // namespace DuduverudIzeriv
