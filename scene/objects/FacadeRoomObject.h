#pragma once
// FacadeRoomObject: a standalone facade: an invisible box whose child "FacadeData" carries the
// facade generator's attachment data. Lifecycle: OnCreate makes the hidden cube and the data
// object. Main thread only.

#include <memory>

#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

class FacadeRoomObject : public RoomObject {
 public:
  // Switches off the renderer on the model's own scene object.
  void DisableSkinRender();
  // The child that carries the attachment data; null before creation.
  engine::SceneObject* FacadeDataObject() const;

  std::shared_ptr<Serialization::BoxObjectData> Serialize() override;

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv
