#pragma once
// The first-run guides of the start scene: the price guide's card (how the prices and the
// estimate are reached, «Больше не показывать», «Понятно») and the graphics guide, in that order,
// with GuidesManager, which shows the first guide due when the plan first switches to 3D. The
// price guide stays off unless the company's configuration asks for it.
#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class GuidesManager;

GuidesManager& InstallGuides(StartScene& scene);

}  // namespace DuduverudIzeriv
