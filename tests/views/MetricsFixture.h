/*
 * Builds a world for each test with a tagged main camera, a metrics manager and an empty root, and
 * offers a helper that asks the manager for a red line under that root. Units are static state, so
 * they are set to metres both before and after a test.
 */
#pragma once
// A world with a main camera and a metrics manager, for the measuring tests.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "views/metrics/MetricsManger.h"
#include "views/metrics/MetricsUnitsSettings.h"

namespace DuduverudIzeriv::testing {

class MetricsFixture : public ::testing::Test {
 protected:
  MetricsFixture() {
    MetricsUnitsSettings::SetCurrentUnits(Units::Meter);
    engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
    camObject->SetTag(engine::kMainCameraTag);
    camera = camObject->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition({0, 2, -5});
    manager = engine::SceneObject::Create("Metrics")->AddComponent<MetricsManger>();
    root = engine::SceneObject::Create("root");
  }
  ~MetricsFixture() override { MetricsUnitsSettings::SetCurrentUnits(Units::Meter); }

  ArrowMeter* Meter(bool capLine = true, bool text = true) {
    return manager->CreateNewArrowMeter(engine::Color(1, 0, 0, 1), 1, &root->GetTransform(), capLine, text);
  }

  // As a base member it exists before the constructor body creates objects in it, and it outlives
  // the members of derived fixtures.
  engine::World world;
  engine::Camera* camera = nullptr;
  MetricsManger* manager = nullptr;
  engine::SceneObject* root = nullptr;
};

}  // namespace DuduverudIzeriv::testing
