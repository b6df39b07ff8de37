#pragma once
// GLTFExporter: the entry points that export furniture or scenes as glTF (binary GLB by default).
// Each entry gathers the transforms to export and a name; the single-object and group entries
// hide the object's dimension lines meanwhile. Export writes "<name>.glb" (or a text "<name>.gltf"
// with its textures as PNG files beside it) into the export folder, the data folder's "Exports"
// unless set: every enabled mesh of the objects in world space, one node each under a root node
// of the scene's name, their materials' colours and main textures (inside the GLB). The metrics
// and the wireframe mode are off while it writes. A toast names the file; a failure is logged and
// shown in an alert, and nothing half-written stays.
// Uses the MonoSingleton creation step and OnStart (takes the scene's services).

#include <filesystem>
#include <unordered_map>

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

  // Where the files go; empty: the data folder's "Exports".
  std::filesystem::path exportFolder;
  // The file the last export wrote; empty when it wrote none.
  std::filesystem::path lastExportPath;

  virtual bool HaveGltfExporter() const { return true; }
  // An unnamed scene is written as "Scene"; nothing to draw still writes an empty scene.
  virtual void Export(const std::vector<engine::Transform*>& transforms, bool binary, const std::string& sceneName);
  // The file name a texture gets beside a text glTF ("<safe texture name>.png", "_1", "_2" …
  // after it when another texture of this export has that name); empty for none.
  std::string RetrieveTexturePath(const engine::Texture* texture);
  // The editor's selection group, else its composite object, else its current object.
  void ExportCurrentSelectedObject();
  void ExportCurrentScene() { ExportSceneGLB(); }
  std::filesystem::path ExportFolder() const;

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

 private:
  // Texture id to the file name given in this export.
  std::unordered_map<engine::ObjectId, std::string> textureNames_;
};

}  // namespace DuduverudIzeriv
