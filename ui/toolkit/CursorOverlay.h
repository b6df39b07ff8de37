#pragma once
// The cursor canvas of the start scene: above every screen, the picture that the walking figure's
// click-to-move input draws at the pointer to tell what a click will do — a blue ring where a
// click sends the figure over the floor, a green disc where it sends the figure to sit or lie on a
// piece — and the CursorManager that draws it.
#include "ui/toolkit/CursorManager.h"

namespace DuduverudIzeriv {

// The pointer pictures by their index.
inline constexpr int kCursorWalkHere = 0, kCursorUsePiece = 1;

CursorManager& BuildCursorManager();

}  // namespace DuduverudIzeriv
