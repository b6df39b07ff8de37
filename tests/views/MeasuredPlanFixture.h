#pragma once
// A plan (10 × 10 m, one 2.7 m floor) with the real metrics: a main camera, the metrics manager,
// the metrics factory handed to objects and walls, and the metrics display on the plan's object.

#include <gtest/gtest.h>

#include <string>

#include "catalog/model/Furniture.h"
#include "core/base/Provider.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanManager.h"
#include "scene/room/ComplexObject.h"
#include "tests/plan/PlanFixture.h"
#include "views/MetricsController.h"
#include "views/metrics/BoundsMetrics.h"
#include "views/metrics/MetricsManger.h"
#include "views/metrics/ObjectMetricsFactory.h"
#include "views/metrics/WallEdgeMetrics.h"

namespace measured_plan {

using namespace DuduverudIzeriv;
using engine::Vector2;
using engine::Vector3;
using plan_testing::WallPtr;

class MeasuredPlan : public plan_testing::PlanFixture {
 protected:
  MeasuredPlan() {
    PlanManager::currentViewMode = PlanViewMode::_2D;
    ObjectMetricsFactory::Shared().loggedMissingManager = false;
    ObjectMetricsFactory::Register();
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag(engine::kMainCameraTag);
    camera = cam->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition({0, 8, -6});
    metrics = engine::SceneObject::Create("MetricsManger")->AddComponent<MetricsManger>();
    controller = area->GetSceneObject().AddComponent<MetricsController>();
    priced.price = 100;
  }
  ~MeasuredPlan() override {
    Provider<IObjectMetricsFactory>::Set({});
    Provider<IWallMetricsFactory>::Set({});
    PlanManager::currentViewMode = PlanViewMode::_2D;
    BoundsMetrics::EnableAll();
    MetricsController::HaveEstimatedMetrcis = false;
    engine::Settings::DeleteKey(MetricsController::kBoundsMetricsTypeKey);
  }

  // A box of the size (x width, y height, z length) standing at `pos` on the floor, with a
  // furniture component of `item` unless null.
  RoomObject* Cabinet(const std::string& name, const Vector3& pos, const Vector3& size, Furniture* item) {
    RoomObject* ro = area->CreateNewRoomObject(size.y, size.z, size.x, nullptr, RoomObject::ObjectPlacement::Floor, 0);
    ro->GetSceneObject().SetName(name);
    ro->GetTransform().SetPosition(pos);
    floor->AddRoomObject(ro);
    FurnitureController* fc = ro->GetSceneObject().GetComponent<FurnitureController>();
    if (!item) {
      if (fc) engine::Object::DestroyImmediate(fc);
      ro->furnitureController = {};
      return ro;
    }
    if (!fc) fc = ro->GetSceneObject().AddComponent<FurnitureController>();
    fc->furnitureModel = item;
    fc->roomObject = ro;
    ro->furnitureController = fc;
    return ro;
  }
  static BoundsMetrics* Lines(RoomObject* ro) { return dynamic_cast<BoundsMetrics*>(ro->mainMetrics.get()); }
  static bool Shown(const engine::Handle<ArrowMeter>& m) { return m.Exists() && m->GetSceneObject().ActiveSelf(); }
  static WallEdgeMetrics* Edge(WallPartMono* side) { return dynamic_cast<WallEdgeMetrics*>(side->EdgeMetrics()); }

  engine::Camera* camera = nullptr;
  MetricsManger* metrics = nullptr;
  MetricsController* controller = nullptr;
  Furniture priced, free;
};

}  // namespace measured_plan
