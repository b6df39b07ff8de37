#pragma once
// EstimateForm: the estimate window.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class EstimateForm : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> sensorTab;
};

}  // namespace DuduverudIzeriv
