/*
 * Builds a scene in which scripted mouse and key input goes through the real camera, collider and
 * toolbar, so tests act on world points instead of calling the creation modes' internals. A test
 * starts a mode, then moves or clicks at a point; the helpers project it to the screen, feed the
 * input driver and step the world, and the results are read from the creator and the notes
 * manager. The view mode and the custom input's state are static, so they are set before each test
 * and reset after it. Input only takes effect in a frame, so each change to the driver needs a
 * step after it.
 */
#pragma once
// The measuring toolbar over a wall 5 m in front of the camera: the user's lines, the notes with
// two templates (0 plain, 1 with a leader line), an event system and scripted pointer input.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "tests/views/MetricsFixture.h"
#include "ui/toolkit/CustomInput.h"
#include "views/metrics/DimensionsCreator.h"
#include "views/metrics/MarkNotes.h"
#include "views/metrics/MetricsCreationUI.h"

namespace toolbar_testing {

using namespace DuduverudIzeriv;
using engine::Vector2;
using engine::Vector3;

class ToolbarTest : public DuduverudIzeriv::testing::MetricsFixture {
 protected:
  ToolbarTest() {
    PlanManager::currentViewMode = PlanViewMode::_3D;
    CustomInput::ResetState();
    camera->GetTransform().SetPosition({0, 2, -5});
    engine::SceneObject* wall = engine::SceneObject::Create("wall");
    wall->GetTransform().SetPosition({0, 2, 5});
    // Centred at z 5 and 0.1 thick, the wall has its near face at 4.95, which is the z the tests
    // aim at.
    wall->AddComponent<engine::BoxCollider>()->SetSize({40, 40, 0.1f});
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    creator = engine::SceneObject::Create("DimensionsCreator")->AddComponent<DimensionsCreator>();
    notes = engine::SceneObject::Create("Notes")->AddComponent<MarkNotesManager>();
    for (int i = 0; i < 2; ++i) {
      engine::SceneObject& prefab = engine::ui::CreateUIObject("Note" + std::to_string(i), nullptr);
      MarkNote* note = prefab.AddComponent<MarkNote>();
      note->canvasGroup = prefab.AddComponent<engine::ui::CanvasGroup>();
      note->m_text = engine::ui::CreateUIObject("Text", &prefab.GetTransform()).AddComponent<engine::ui::Text>();
      // Only template 1 gets a line and a box. In template 0 those handles stay empty, which is
      // what a plain note looks like.
      if (i == 1) {
        engine::SceneObject& line = engine::ui::CreateUIObject("Line", &prefab.GetTransform());
        line.AddComponent<engine::ui::Image>();
        note->m_line = line.GetComponent<engine::ui::RectTransform>();
        // Only the thickness is set, and the length starts at 0.
        note->m_line->SetSizeDelta({0.02f, 0});
        note->m_graphic = engine::ui::CreateUIObject("Box", &prefab.GetTransform()).GetComponent<engine::ui::RectTransform>();
      }
      prefab.SetActive(false);
      notes->markNotesPrefabs.emplace_back(&prefab);
    }
    ui = engine::SceneObject::Create("Toolbar")->AddComponent<MetricsCreationUI>();
    // One frame before the test body, so that the components have started when a mode is chosen.
    Step();
  }
  ~ToolbarTest() override {
    PlanManager::currentViewMode = PlanViewMode::_2D;
    CustomInput::ResetState();
  }

  void Step() { world.Step(0.02f); }
  // The screen point of a world point.
  Vector2 Screen(const Vector3& world) const {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void MoveTo(const Vector3& worldPoint) {
    drive.MoveMouse(Screen(worldPoint));
    Step();
  }
  // Press and release fall in separate frames. In a single frame the two changes could not be seen
  // one after the other.
  void ClickAt(const Vector3& worldPoint) {
    drive.MoveMouse(Screen(worldPoint));
    drive.MouseDown(0);
    Step();
    drive.MouseUp(0);
    Step();
  }

  engine::InputDriver drive;
  testing_support::LogCapture log;
  DimensionsCreator* creator = nullptr;
  MarkNotesManager* notes = nullptr;
  MetricsCreationUI* ui = nullptr;
};

}  // namespace toolbar_testing
