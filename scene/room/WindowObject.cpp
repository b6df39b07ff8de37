#include "scene/room/WindowObject.h"

#include "scene/room/RoomArea.h"

namespace DuduverudIzeriv {

void WindowObject::OnDestroy() {
  if (auto* area = dynamic_cast<RoomArea*>(ParentArea())) area->OnWindowRemove(this);
  RoomObject::OnDestroy();
}

}  // namespace DuduverudIzeriv
