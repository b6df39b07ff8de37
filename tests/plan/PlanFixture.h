#pragma once
// PlanFixture: a fresh world with a 10 × 10 m plan of one selected 2.7 m floor, and helpers that
// draw walls and closed rings of walls on it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/WallPartMono.h"
#include "tests/support/LogCapture.h"

namespace plan_testing {

using namespace DuduverudIzeriv;
using engine::Vector2;
using Node = PlanArea::Node;
using Wall = PlanArea::Wall;
using NodePtr = std::shared_ptr<Node>;
using WallPtr = std::shared_ptr<Wall>;

// Counts the rebuilds of its wall; throws from them when asked.
class CountingWallMono : public PlanWallMono {
 public:
  int updates = 0;
  bool fail = false;
  void OnWallUpdate(PlanArea::Wall& wall) override {
    ++updates;
    if (fail) throw std::runtime_error("wall rebuild broke");
    PlanWallMono::OnWallUpdate(wall);
  }
};

class PlanFixture : public ::testing::Test {
 protected:
  PlanFixture() {
    area = engine::SceneObject::Create("Plan")->AddComponent<PlanArea>();
    area->Init(2.7f, 10.0f, 10.0f, 9);
    floor = area->FirstFloor()->shared_from_this();
  }

  // A chain of walls through the points; each wall starts at the previous wall's end node.
  std::vector<WallPtr> Chain(const std::vector<Vector2>& points) {
    std::vector<WallPtr> out;
    out.push_back(floor->CreateNewWall(points[0], points[1]));
    for (std::size_t i = 2; i < points.size(); ++i) out.push_back(out.back()->N2()->ExpandWall(points[i]));
    return out;
  }
  // A closed ring through the points (the last wall ends on the first node).
  std::vector<WallPtr> Ring(std::vector<Vector2> points) {
    points.push_back(points.front());
    auto walls = Chain(points);
    walls.front()->N1()->MergeWithNode(walls.back()->N2());
    return walls;
  }
  // Swaps the wall's scene component for a counting one.
  CountingWallMono* Count(const WallPtr& wall) {
    engine::SceneObject& go = wall->wallMono->GetSceneObject();
    PlanWallMono* old = wall->wallMono.Get();
    for (WallPartMono* part : old->Parts())
      if (part) engine::Object::DestroyImmediate(&part->GetSceneObject());
    engine::Object::DestroyImmediate(old);
    auto* counting = go.AddComponent<CountingWallMono>();
    counting->Initialize(wall, go.GetLayer(), go.GetTag());
    wall->wallMono = counting;
    return counting;
  }
  void Step() { world.Step(0.02f); }

  engine::World world;
  testing_support::LogCapture log;
  PlanArea* area = nullptr;
  std::shared_ptr<PlanArea::PlanFloor> floor;
};

}  // namespace plan_testing
