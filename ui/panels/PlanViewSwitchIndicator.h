#pragma once
// The 2D / 3D switch's current button: a CurrentButtonIndicator on the plan's canvas colours the
// button of the shown view, after a click on it and after any other switch of the view.

namespace DuduverudIzeriv {

class CurrentButtonIndicator;

// Puts the indicator on "PlanCanvas" over its "2D" and "3D" buttons (made by the plan editor's
// installer); nothing when they are not there. Returns the indicator.
CurrentButtonIndicator* BindPlanViewSwitchIndicator();

}  // namespace DuduverudIzeriv
