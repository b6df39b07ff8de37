#pragma once
// The length label of a dimension line drawn in the room, where its line is.
#include "views/metrics/ArrowMeter.h"

namespace DuduverudIzeriv {

// Gives the line's label a world-space canvas of its own and a line of text's size round its
// middle (the text overflows it), so that the label is drawn with the line in the view; `shown`
// false keeps the canvas but draws nothing of it.
void ShowLabelInRoom(ArrowMeter& meter, bool shown = true);

}  // namespace DuduverudIzeriv
