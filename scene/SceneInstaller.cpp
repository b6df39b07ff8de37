#include "scene/SceneInstaller.h"

#include "engine/physics/LayerMask.h"
#include "furniture/FurnitureControllerReader.h"
#include "furniture/TexturesDependenciesReader.h"
#include "furniture/animation/AnimationComponentReaders.h"
#include "furniture/animation/AnimationController.h"
#include "furniture/parts/PartComponentReaders.h"
#include "furniture/resize/ScalePreserverConfigReader.h"
#include "scene/handles/HandlesSetup.h"
#include "scene/materials/MaterialController.h"
#include "scene/materials/SquareCalculatorReader.h"
#include "scene/materials/TexturePreparer.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

void InstallScene(StartScene& scene) {
  engine::LayerMask::SetLayerName(kBoxObjectLayer, "BoxObject");
  engine::LayerMask::SetLayerName(kAreaBoundLayer, "AreaBound");
  engine::LayerMask::SetLayerName(kConstructingObjectLayer, "ConstructingObject");
  engine::LayerMask::SetLayerName(kComplexObjectLayer, "ComplexObject");
  engine::LayerMask::SetLayerName(kPlinthLayer, "Plinth");
  engine::LayerMask::SetLayerName(kSelectionObjectLayer, "SelectionObject");
  CreateHandles();
  RoomObject::HandAnimationServices();
  // The furniture animations' player: it hands itself as the replayer of received animations.
  scene.Managers().AddComponent<AnimationController>();
  // The default textures of materials that come without one, and the grouping of a burst of
  // material edits into one undoable change.
  scene.Managers().AddComponent<TexturePreparer>();
  scene.Managers().AddComponent<MaterialController>();
  RegisterTexturesDependenciesReader();
  RegisterScalePreserverConfigReader();
  RegisterFurnitureControllerReader();
  RegisterPartComponentReaders();
  RegisterAnimationComponentReaders();
  RegisterSquareCalculatorReader();
}

}  // namespace DuduverudIzeriv
