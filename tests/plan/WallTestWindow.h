#pragma once
// TestWindow: the least window a wall can hold: an opening of width × height with a box collider
// of that size, counting how often its wall re-seats it.

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "scene/room/IWallObject.h"

namespace plan_testing {

class TestWindow : public engine::Component, public DuduverudIzeriv::IWallObject {
 public:
  void SetSize(float w, float h) {
    width = w;
    height = h;
    engine::BoxCollider* box = GetComponent<engine::BoxCollider>();
    if (!box) box = GetSceneObject().AddComponent<engine::BoxCollider>();
    box->SetSize(engine::Vector3(w, h, 0.3f));
  }
  void UpdatePlanWallPosition(DuduverudIzeriv::IWallObjectHost& wall) override {
    (void)wall;
    ++reseats;
  }
  float GetSquare() const override { return width * height; }
  float GetWidth() const override { return width; }
  void BooleanUpdate() override {}

  float width = 1.0f, height = 1.0f;
  int reseats = 0;
};

}  // namespace plan_testing
