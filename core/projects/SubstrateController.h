#pragma once
// SubstrateController: the substrate image button; opens the phone image picker, whose controller
// puts the picked image on its renderer.

#include "core/projects/ImagePickerController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class SubstrateController : public engine::Component {
 public:
  engine::Handle<ImagePickerController> pickerController;

  void LoadSubstrate() {
    if (ImagePickerController* picker = pickerController.Get()) picker->PickImage();
  }
};

}  // namespace DuduverudIzeriv
