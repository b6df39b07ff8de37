// The side panel's transformation slider (the moving parts of a transformable piece set between
// closed and open) and its way to select the shown piece and bring the camera to it.
#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/ObjectTransformation.h"
#include "scene/room/RoomObject.h"
#include "ui/panels/DescriptionMenu.h"

namespace DuduverudIzeriv {

namespace {

// The first active transformation of the piece's object or its children.
ObjectTransformation* ShownTransformation(const engine::Handle<FurnitureController>& shown) {
  FurnitureController* fc = shown.Get();
  return fc ? fc->GetSceneObject().GetComponentInChildren<ObjectTransformation>(false) : nullptr;
}

}  // namespace

void DescriptionMenu::ShowObjectTransformation() {
  ObjectTransformation* transformation = ShownTransformation(currentFurnitureController);
  if (engine::SceneObject* section = objectTranformation.Get()) section->SetActive(transformation != nullptr);
  if (engine::ui::Slider* slider = objectTranformationSlider.Get())
    if (transformation) slider->SetValueWithoutNotify(transformation->ObjectTrasformationValue);
}

void DescriptionMenu::UpdateObjectTransformation(float value) {
  if (ObjectTransformation* transformation = ShownTransformation(currentFurnitureController))
    transformation->SetValueWithDelay(value);
}

void DescriptionMenu::SelectAndFocusModule() {
  FurnitureController* fc = currentFurnitureController.Get();
  RoomObject* ro = fc ? fc->roomObject.Get() : nullptr;
  RoomTestGUI* editor = RoomTestGUI::Instance();
  if (ro && editor) editor->SelectRoomObhectAndFocus(ro);
}

}  // namespace DuduverudIzeriv
