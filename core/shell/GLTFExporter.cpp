#include "core/shell/GLTFExporter.h"

#include "editor/RoomTestGUI.h"
#include "scene/room/SelectionComplexObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "materials/MaterialsManager.h"
#include "plan/PlanManager.h"
#include "scene/room/ComplexObject.h"
#include "views/MetricsController.h"

namespace DuduverudIzeriv {
namespace {

// Shows the object's metrics again when the export ends, also by an exception.
class MetricsHidden {
 public:
  explicit MetricsHidden(RoomObject& object) : object_(&object) { object.ShowMetrics(false); }
  ~MetricsHidden() {
    if (RoomObject* object = object_.Get()) object->ShowMetrics(true);
  }
  MetricsHidden(const MetricsHidden&) = delete;
  MetricsHidden& operator=(const MetricsHidden&) = delete;

 private:
  engine::Handle<RoomObject> object_;
};

// The model's name when the controller has one, else `fallback`.
std::string DefaultName(const FurnitureController* fc, const std::string& fallback) {
  if (fc && fc->furnitureModel) return fc->furnitureModel->name;
  return fallback;
}

// A composite or a selection group: all its objects, under the model's name (else its own).
template <class Group>
void ExportGroup(GLTFExporter& exporter, Group* group, bool binary, const std::string& name) {
  if (!group) {
    engine::Log::Warning("GLTFExporter: no composite object to export");
    return;
  }
  std::vector<engine::Transform*> transforms;
  for (RoomObject* object : group->AllObjects()) transforms.push_back(&object->GetTransform());
  FurnitureController* fc = group->furnitureController.Get();
  const std::string fallback = fc ? fc->GetSceneObject().GetName() : group->GetSceneObject().GetName();
  const std::string sceneName = name.empty() ? DefaultName(fc, fallback) : name;
  MetricsHidden hidden(*group);
  exporter.Export(transforms, binary, sceneName);
}

}  // namespace

void GLTFExporter::OnStart() {
  metricsController = MetricsController::inst();
  materialsManager = MaterialsManager::inst();
  roomTestGUI = RoomTestGUI::inst();
  planManager = engine::World::Current().FindObjectOfType<PlanManager>();
}

void GLTFExporter::ExportCurrentRoomObject() {
  RoomTestGUI* editor = roomTestGUI.Get();
  ExportRoomObject(editor ? editor->CurrentRoomObject.Get() : nullptr, true, {});
}

void GLTFExporter::ExportRoomObject(RoomObject* ro, bool binary, const std::string& name) {
  if (!ro) {
    engine::Log::Warning("GLTFExporter: no room object to export");
    return;
  }
  FurnitureController* fc = ro->furnitureController.Get();
  std::vector<engine::Transform*> transforms{fc ? &fc->GetTransform() : &ro->GetTransform()};
  const std::string sceneName = name.empty() ? DefaultName(fc, ro->GetSceneObject().GetName()) : name;
  MetricsHidden hidden(*ro);
  Export(transforms, binary, sceneName);
}

void GLTFExporter::ExportCurrentComplexObject() {
  RoomTestGUI* editor = roomTestGUI.Get();
  ExportComplexObject(editor ? dynamic_cast<ComplexObject*>(editor->currentComplexObject.Get()) : nullptr, true, {});
}

void GLTFExporter::ExportComplexObject(ComplexObject* co, bool binary, const std::string& name) {
  ExportGroup(*this, co, binary, name);
}

void GLTFExporter::ExportCurrentSelectionGroup() {
  RoomTestGUI* editor = roomTestGUI.Get();
  ExportSelectionComplexObject(editor ? editor->CurrentSelectionCO.Get() : nullptr, true, {});
}

void GLTFExporter::ExportSelectionComplexObject(SelectionComplexObject* co, bool binary, const std::string& name) {
  ExportGroup(*this, co, binary, name);
}

void GLTFExporter::ExportFurnitureController(FurnitureController* fc, bool binary, const std::string& name) {
  if (!fc) {
    engine::Log::Warning("GLTFExporter: no furniture to export");
    return;
  }
  Export({&fc->GetTransform()}, binary, name);
}

void GLTFExporter::ExportProjectScene(engine::Transform* scene, bool binary, const std::string& sceneName) {
  if (!scene) {
    engine::Log::Warning("GLTFExporter: no scene to export");
    return;
  }
  Export({scene}, binary, sceneName);
}

void GLTFExporter::ExportSceneGLB() {
  engine::Scene& scene = engine::World::Current().GetActiveScene();
  std::vector<engine::Transform*> transforms;
  for (engine::SceneObject* root : scene.GetRootObjects()) transforms.push_back(&root->GetTransform());
  Export(transforms, true, scene.GetName());
}

void GLTFExporter::BeforeExport() {
  MetricsController* metrics = metricsController.Get();
  MaterialsManager* materials = materialsManager.Get();
  isMetricksActive = metrics && metrics->showObjectsMetricsPermanent;
  isWireframeActive = materials && materials->_isActive;
  if (metrics) metrics->showObjectsMetricsPermanent = false;
  if (materials) materials->HideWireframeMode();
  if (metrics) metrics->SetActiveWallsAndObjectsMetrics(false);
}

void GLTFExporter::AfterExport() {
  if (MetricsController* metrics = metricsController.Get()) metrics->showObjectsMetricsPermanent = isMetricksActive;
  if (isWireframeActive) {
    if (MaterialsManager* materials = materialsManager.Get()) materials->ShowWireframeMode(true, true);
  }
}

}  // namespace DuduverudIzeriv
