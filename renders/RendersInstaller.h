#pragma once
// The photo renders in the start scene: the screenshot panel at the right side, opened by the 3D
// toolbar's «Снимок», with the render panel as its sub-panel (shown with the company's server
// renders), the render data and the render order controller on the managers' object; the
// panorama viewer (its manager with room panoramas, its camera and its UI over the scene).

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallRenders(StartScene& scene);

}  // namespace DuduverudIzeriv
