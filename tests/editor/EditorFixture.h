/*
 * Builds a small live scene around the room editor, so tests can run it without its panels. The
 * constructor names the layers and installs the host before it makes the camera, plan, room and
 * editor, then steps the world once. Tests add objects with Box, tie them to a catalog item with
 * Piece and feed the loader with DeliverModel; the editor's requests to its panels come back as
 * strings in RecordingHost::calls. Layer names, screen size, the host provider and the
 * multi-selection flag are static state that outlives a fixture object, so a derived fixture that
 * sets another provider has to clear it.
 */
#pragma once
// A room editor in a world: a room area of 6 × 3 × 6 m, a plan manager that gives the layers
// (objects on "BoxObject"), the pointer input with its overlap menu, a main camera at
// (0, 1, -10) looking along +z at a 1000 × 800 screen, and a host that records what the editor
// asks of the panels.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/FurnitureElement.h"
#include "content/BundlesLoader.h"
#include "core/base/Provider.h"
#include "editor/IRoomEditorHost.h"
#include "editor/ObjectsToSelectMenuBase.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanManager.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"
#include "tests/support/LogCapture.h"

namespace editor_test {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using Placement = RoomObject::ObjectPlacement;

// These numbers get their names in the EditorTest constructor; both places must agree and the
// three must differ.
constexpr int kObjectsLayer = 16;
constexpr int kAreaBoundLayer = 17;
constexpr int kConstructingLayer = 18;

// Writes each overridden request down as one string, in order of arrival. Host methods it doesn't
// override, such as FurnitureSetupLogEvent, leave no entry unless a subclass records them.
class RecordingHost : public IRoomEditorHost {
 public:
  std::vector<std::string> calls;
  // Set by a test to choose what the query answers. HideDescriptionMenu only records its call and
  // doesn't reset this.
  bool descriptionShown = false;
  bool contextMenuShown = false;

  void HideDescriptionMenu() override { calls.push_back("HideDescriptionMenu"); }
  bool IsDescriptionMenuShown() const override { return descriptionShown; }
  void HideTransformPanel() override { calls.push_back("HideTransformPanel"); }
  void HideStaticContextMenu() override { calls.push_back("HideStaticContextMenu"); }
  bool IsContextMenuShown() const override { return contextMenuShown; }
  void AddOrUpdateRoomFurniture(const std::string& name, FurnitureController*) override {
    calls.push_back("AddRow " + name);
  }
  void RemoveRoomFurniture(const std::string& name) override { calls.push_back("RemoveRow " + name); }
  void OnErrorLoadObject(const std::string& name) override { calls.push_back("Failed " + name); }
  void SetLoadedObjectsProgress(int count) override { calls.push_back("Loaded " + std::to_string(count)); }
  // A cleared selection is recorded too, as "Bound2D none".
  void SetSelectionBound2D(RoomObject* selection) override {
    calls.push_back(std::string("Bound2D ") + (selection ? selection->GetSceneObject().GetName() : "none"));
  }
  // Counts whole strings, not prefixes: "Failed a" doesn't count "Failed ab". A comparison adds 0
  // or 1.
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }
};

