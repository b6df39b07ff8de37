#pragma once
// Touch: one finger on the screen this frame, and the per-frame gestures derived from fingers.
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // pixels, origin bottom-left
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// What the touch-gesture source reports for one frame. Neutral values when no gesture runs.
struct TouchGestures {
  float singlePointerDistance = 0;  // pixels the single pointer moved this frame
  float pinchScale = 1;             // finger distance now / finger distance last frame
  Vector2 dragDelta;                // mean finger movement this frame, pixels
  Vector2 scaledDragDelta;          // dragDelta divided by the screen height
  float twistAngle = 0;             // turn of the finger pair this frame, degrees, counter-clockwise positive
};

}  // namespace engine
