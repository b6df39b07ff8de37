#pragma once
// WindowObject: a window or door standing in a wall. Here it holds what the room area gives it
// (the wall thickness and the wall placement) and tells its area when it goes.
// Lifecycle: that of the room object; OnDestroy tells the area.

#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

class WindowObject : public RoomObject {
 public:
  // Thickness of the wall the window stands in, metres.
  float WallWidth() const { return wallWidth_; }
  void SetWallWidth(float value) { wallWidth_ = value; }

 protected:
  void OnDestroy() override;

 private:
  float wallWidth_ = 0;
};

}  // namespace DuduverudIzeriv
