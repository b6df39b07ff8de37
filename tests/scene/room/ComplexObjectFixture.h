#pragma once
// A room area with helpers for complex-object tests: plain box members at given places and
// models made of named cube parts.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"
#include "tests/support/LogCapture.h"

namespace complex_testing {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;

class ComplexFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 10, 10, nullptr, false, 0.15f);
  }

  // A listed room object of size 1 with its box centred at the world point.
  RoomObject* Box(const Vector3& at, const Vector3& size = Vector3(1, 1, 1)) {
    RoomObject* ro = room->CreateNewRoomObject(size.y, size.z, size.x, nullptr, RoomObject::ObjectPlacement::Floor, 16);
    ro->GetTransform().SetPosition(at);
    return ro;
  }

  ComplexObject* Complex() { return room->CreateNewComplexObject(20); }

  // A model whose first-level parts are unit cubes with the given names, at x = 0, 1, 2, ...
  static SceneObject* Model(const std::vector<std::string>& parts) {
    SceneObject* root = SceneObject::Create("kitchen");
    float x = 0;
    for (const std::string& name : parts) {
      SceneObject* cube = engine::Primitive::Create(engine::PrimitiveType::Cube);
      cube->SetName(name);
      cube->GetTransform().SetParent(&root->GetTransform(), false);
      cube->GetTransform().SetLocalPosition(Vector3(x, 0.5f, 0));
      x += 1;
    }
    return root;
  }

  engine::World world;
  testing_support::LogCapture log;
  RoomArea* room = nullptr;
};

}  // namespace complex_testing
