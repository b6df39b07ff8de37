#pragma once
// IconLoader: forwards a cloud project's icon request to the cloud project store. No lifecycle
// steps of its own.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "projects/RoomItem.h"
#include "projects/RoomManagerNetController.h"

namespace DuduverudIzeriv {

class IconLoader : public engine::Component {
 public:
  engine::Handle<RoomManagerNetController> roomManagerNetController;
  std::function<void(RoomItem*)> OnLoad;  // not raised

  void GetIcon(const std::string& name, RoomItem* roomItem);
  // Does nothing and never calls `loadComplete`: the cloud project store decodes the icons it
  // fetches itself (GetIcon).
  void LoadIcon(const std::string& iconData, std::function<void(const std::string&)> loadComplete);
};

}  // namespace DuduverudIzeriv
