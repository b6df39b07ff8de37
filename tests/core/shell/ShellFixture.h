#pragma once
// Shared set-up of the shell tests: a fresh world, a log console with a row template, a bug
// report popup, a temporary data folder, and frame stepping with a wall-clock cap for requests.

#include <chrono>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "core/shell/ConsolePanelItemView.h"
#include "core/shell/ConsolePanelManager.h"
#include "core/shell/ConsolePanelView.h"
#include "core/shell/ErrorReportPopupView.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TempDir.h"

namespace shell_test {

using namespace DuduverudIzeriv;
using engine::SceneObject;

class ShellFixture : public ::testing::Test {
 protected:
  ShellFixture() {
    engine::Paths::SetPersistentDataPath(temp.Path());
    engine::Settings::SetStore(nullptr);
    world.Step(0.02f);
  }
  ~ShellFixture() override { engine::Paths::SetPersistentDataPath({}); }

  // A console with its row template and layout, capturing from now on.
  ConsolePanelView* MakeConsole(int maxItems = 30, bool autoSend = true) {
    SceneObject* rowObject = SceneObject::Create("Row");
    auto* row = rowObject->AddComponent<ConsolePanelItemView>();
    row->text = SceneObject::Create("Text")->AddComponent<engine::ui::Text>();
    row->text->GetTransform().SetParent(&rowObject->GetTransform());
    row->countText = SceneObject::Create("Count")->AddComponent<engine::ui::Text>();
    row->countText->GetTransform().SetParent(&rowObject->GetTransform());

    SceneObject* panel = SceneObject::Create("Console");
    console = panel->AddComponent<ConsolePanelView>();
    console->panel = panel;
    console->itemViewTemplate = row;
    console->layout = &SceneObject::Create("Layout")->GetTransform();
    console->maxItemsCount = maxItems;
    console->autoSendExceptions = autoSend;
    manager = SceneObject::Create("ConsoleManager")->AddComponent<ConsolePanelManager>();
    manager->consolePanelView = console;
    console->RegisterCallback();
    return console;
  }

  // The bug report popup, closed; its own object is its window.
  ErrorReportPopupView* MakeBugReport() {
    SceneObject* object = SceneObject::Create("BugReport");
    popup = object->AddComponent<ErrorReportPopupView>();
    popup->panel = object;
    popup->inputField = SceneObject::Create("Input")->AddComponent<engine::ui::InputField>();
    popup->exceptionText = SceneObject::Create("Exception")->AddComponent<engine::ui::Text>();
    object->SetActive(false);
    if (manager) manager->bugReport = popup;
    return popup;
  }

  // Steps frames until `done` holds; false after `seconds` of wall-clock time (for requests to
  // a local server, which answer in real time).
  bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds)) return false;
      world.Step(0.02f);
    }
    return true;
  }

  void Run(float seconds, float dt = 0.02f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) world.Step(dt);
  }

  testing_support::TempDir temp;
  engine::World world;
  ConsolePanelView* console = nullptr;
  ConsolePanelManager* manager = nullptr;
  ErrorReportPopupView* popup = nullptr;
};

}  // namespace shell_test
