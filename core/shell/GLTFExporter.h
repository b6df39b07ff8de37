#pragma once
// GLTFExporter: the entry points that export furniture or scenes as glTF (binary GLB by default).
// Each entry gathers the transforms to export and a name; the single-object and group entries
// hide the object's dimension lines meanwhile. This phone edition has no exporter core:
// HaveGltfExporter is false and Export writes nothing; an edition with a core overrides both.
// Uses the MonoSingleton creation step and OnStart (takes the scene's services).

#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/render/Texture.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

class ComplexObject;
class FurnitureController;
class MaterialsManager;
class MetricsController;
class PlanManager;
class RoomObject;
class RoomTestGUI;
class SelectionComplexObject;

class GLTFExporter : public MonoSingleton<GLTFExporter> {
 public:
  engine::Handle<RoomTestGUI> roomTestGUI;
  engine::Handle<MetricsController> metricsController;
  engine::Handle<MaterialsManager> materialsManager;
  engine::Handle<PlanManager> planManager;
  bool isMetricksActive = false;
  bool isWireframeActive = false;

  // Not built yet: the exporter core; HaveGltfExporter answers false and Export writes nothing.
  virtual bool HaveGltfExporter() const { return false; }
  virtual void Export(const std::vector<engine::Transform*>& transforms, bool binary, const std::string& sceneName) {
    (void)transforms, (void)binary, (void)sceneName;
  }
  // Not built yet: texture paths and the two entries below; an empty path, nothing exported.
  std::string RetrieveTexturePath(const engine::Texture* texture) const {
    (void)texture;
    return {};
  }
  void ExportCurrentSelectedObject() {}
  void ExportCurrentScene() {}

  void ExportCurrentRoomObject();
  void ExportRoomObject(RoomObject* ro, bool binary = true, const std::string& name = {});
  void ExportCurrentComplexObject();
  void ExportComplexObject(ComplexObject* co, bool binary = true, const std::string& name = {});
  void ExportCurrentSelectionGroup();
  void ExportSelectionComplexObject(SelectionComplexObject* co, bool binary = true, const std::string& name = {});
  void ExportFurnitureController(FurnitureController* fc, bool binary = true, const std::string& name = {});
  void ExportProjectScene(engine::Transform* scene, bool binary = true, const std::string& sceneName = {});
  // Every root object of the active scene, under the scene's name.
  void ExportSceneGLB();

  // Remembers the permanent object metrics and the wireframe mode, then switches off both and
  // the metrics of walls and objects.
  void BeforeExport();
  // Puts the permanent object metrics back and the wireframe mode, with both options, if it was on.
  void AfterExport();

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
