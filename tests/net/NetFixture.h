#pragma once
// A world with an in-memory settings store, the address builder's controller and the request
// facade with its transport, stepped frame by frame against real local servers.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "net/HttpConfigController.h"
#include "net/HttpManager.h"
#include "net/HttpWWWController.h"
#include "tests/support/LogCapture.h"

namespace net_testing {

class NetFixture : public ::testing::Test {
 protected:
  NetFixture() {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    engine::SceneObject* object = engine::SceneObject::Create("HttpManager");
    transport = object->AddComponent<DuduverudIzeriv::HttpWWWController>();
    manager = object->AddComponent<DuduverudIzeriv::HttpManager>();
    host = engine::SceneObject::Create("Host")->AddComponent<Host>();
  }
  ~NetFixture() override { engine::Settings::SetStore(engine::SettingsStore::OpenInMemory()); }

  // A controller holding `config` (the protocol step runs in its creation step).
  DuduverudIzeriv::HttpConfigController* MakeController(DuduverudIzeriv::HttpConfig config = {}) {
    engine::SceneObject* object = engine::SceneObject::Create("HttpConfigController");
    object->SetActive(false);
    auto* controller = object->AddComponent<DuduverudIzeriv::HttpConfigController>();
    controller->httpConfig = std::make_shared<DuduverudIzeriv::HttpConfig>(std::move(config));
    object->SetActive(true);
    return controller;
  }

  // Steps frames until `done` (10 s of wall-clock time at most).
  bool StepUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      world.Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Runs a task on the host component to its end.
  bool Run(engine::Task task) {
    engine::TaskHandle handle = host->StartTask(std::move(task));
    return StepUntil([&] { return !handle.IsRunning(); });
  }

  struct Host : engine::Component {};

  engine::World world;
  testing_support::LogCapture log;
  DuduverudIzeriv::HttpWWWController* transport = nullptr;
  DuduverudIzeriv::HttpManager* manager = nullptr;
  Host* host = nullptr;
};

}  // namespace net_testing
