#pragma once
// The smoothness the room's own surfaces start with before the user gives them a material:
// matte paint and plaster on the walls and ceilings, a little sheen on the floor. Light is
// reflected as from real rooms: the smoother default mirrored the sky and the sun in every wall.

namespace DuduverudIzeriv {

inline constexpr float kRoomSurfaceSmoothness = 0.1f;
inline constexpr float kFloorSmoothness = 0.2f;

}  // namespace DuduverudIzeriv
