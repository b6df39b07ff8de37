#pragma once
// The first-person walk of the start scene: the walking figure ("FPSCharacter", hidden until the
// walk begins) with its controller, its movement and its keyboard input, the look of the room
// camera's rig (`FPSCameraRotator`, on only during the walk) and the switcher that hangs the rig
// on the figure (`FPSModeSwitcher`). The quick buttons' «От первого лица» enters and leaves it.

namespace DuduverudIzeriv {

class FPSModeSwitcher;
class RoomCamera;

FPSModeSwitcher& CreateFirstPerson(RoomCamera& rig);

}  // namespace DuduverudIzeriv
