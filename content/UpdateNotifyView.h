#pragma once
// UpdateNotifyView: the catalog update notice view.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class UpdateNotifyView : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> onlineButton;
};

}  // namespace DuduverudIzeriv
