#pragma once
// Hands the furniture the smart-home activators: the light activator its lamps get, and the
// animation activator its opening pieces bind to their animation.

namespace DuduverudIzeriv {

void HandActivators();

}  // namespace DuduverudIzeriv
