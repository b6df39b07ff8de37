/*
 * Checks the exporter's entry points: which transforms, binary flag and name they hand to Export,
 * and that metrics are hidden during an export and restored after it. Most tests use a fixture
 * whose exporter overrides Export to record its arguments, so nothing is written there; the first
 * test runs the real exporter into a temporary folder. Recording objects log their ShowMetrics
 * calls, and the capturing exporter can note the length of such a log at the moment of export,
 * which ties the two sequences together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "core/shell/GLTFExporter.h"
#include "editor/RoomTestGUI.h"
#include "scene/room/SelectionComplexObject.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "materials/MaterialsManager.h"
#include "scene/room/ComplexObject.h"
#include "tests/support/TempDir.h"
#include "views/MetricsController.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// Records every metrics switch of the object, and what an export saw at that moment.
template <class Base>
class Recording : public Base {
 public:
  // Order and count both matter: {false, true} means hidden once, then shown once.
  std::vector<bool> metricsCalls;
  void ShowMetrics(bool show) override { metricsCalls.push_back(show); }
};

// An exporter core that records what it is handed instead of writing.
class CapturingExporter : public GLTFExporter {
 public:
  struct Call {
    std::vector<std::string> objects;
    bool binary;
    std::string name;
    std::size_t metricsCallsSeen;
  };
  std::vector<Call> calls;
  // Optional log to measure during Export, normally an object's metricsCalls. It is not owned, so
  // the object must live as long as exports are made; null gives a count of 0.
  const std::vector<bool>* watched = nullptr;
  void Export(const std::vector<engine::Transform*>& transforms, bool binary, const std::string& sceneName) override {
    // The length is taken on entry. One entry means hidden and not yet restored, 0 would mean
    // never hidden, and 2 would mean restored too early.
    Call call{{}, binary, sceneName, watched ? watched->size() : 0};
    for (engine::Transform* t : transforms) call.objects.push_back(t->GetSceneObject().GetName());
    calls.push_back(call);
  }
};

class GltfFront : public ::testing::Test {
 protected:
  // The exporter is created after the three services and the world is stepped once, so the
  // services exist whenever its start-up code looks for them.
  GltfFront() {
    editor = SceneObject::Create("Editor")->AddComponent<RoomTestGUI>();
    metrics = SceneObject::Create("Metrics")->AddComponent<MetricsController>();
    materials = SceneObject::Create("Materials")->AddComponent<MaterialsManager>();
    exporter = SceneObject::Create("Exporter")->AddComponent<CapturingExporter>();
    world.Step(0.02f);
  }
  // With a controller name, the object gets a child carrying a FurnitureController, linked to
  // model, which may be null. Without one, model is ignored and no controller is assigned.
  template <class T>
  T* MakeObject(const std::string& name, Furniture* model = nullptr, const std::string& controllerName = {}) {
    auto* object = SceneObject::Create(name)->AddComponent<T>();
    if (!controllerName.empty()) {
      SceneObject* fcObject = SceneObject::Create(controllerName);
      // The controller sits on a differently named child, so the recorded name shows which
      // transform was handed over: "SofaModel" for the controller, "Диван" for the object itself.
      fcObject->GetTransform().SetParent(&object->GetTransform());
      auto* fc = fcObject->AddComponent<FurnitureController>();
      fc->furnitureModel = model;
      object->furnitureController = fc;
    }
    return object;
  }

  testing_support::TempDir temp;
  engine::World world;
  RoomTestGUI* editor = nullptr;
  MetricsController* metrics = nullptr;
  MaterialsManager* materials = nullptr;
  CapturingExporter* exporter = nullptr;
};

TEST(GltfFrontCore, EveryEntryWritesAFileWithTheObjectsMetricsHiddenMeanwhile) {
  testing_support::TempDir temp;
  engine::World world;
  auto* exporter = SceneObject::Create("Exporter")->AddComponent<GLTFExporter>();
  exporter->exportFolder = temp.Path();
  auto* object = SceneObject::Create("Стул")->AddComponent<Recording<RoomObject>>();
  world.Step(0.02f);
  EXPECT_TRUE(exporter->HaveGltfExporter());
  EXPECT_EQ(exporter->RetrieveTexturePath(nullptr), "");
  exporter->ExportRoomObject(object, true, "chair");
  EXPECT_EQ(exporter->lastExportPath, temp.Path() / "chair.glb");
  EXPECT_EQ(object->metricsCalls, (std::vector<bool>{false, true}));
  exporter->ExportSceneGLB();
  EXPECT_EQ(exporter->lastExportPath.extension(), ".glb");
  exporter->ExportCurrentScene();
  // Nothing selected: told so, nothing written.
  exporter->ExportCurrentSelectedObject();
  std::size_t files = 0;
  // The bool adds 0 or 1 for each entry, so sub-folders do not count. One file is chair.glb, the
  // other is the scene, which the second scene export replaced.
  for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 2u);  // the scene twice under one name
}

TEST_F(GltfFront, StartUpTakesTheScenesServices) {
  EXPECT_EQ(exporter->roomTestGUI.Get(), editor);
  EXPECT_EQ(exporter->metricsController.Get(), metrics);
  EXPECT_EQ(exporter->materialsManager.Get(), materials);
}

TEST_F(GltfFront, EntriesHandOverTheirObjectsAndDefaultNames) {
  Furniture sofaModel;
  sofaModel.name = "Диван Лофт";
  auto* chair = MakeObject<Recording<RoomObject>>("Стул");
  auto* sofa = MakeObject<Recording<RoomObject>>("Диван", &sofaModel, "SofaModel");
  auto* kitchen = MakeObject<Recording<ComplexObject>>("Кухня", nullptr, "KitchenController");
  kitchen->innerObjects = {chair, sofa};
  auto* group = MakeObject<Recording<SelectionComplexObject>>("Выделение");
  group->m_objectsSet = {sofa};

  editor->CurrentRoomObject = sofa;
  // From here each call notes the length of the sofa's log, but just the first entry is compared,
  // since that export is the one that concerns the sofa directly.
  exporter->watched = &sofa->metricsCalls;
  exporter->ExportCurrentRoomObject();
  EXPECT_EQ(sofa->metricsCalls, (std::vector<bool>{false, true}));
  ASSERT_EQ(exporter->calls.size(), 1u);
  EXPECT_EQ(exporter->calls[0].metricsCallsSeen, 1u);  // hidden while exporting

  exporter->ExportRoomObject(chair, false, "");
  exporter->ExportRoomObject(chair, true, "Мой стул");
  editor->currentComplexObject = kitchen;
  exporter->ExportCurrentComplexObject();
  editor->CurrentSelectionCO = group;
  exporter->ExportCurrentSelectionGroup();
  // The empty name goes through unchanged here, whereas ExportRoomObject replaces an empty name
  // with a default.
  exporter->ExportFurnitureController(sofa->furnitureController.Get(), true, "");
  exporter->ExportProjectScene(&chair->GetTransform(), false, "Проект");

  // One row for each call above, in the same order. The default name is the furniture model's name
  // if there is one ("Диван Лофт"), else the controller's object name ("KitchenController"), else
  // the object's own ("Стул"). The complex object and the selection group hand over their member
  // objects themselves, hence "Диван" there and not "SofaModel".
  struct Expected {
    std::vector<std::string> objects;
    bool binary;
    std::string name;
  } expected[] = {
      {{"SofaModel"}, true, "Диван Лофт"},
      {{"Стул"}, false, "Стул"},
      {{"Стул"}, true, "Мой стул"},
      {{"Стул", "Диван"}, true, "KitchenController"},
      {{"Диван"}, true, "Выделение"},
      {{"SofaModel"}, true, ""},
      {{"Стул"}, false, "Проект"},
  };
  ASSERT_EQ(exporter->calls.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(exporter->calls[i].objects, expected[i].objects);
    EXPECT_EQ(exporter->calls[i].binary, expected[i].binary);
    EXPECT_EQ(exporter->calls[i].name, expected[i].name);
  }
  // The container switches its own metrics once around the whole export, not once for each inner
  // object.
  EXPECT_EQ(kitchen->metricsCalls, (std::vector<bool>{false, true}));
  EXPECT_EQ(group->metricsCalls, (std::vector<bool>{false, true}));
}

TEST_F(GltfFront, TheWholeSceneGoesUnderTheActiveScenesName) {
  exporter->ExportSceneGLB();
  ASSERT_EQ(exporter->calls.size(), 1u);
  EXPECT_EQ(exporter->calls[0].name, world.GetActiveScene().GetName());
  // These are the fixture's four root objects in the order they were created.
  EXPECT_EQ(exporter->calls[0].objects, (std::vector<std::string>{"Editor", "Metrics", "Materials", "Exporter"}));
}

// The editor's selections were never set and the two explicit arguments are null; each entry must
// return before it reaches Export.
TEST_F(GltfFront, NoSelectionExportsNothing) {
  exporter->ExportCurrentRoomObject();
  exporter->ExportCurrentComplexObject();
  exporter->ExportCurrentSelectionGroup();
  exporter->ExportFurnitureController(nullptr);
  exporter->ExportProjectScene(nullptr);
  EXPECT_TRUE(exporter->calls.empty());
}

TEST_F(GltfFront, BeforeAndAfterExportSwitchMetricsAndWireframeAndPutThemBack) {
  struct Case {
    bool permanent;
    bool wireframe;
  } cases[] = {{true, true}, {false, false}, {true, false}};
  // One exporter serves all the cases, so state remembered from one must not leak into the next:
  // after {false, false}, the third must still bring back the permanent flag.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.permanent << c.wireframe);
    metrics->showObjectsMetricsPermanent = c.permanent;
    // Turning the metrics on first gives BeforeExport something to hide; otherwise the
    // allMetricsShowen check could pass without any work done.
    metrics->SetActiveWallsAndObjectsMetrics(true);
    if (c.wireframe)
      materials->ShowWireframeMode(false, false);
    else
      materials->HideWireframeMode();

    // BeforeExport has to remember both settings before clearing them, because AfterExport takes
    // no arguments and restores from what was remembered.
    exporter->BeforeExport();
    EXPECT_FALSE(metrics->showObjectsMetricsPermanent);
    EXPECT_FALSE(materials->_isActive);
    EXPECT_FALSE(metrics->allMetricsShowen);

    exporter->AfterExport();
    EXPECT_EQ(metrics->showObjectsMetricsPermanent, c.permanent);
    EXPECT_EQ(materials->_isActive, c.wireframe);
    if (c.wireframe) {
      EXPECT_TRUE(metrics->allMetricsShowen) << "the wireframe is back with its dimensions";
    }
  }
}

}  // namespace
