#pragma once
// The editor fixture with surfaces for placement rays and an undo stack that records the move and
// rotate commands: a floor slab (top at y = 0), a wall across the view at z = 5 and a ceiling at
// y = 3, all on the area-bound layer with their tags.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/undo/IObjectCommands.h"
#include "core/undo/ITransformCommands.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"
#include "scene/GizmoDragState.h"
#include "tests/editor/EditorFixture.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/DragItemController.h"

namespace editor_test {

class RecordedCommand : public ITransformCommand {
 public:
  RecordedCommand(std::string kind, const Vector3& start, const Vector3& goal) : kind(std::move(kind)), start(start), goal(goal) {}
  void SetGoal(const Vector3& g) override { goal = g; }
  void Execute() override {}
  void UnExecute() override {}
  std::string kind;
  Vector3 start, goal;
};

class RecordingStack : public ITransformCommands {
 public:
  std::vector<std::shared_ptr<RecordedCommand>> commands;
  std::shared_ptr<ITransformCommand> RecordMoveCommand(const Vector3& s, const Vector3& g, RoomObject*) override {
    return Add("move", s, g);
  }
  std::shared_ptr<ITransformCommand> RecordRotateCommand(const Vector3& s, const Vector3& g, RoomObject*) override {
    return Add("rotate", s, g);
  }
  std::shared_ptr<ITransformCommand> RecordScaleCommand(const Vector3& s, const Vector3& g, RoomObject*) override {
    return Add("scale", s, g);
  }
  int Count(const std::string& kind) const {
    int n = 0;
    for (const auto& c : commands) n += c->kind == kind;
    return n;
  }

 private:
  std::shared_ptr<ITransformCommand> Add(const std::string& kind, const Vector3& s, const Vector3& g) {
    commands.push_back(std::make_shared<RecordedCommand>(kind, s, g));
    return commands.back();
  }
};

// Records object creations and deletions by name; with `destroyObjects` a deletion also removes
// the object from the scene, as the command stack does (its snapshot would bring it back).
class RecordingObjectCommands : public IObjectCommands {
 public:
  explicit RecordingObjectCommands(bool destroyObjects = false) : destroyObjects(destroyObjects) {}
  std::vector<std::string> created, destroyed;
  // Commands handed over whole (a kit replacement).
  std::vector<std::shared_ptr<ICommnad>> added;
  void CreateCommand(engine::SceneObject* go) override { created.push_back(go->GetName()); }
  void DestroyCommand(engine::SceneObject* go, const Vector3&) override {
    destroyed.push_back(go->GetName());
    if (destroyObjects) engine::Object::DestroyImmediate(go);
  }
  bool AddCommand(std::shared_ptr<ICommnad> command) override {
    added.push_back(std::move(command));
    return true;
  }

 private:
  bool destroyObjects;
};

class InputTest : public EditorTest {
 protected:
  InputTest() {
    Provider<ITransformCommands>::Set([this]() -> ITransformCommands* { return &stack; });
    SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    floorSlab = Surface("floor", RoomManager::FloorTag, {0, -0.05f, 0}, {40, 0.1f, 40});
    wall = Surface("wall", RoomManager::WallTag, {0, 1.5f, 5}, {40, 6, 0.1f});
    ceiling = Surface("ceiling", RoomManager::RoofTag, {0, 3.05f, 0}, {40, 0.1f, 40});
  }
  ~InputTest() override {
    Provider<ITransformCommands>::Set(nullptr);
    GizmoDragState::ResetState();
    CustomInput::globalLockInput = false;
    DragItemController::isDragging = false;
  }
  SceneObject* Surface(const std::string& name, const std::string& tag, const Vector3& at, const Vector3& size) {
    SceneObject* o = SceneObject::Create(name);
    o->SetTag(tag);
    o->SetLayer(kAreaBoundLayer);
    o->GetTransform().SetPosition(at);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
  }
  // Steps one frame of 1/60 s.
  void Frame() { world.Step(1.0f / 60); }

  RecordingStack stack;
  SceneObject* floorSlab = nullptr;
  SceneObject* wall = nullptr;
  SceneObject* ceiling = nullptr;
};

}  // namespace editor_test
