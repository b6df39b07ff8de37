#pragma once
// What the program keeps between frames outside its scene (class-wide flags, the current view
// mode, the stores made on first use) goes back to its start values when the program shuts its
// scene down, so a start scene built again in the same process (the start-scene tests, one
// after another) begins as a newly started program does.

namespace interior {

// Called after the world is gone; safe to call more than once.
void ResetProgramState();

}  // namespace interior
