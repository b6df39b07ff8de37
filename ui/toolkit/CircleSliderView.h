#pragma once
// The look of a circular slider: a grey ring the pointer presses and drags on, and the blue handle
// that sits on the ring under the pointer. The slider is the ring's component, so the whole ring's
// square takes the presses; the handle lets them through to it.
#include <string>

#include "engine/scene/SceneObject.h"
#include "ui/toolkit/UICircleSlider.h"

namespace DuduverudIzeriv {

// A ring `diameter` units across under `parent` (its placement is the caller's; its pivot stays in
// its centre, where the angles are measured from), the handle at the ring's top (angle 0) until the
// pointer moves it.
UICircleSlider& CreateCircleSlider(engine::SceneObject& parent, const std::string& name, float diameter);

}  // namespace DuduverudIzeriv
