#pragma once
// The photo renders in the start scene: the screenshot panel at the right side, opened by the 3D
// toolbar's «Снимок», with the render panel as its sub-panel (shown with the company's server
// renders), the render data and the render order controller on the managers' object; the
// panorama viewer (its manager with room panoramas, its camera and its UI over the scene).

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class ProjectsWindowView;

void InstallRenders(StartScene& scene);

// The projects window covers the room view, and the windows it opens (the render and panorama
// viewers, the baked plan and attribute windows, the dialogs) stand above it; the room view's own
// panels on the renders canvas would stand above it too. While the window is shown the screenshot
// panel is closed and the scene panoramas' button and list are hidden; the button comes back when
// the window hides, unless a panorama is shown by then.
void ClearRoomViewPanelsUnder(ProjectsWindowView& window, engine::World& world);

}  // namespace DuduverudIzeriv
