#pragma once
// The editor panels' frame in the start scene: the project title of the right panel
// (RightPanelTitle, handed as IProjectTitle), which the plan mode names and the savers save under;
// the menu switch (UIMenuManager), the selection's context menus (ContextMenusUi.h), the 2D canvas holder (MenuManager); on canvases of their own the
// start loading screen over everything but the dialogs, the bottom download panel and the company
// navigation drawer (hidden until opened).

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class RightPanelTitle;

RightPanelTitle& InstallPanels(StartScene& scene);

}  // namespace DuduverudIzeriv
