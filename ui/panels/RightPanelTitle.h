#pragma once
// RightPanelTitle: the project title at the head of the right panel: a plain text line or an
// editable input. Handed as the IProjectTitle the editors and the project stores read and set.
// Lifecycle: OnCreate (the Singleton step, then it hands itself as the IProjectTitle).

#include <string>

#include "core/base/Provider.h"
#include "core/base/Singleton.h"
#include "editor/IProjectTitle.h"
#include "engine/scene/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class RightPanelTitle : public Singleton<RightPanelTitle>, public IProjectTitle {
 public:
  engine::Handle<engine::ui::Text> nonEditableName;     // may be absent
  engine::Handle<engine::ui::InputField> editableName;  // may be absent

  // The plain line's text while it is shown, else the input's text.
  std::string GetName() const override;
  std::string GetEditableName() const;
  bool IsEditable() const { return editable_; }
  // The input's text before the last SetName.
  const std::string& PreviousName() const { return previousName_; }
  // Remembers the input's text as the previous name; editable: the input shows `title` (the plain
  // line hidden); otherwise the plain line shows it and the input keeps its text.
  void SetName(const std::string& title, bool editable) override;
  void ShowEditableName();
  void ResetName() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SetInput(const std::string& text);
  std::string text_;
  std::string input_;
  std::string previousName_;
  bool editable_ = true;
};

}  // namespace DuduverudIzeriv
