#pragma once
// The + and - buttons of a size field: square buttons at the height of its plain field, the minus
// hanging off the field's left side and the plus off its right side. Each carries an AddValueToInput
// that adds the field's step (in its unit, within its range) on a press; the field takes the sum as
// an entry. The caller leaves `side` pixels free on both sides of the field.
#include "engine/math/Color.h"
#include "ui/toolkit/SizeValueInput.h"

namespace DuduverudIzeriv {

void AddStepButtons(SizeValueInput& size, float side, const engine::Color& background);

}  // namespace DuduverudIzeriv
