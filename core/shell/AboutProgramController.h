#pragma once
// AboutProgramController and AboutProgramView: the about dialog showing the program version.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class AboutProgramView : public PopupPanel {
 public:
  engine::Handle<engine::ui::Text> buildVersion;
  void SetVerstion(const std::string& text) {
    if (engine::ui::Text* label = buildVersion.Get()) label->SetText(text);
  }
};

class AboutProgramController : public engine::Component {
 public:
  engine::Handle<AboutProgramView> aboutProgramView;
  // Shows the view, then sets its version label to the program version.
  void Show();
};

}  // namespace DuduverudIzeriv
