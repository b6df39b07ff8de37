#pragma once
// The + and - buttons of a size field: square buttons at the height of its plain field, the minus
// hanging off the field's left side and the plus off its right side, which the field binds to its
// RemoveValue and AddValue when it first runs. The caller leaves `side` pixels free on both sides of the field.
#include "engine/math/Color.h"
#include "ui/toolkit/SizeValueInput.h"

namespace DuduverudIzeriv {

void AddStepButtons(SizeValueInput& size, float side, const engine::Color& background);

}  // namespace DuduverudIzeriv
