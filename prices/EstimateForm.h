#pragma once
// EstimateForm: the estimate window.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class EstimateForm : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> sensorTab;
  // The tab of the project-wide additional parts.
  engine::Handle<engine::SceneObject> additionalPartsGroup;

  void SetActiveAdditionalPartsGroup(bool active) {
    if (additionalPartsGroup.Exists()) additionalPartsGroup->SetActive(active);
  }
};

}  // namespace DuduverudIzeriv
