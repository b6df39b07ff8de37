#pragma once
// The world an estimate exporter's test runs in. With nothing to send an exporter answers a few
// frames later with the alert "Цены не найдены"; each test closes what it left open.

#include <gtest/gtest.h>

#include <cstddef>

#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"

namespace DuduverudIzeriv::exporter_test {

class ExporterTestWorld : public ::testing::Test {
 protected:
  ~ExporterTestWorld() override {
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->HideAll();
  }

  // The alerts standing after the frames an exporter's answer takes.
  std::size_t OpenAlerts() {
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
    auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
    return dialogs ? dialogs->OpenDialogs().size() : 0u;
  }

  // One alert stands, asking to load the prices first, with only its confirming button.
  void ExpectTheAlert() {
    ASSERT_EQ(OpenAlerts(), 1u);
    const engine::ui::DialogAlert* alert = engine::ui::DialogManager::InstanceOrNull()->OpenDialogs().front();
    EXPECT_EQ(alert->GetTitle(), "Цены не найдены");
    EXPECT_EQ(alert->GetBody(), "Сначала необходимо загрузить цены в программу.");
    EXPECT_EQ(alert->GetAffirmativeText(), "OK");
    EXPECT_FALSE(alert->HasDismissive()) << "the alert has no cancel button";
  }

  engine::World world;
};

}  // namespace DuduverudIzeriv::exporter_test
