#pragma once
// ChangelogView: the window with the version descriptions.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

class ChangelogView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> currentVersion;
  engine::Handle<engine::ui::Text> changelogText;  // renders <b>
  engine::Handle<DuduverudIzeriv::ShowHideAnimation> ShowHideAnimation;

  // Logs "Show change log", activates the window and slides it in.
  void Show();
  // Slides it out and switches it off at the end.
  void Hide();
  void SetChangelog(const std::string& text);
  void SetCurrentVersion(const std::string& text);
  void ResetChangelog() { SetChangelog(""); }
  bool IsInited() const { return changelogText.Exists() && !changelogText->GetText().empty(); }
  bool IsShown() const { return GetSceneObject().ActiveSelf(); }
};

}  // namespace DuduverudIzeriv