class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    // Named before the room and the editor exist, so a lookup by name during their setup finds the
    // layers.
    engine::LayerMask::SetLayerName(kObjectsLayer, "BoxObject");
    engine::LayerMask::SetLayerName(kAreaBoundLayer, "AreaBound");
    engine::LayerMask::SetLayerName(kConstructingLayer, "ConstructingObject");
    Provider<IRoomEditorHost>::Set([this]() -> IRoomEditorHost* { return &host; });
    engine::Camera::SetScreenSize(1000, 800);
    // The camera and the input driver each keep a screen size; they must match, or a pointer
    // position would mean different rays. The pointer starts at the centre, half of 1000 × 800.
    drive.SetScreen(1000, 800);
    drive.MoveMouse({500, 400});
    SceneObject* camObject = SceneObject::Create("Main Camera");
    camObject->SetTag(engine::kMainCameraTag);
    camObject->GetTransform().SetPosition({0, 1, -10});
    cam = camObject->AddComponent<engine::Camera>();
    plan = SceneObject::Create("Plan")->AddComponent<PlanManager>();
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    // The height comes first, then the two floor sides.
    room->Init(3, 6, 6, nullptr, false, 0.15f);
    SceneObject* managers = SceneObject::Create("Editor");
    editor = managers->AddComponent<RoomTestGUI>();
    input = managers->AddComponent<RoomObjectsPositioningController>();
    menu = SceneObject::Create("Menu")->AddComponent<ObjectsToSelectMenuBase>();
    input->objectsToSelectMenu = menu;
    editor->boundsModeConfigs = {BoundsModeConfig{DrawBoundsMode::GLBounds, {0, 0, 1, 1}, {1, 0, 0, 1}, 0.35f},
                                 BoundsModeConfig{DrawBoundsMode::_3DCube, {0, 1, 1, 1}, {1, 0, 1, 1}, 0.5f},
                                 BoundsModeConfig{DrawBoundsMode::_3DLines, {0, 0.5f, 0, 1}, {0.5f, 0, 0, 1}, 0.35f}};
    // One step before the test body, so the components made above have been through an update.
    world.Step(0.02f);
  }
  // Both are static: the provider's lambda holds `this`, and a mode left on would carry over into
  // the next test.
  ~EditorTest() override {
    Provider<IRoomEditorHost>::Set(nullptr);
    RoomObjectsPositioningController::multiSelectionMode = false;
  }

  // A 1 m box on the objects layer at `position`, with a furniture component of `item`.
  RoomObject* Box(const std::string& name, const Vector3& position, float width = 1) {
    RoomObject* ro = room->CreateNewRoomObject(1, 1, width, nullptr, Placement::Floor, kObjectsLayer);
    ro->GetSceneObject().SetName(name);
    // Set after creation, so `position` replaces whatever position the room gave the box.
    ro->GetTransform().SetPosition(position);
    return ro;
  }
  // A model template for the bundle at `url`, handed to the loader: a cube of `size` with a
  // renderer and no collider, far from the room. Its receivers get it in the next frame.
  SceneObject* DeliverModel(const std::string& url, const Vector3& size = Vector3(1, 1, 1)) {
    SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Cube);
    // Removed at once, not at the end of the frame, so the template can't be hit by a ray or an
    // overlap query.
    if (auto* c = model->GetComponent<engine::Collider>()) engine::Object::DestroyImmediate(c);
    model->GetTransform().SetLocalScale(size);
    model->GetTransform().SetPosition({500, 500, 500});
    // The caller gets the template back and can still add components to it before the next frame
    // hands it out.
    BundlesLoader::Instance()->DeliverBundle(url, model);
    return model;
  }
  // Ties object, controller and item together in both directions. It doesn't register the piece: a
  // test that needs it in `editor->furnitures` adds it itself. `item` is kept as a pointer and
  // must outlive the piece.
  FurnitureController* Piece(RoomObject* ro, Furniture* item) {
    auto* fc = ro->GetSceneObject().AddComponent<FurnitureController>();
    fc->furnitureModel = item;
    fc->roomObject = ro;
    ro->furnitureController = fc;
    return fc;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  engine::World world;
  engine::InputDriver drive;
  testing_support::LogCapture log;
  RecordingHost host;
  engine::Camera* cam = nullptr;
  PlanManager* plan = nullptr;
  RoomArea* room = nullptr;
  RoomTestGUI* editor = nullptr;
  RoomObjectsPositioningController* input = nullptr;
  ObjectsToSelectMenuBase* menu = nullptr;
  Furniture chairItem{"Стул", Size()};
};

}  // namespace editor_test
